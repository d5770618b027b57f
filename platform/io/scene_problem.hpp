#pragma once
// One problem found in a scene file (or in a scene that can't be saved): the file, the JSON path
// of the offending item and what is wrong with it.

#include <stdexcept>
#include <string>
#include <vector>

namespace orbitkit {

struct SceneProblem {
  std::string file;  // the file as it was named to the loader
  // JSON path of the item, as in objects[0].components[1].fields.speed; empty for the whole file.
  std::string path;
  std::string message;

  // "file: path: message" (without the path when it is empty).
  std::string Text() const;
};

// Every problem's Text(), one per line.
std::string ProblemsText(const std::vector<SceneProblem>& problems);

// Thrown by the scene saver when a scene can't be written; carries every problem found.
class SceneSaveError : public std::runtime_error {
 public:
  explicit SceneSaveError(std::vector<SceneProblem> problems);
  const std::vector<SceneProblem>& Problems() const { return problems_; }

 private:
  std::vector<SceneProblem> problems_;
};

}  // namespace orbitkit

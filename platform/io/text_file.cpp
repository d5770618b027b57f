/*
 * Reads a file's bytes unchanged through a string stream, turning failure into a SceneProblem.
 */
#include "platform/io/text_file.hpp"

#include <fstream>
#include <sstream>

namespace orbitkit {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, SceneProblem& problem) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // An empty file sets failbit on `text`, not `in`, so it yields an empty string.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    problem = SceneProblem{file.string(), "", exists ? "the file can't be read" : "no such file"};
    return std::nullopt;
  }
  return text.str();
}

}  // namespace orbitkit

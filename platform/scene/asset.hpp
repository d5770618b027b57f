#pragma once
// Base of assets: shared, named objects that scenes refer to by name (materials and the like).
// A scene owns its assets (Scene::CreateAsset, Scene::AddAsset).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/object.hpp"

namespace orbitkit {

// What an asset's FinishLoading is given: the folder of the scene file it was read from, and a
// place for its problems. Each problem names the field at fault below the asset's fields
// ("layers[0].defaultState", or "" for the asset as a whole).
class AssetLoading {
 public:
  struct Problem {
    std::string field;
    std::string message;
  };
  explicit AssetLoading(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return folder_; }
  void Report(std::string field, std::string message) {
    problems_.push_back({std::move(field), std::move(message)});
  }
  const std::vector<Problem>& Problems() const { return problems_; }

 private:
  std::filesystem::path folder_;
  std::vector<Problem> problems_;
};

class Asset : public Object {
 public:
  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }

  // Called by scene loading once the stored fields are read: checks what the fields' kinds can't
  // say (names that must match, values in range) and reads what the asset keeps in files of its
  // own (an image). A scene with a problem here is not loaded, like any other problem.
  virtual void FinishLoading(AssetLoading& /*loading*/) {}

 private:
  std::string name_;
};

}  // namespace orbitkit

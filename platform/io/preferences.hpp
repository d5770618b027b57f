#pragma once
// The preference store: text values by key that persist across runs of the application, kept in
// one file, preferences.json, under the user's data directory: $XDG_DATA_HOME/orbitkit/ (an
// absolute XDG_DATA_HOME only), else ~/.local/share/orbitkit/. Tests set another path.
//
// Values are read from the file when the store is made (or its path is set). SetString changes
// the value in memory; Save writes every value to the file atomically (see atomic_file.hpp), so
// an interrupted write leaves the previous file readable. The store also saves unsaved changes
// when the engine shuts down. A file that can't be read as preferences is reported in the log,
// left as it is, and set aside as preferences.json.corrupt by the next Save.
//
// Reach it from a component as Engine::Current().Service<Preferences>().

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/engine.hpp"

namespace orbitkit {

class Preferences : public EngineService {
 public:
  explicit Preferences(Engine& engine);
  ~Preferences() override;

  // The value stored under `key`, or `fallback` when there is none.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Writes the values to the file. False (with an error in the log) when it can't.
  bool Save();

  const std::filesystem::path& Path() const { return path_; }
  // Uses another file (tests); the values are read from it again.
  void Path(std::filesystem::path file);

  // The default file; empty when neither XDG_DATA_HOME nor HOME gives a folder.
  static std::filesystem::path DefaultPath();

 private:
  void Load();

  std::filesystem::path path_;
  std::map<std::string, std::string, std::less<>> values_;
  bool dirty_ = false;
  bool unreadable_ = false;  // the file exists but holds no valid preferences
};

}  // namespace orbitkit

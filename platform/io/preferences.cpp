/*
 * Works on a map in memory that Load fills from a JSON object and Save writes back whole. dirty_
 * records that the map differs from what was last loaded or saved, so the destructor writes only
 * when needed. unreadable_ carries a failed parse from Load to the next Save, which moves the old
 * file away before it writes a new one.
 */
#include "platform/io/preferences.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/io/atomic_file.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {

Preferences::Preferences(Engine&) : path_(DefaultPath()) {
  Load();
}

// Save catches standard exceptions and reports them, so a failed write doesn't throw out of the
// destructor.
Preferences::~Preferences() {
  if (dirty_) Save();
}

std::filesystem::path Preferences::DefaultPath() {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME counts as unset, and HOME is tried next.
  if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return base / "orbitkit" / "preferences.json";
}

void Preferences::Path(std::filesystem::path file) {
  path_ = std::move(file);
  // Load clears the map and dirty_, so changes not saved to the former file are dropped.
  Load();
}

void Preferences::Load() {
  values_.clear();
  dirty_ = false;
  unreadable_ = false;
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no preferences yet
  std::ostringstream text;
  text << in.rdbuf();
  // With false as the last argument, parse returns a discarded value instead of throwing. An empty
  // file is discarded as well and so counts as unreadable.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    unreadable_ = true;
    Log::Error("The preferences file {} can't be read; it is kept and set aside at the next save",
               path_.string());
    return;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.value().is_string())
      values_[it.key()] = it.value().get<std::string>();
    else
      Log::Warning("The preference \"{}\" in {} is not text; it is ignored", it.key(),
                   path_.string());
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
  auto it = values_.find(key);
  // Setting the value already stored leaves dirty_ alone and causes no write.
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

bool Preferences::Save() {
  if (path_.empty()) {
    Log::Error(
        "Preferences can't be saved: no data folder (neither XDG_DATA_HOME nor HOME is set)");
    return false;
  }
  try {
    // If the rename fails, the exception skips the write and unreadable_ stays true, so the old
    // file isn't overwritten and the next Save tries again.
    if (unreadable_) {
      std::filesystem::path aside = path_;
      aside += ".corrupt";
      std::filesystem::rename(path_, aside);
      Log::Warning("The unreadable preferences file was moved to {}", aside.string());
      unreadable_ = false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_)
      json[key] = value;
    // The replace handler substitutes invalid UTF-8 in a value; by default dump would throw.
    WriteFileAtomically(path_,
                        json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Cleared only after the write succeeds, so the destructor retries a failed save.
    dirty_ = false;
    return true;
  } catch (const std::exception& e) {
    Log::Error("Preferences can't be saved: {}", e.what());
    return false;
  }
}

}  // namespace orbitkit

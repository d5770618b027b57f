/*
 * Holds the quality levels and replaces them from a JSON settings file. LoadFile reads the text
 * and passes it to Load, which parses it and lets a SettingsReader fill a separate list while
 * gathering problems; the list takes effect only if there were none. The accessors for the current
 * level index levels_ with current_ unchecked, so levels_ must never be empty and current_ must
 * stay within it. The constructor, SetQualityLevel and Load each keep to that.
 */
#include "platform/render/quality_settings.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/scene/log.hpp"

namespace orbitkit {

namespace {

using Json = nlohmann::json;

// Reads the settings file's levels into `out`, each problem into `problems`.
class SettingsReader {
 public:
  SettingsReader(const std::string& file, std::vector<std::string>& problems)
      : file_(file), problems_(problems) {}

  void Problem(const std::string& path, const std::string& message) {
    // An empty path stands for the root of the document and drops the middle part, giving "file:
    // message".
    problems_.push_back(path.empty() ? fmt::format("{}: {}", file_, message)
                                     : fmt::format("{}: {}: {}", file_, path, message));
  }

  void CheckKeys(const Json& j, const std::string& path,
                 std::initializer_list<std::string_view> known) {
    // Expects an object, since key() throws for iterators over other kinds of value; both callers
    // check that first.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (std::string_view k : known)
        ok = ok || k == it.key();
      if (!ok) Problem(path.empty() ? it.key() : path + "." + it.key(), "unknown key");
    }
  }

  void Level(const Json& j, const std::string& path, std::vector<QualityLevel>& out) {
    if (!j.is_object()) return Problem(path, "expected an object with a \"name\"");
    CheckKeys(j, path, {"name", "vSyncCount"});
    QualityLevel level;
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      Problem(path + ".name", "expected the level's name, a string that isn't empty");
    else
      level.name = name->get<std::string>();
    // insert gives false in second when the name is already in the set, so of two equal names the
    // later one is reported. A level without a usable name was reported above and skips this
    // check.
    if (!level.name.empty() && !names_.insert(level.name).second)
      Problem(path + ".name", fmt::format("the level \"{}\" is named twice", level.name));
    if (const auto v = j.find("vSyncCount"); v != j.end()) {
      // The range is checked at 64 bits before narrowing to int: 4294967296 could otherwise shrink
      // to 0 and pass. A number written as 1.0 is a float to the parser and is refused.
      if (!v->is_number_integer() || v->get<std::int64_t>() < 0 ||
          v->get<std::int64_t>() > QualitySettings::kMaxVSyncCount)
        Problem(path + ".vSyncCount",
                fmt::format("expected a whole number 0..{}", QualitySettings::kMaxVSyncCount));
      else
        level.vSyncCount = v->get<int>();
    }
    // Appended even after a problem, so that out has one entry per array element and the check of
    // "current" counts them all.
    out.push_back(std::move(level));
  }

  // The current level's index, or -1 after a problem.
  int Read(const Json& root, std::vector<QualityLevel>& out) {
    if (!root.is_object()) {
      Problem("", "expected an object with \"levels\"");
      return -1;
    }
    CheckKeys(root, "", {"levels", "current"});
    const auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array() || levels->empty()) {
      Problem("levels", "expected an array of at least one level");
      return -1;
    }
    for (std::size_t i = 0; i < levels->size(); ++i)
      Level((*levels)[i], fmt::format("levels[{}]", i), out);
    // The array was found not to be empty, so this is at least 0: three levels without "current"
    // give 2.
    int current = static_cast<int>(out.size()) - 1;
    if (const auto c = root.find("current"); c != root.end()) {
      if (!c->is_number_integer() || c->get<std::int64_t>() < 0 ||
          c->get<std::int64_t>() >= static_cast<std::int64_t>(out.size()))
        Problem("current", fmt::format("expected a level index 0..{}", out.size() - 1));
      else
        current = c->get<int>();
    }
    return current;
  }

 private:
  // Both are references, so the file name and the problem list must outlive the reader.
  const std::string& file_;
  std::vector<std::string>& problems_;
  std::set<std::string> names_;
};

}  // namespace

// Index 2 makes "High" current, matching the order of the list.
QualitySettings::QualitySettings(Engine&)
    : levels_{{"Low", 1, {}}, {"Medium", 1, {}}, {"High", 1, {}}}, current_(2) {}

QualitySettings& QualitySettings::Get() {
  return Engine::Current().Service<QualitySettings>();
}

std::vector<std::string> QualitySettings::Names() const {
  std::vector<std::string> names;
  for (const QualityLevel& l : levels_)
    names.push_back(l.name);
  return names;
}

bool QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  if (index < 0 || index >= LevelCount()) {
    Log::Error("There is no quality level {}; the levels are 0..{}", index, LevelCount() - 1);
    return false;
  }
  current_ = index;
  return true;
}

Ref<RenderPipelineAsset> QualitySettings::GetRenderPipelineAssetAt(int index) const {
  // Returns none without logging, unlike the setter below, so callers can probe any index.
  if (index < 0 || index >= LevelCount()) return nullptr;
  return levels_[static_cast<std::size_t>(index)].renderPipeline;
}

bool QualitySettings::SetRenderPipelineAssetAt(int index, Ref<RenderPipelineAsset> asset) {
  if (index < 0 || index >= LevelCount()) {
    Log::Error(
        "There is no quality level {} to give render-pipeline settings; the levels are 0..{}",
        index, LevelCount() - 1);
    return false;
  }
  levels_[static_cast<std::size_t>(index)].renderPipeline = asset;
  return true;
}

std::vector<std::string> QualitySettings::LoadFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The overload taking ec reports trouble through it instead of throwing.
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file gets past this check and is then reported by Load as malformed JSON.
  if (!in || in.bad()) return {fmt::format("{}: the file can't be read", file.string())};
  return Load(text.str(), file.string());
}

std::vector<std::string> QualitySettings::Load(std::string_view text, const std::string& file) {
  std::vector<std::string> problems;
  Json root;
  try {
    root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    return {fmt::format("{}: malformed JSON: {}", file, e.what())};
  }
  std::vector<QualityLevel> levels;
  const int current = SettingsReader(file, problems).Read(root, levels);
  // The problem list decides, not the returned index: a bad "current" still gives back the last
  // level's index. The members are untouched up to here, so a refused file leaves the old levels
  // in force.
  if (!problems.empty()) return problems;
  // Levels read from a file carry no render pipeline, so those set on the old levels go away with
  // them and have to be assigned again after loading.
  levels_ = std::move(levels);
  current_ = current;
  return {};
}

}  // namespace orbitkit

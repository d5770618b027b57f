/*
 * Reads named buttons and their keys from JSON and defines them on the input service, all or
 * nothing. The file is first checked in full into a local list, with problems gathered along the
 * way. Only when there are none is DefineButton called, so a bad file leaves the input service
 * unchanged.
 */
#include "platform/io/input_settings.hpp"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/io/scene_json.hpp"
#include "platform/io/text_file.hpp"

namespace orbitkit {

namespace {

using scene_json::Describe;
using scene_json::Element;
using scene_json::Json;
using scene_json::Member;

// KeyId::None is also what KeyIdFromText gives for unknown text, so a real "None" or 0 is told
// apart by looking at the input again. Numbers go through the same text lookup: 116 is looked up
// as "116".
std::optional<KeyId> ReadKey(const Json& json) {
  if (json.is_string()) {
    const auto& name = json.get_ref<const std::string&>();
    const KeyId key = KeyIdFromText(name);
    if (key != KeyId::None || name == "None") return key;
  } else if (json.is_number_integer()) {
    const KeyId key = KeyIdFromText(std::to_string(json.get<std::int64_t>()));
    if (key != KeyId::None || json.get<std::int64_t>() == 0) return key;
  }
  return std::nullopt;
}

}  // namespace

std::vector<SceneProblem> ApplyInputSettings(Input& input, std::string_view text,
                                             const std::string& file) {
  std::vector<SceneProblem> problems;
  auto problem = [&](std::string path, std::string message) {
    problems.push_back(SceneProblem{file, std::move(path), std::move(message)});
  };
  Json root;
  std::vector<std::pair<std::string, std::string>> repeated;
  try {
    root = scene_json::Parse(text, repeated);
  } catch (const Json::exception& e) {
    problem("", fmt::format("malformed JSON: {}", e.what()));
    return problems;
  }
  // A parsed object holds one value per key, so repeats can't be seen in `root` and come in a
  // separate list.
  for (const auto& [path, key] : repeated)
    problem(Member(path, key), "the key is given twice");
  if (!root.is_object()) {
    problem("", "expected an object, found " + Describe(root));
    return problems;
  }
  std::vector<std::pair<std::string, std::vector<KeyId>>> buttons;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "buttons") {
      problem(it.key(), "unknown key (the file holds \"buttons\")");
      continue;
    }
    if (!it->is_object()) {
      problem("buttons", "expected an object of button names, found " + Describe(*it));
      continue;
    }
    for (auto b = it->begin(); b != it->end(); ++b) {
      const std::string path = Member("buttons", b.key());
      // No continue: the keys of a nameless button are still checked, and the problem keeps it
      // from being defined.
      if (b.key().empty()) problem(path, "a button needs a name");
      if (!b->is_array()) {
        problem(path, "expected an array of keys, found " + Describe(*b));
        continue;
      }
      std::vector<KeyId> keys;
      for (std::size_t i = 0; i < b->size(); ++i) {
        const std::optional<KeyId> key = ReadKey((*b)[i]);
        if (!key)
          problem(Element(path, i), "expected a key name or number, found " + (*b)[i].dump());
        else
          keys.push_back(*key);
      }
      // An empty array is accepted and gives a button with no keys.
      buttons.emplace_back(b.key(), std::move(keys));
    }
  }
  if (!problems.empty()) return problems;
  // The local list is done with after this, so names and keys are moved out.
  for (auto& [name, keys] : buttons)
    input.DefineButton(std::move(name), std::move(keys));
  return problems;
}

std::vector<SceneProblem> LoadInputSettings(Input& input, const std::filesystem::path& file) {
  SceneProblem problem;
  const std::optional<std::string> text = ReadTextFile(file, problem);
  // An unreadable file gives this one problem, and the input service isn't touched.
  if (!text) return {problem};
  return ApplyInputSettings(input, *text, file.string());
}

}  // namespace orbitkit

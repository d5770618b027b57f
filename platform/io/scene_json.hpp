#pragma once
// Internal to platform/io: the JSON encodings shared by the scene loader and saver.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/scene.hpp"

namespace orbitkit::scene_json {

// Keeps keys in the order they were written: fields come out in their described order.
using Json = nlohmann::ordered_json;

// A number literal beyond the range of doubles (1e400), at the JSON path `path`.
struct NumberRangeError : std::runtime_error {
  NumberRangeError(std::string p, const std::string& what)
      : std::runtime_error(what), path(std::move(p)) {}
  std::string path;
};

// Parses a scene file's text (comments allowed). Throws Json::parse_error for malformed text and
// NumberRangeError for a number too large for any float; `repeated` gets (path of the object,
// key) for every key given twice in one object, which the parser would otherwise silently keep
// the last of.
Json Parse(std::string_view text, std::vector<std::pair<std::string, std::string>>& repeated);

// A float as the shortest decimal that reads back as the same float; infinities and NaN (which
// JSON numbers can't hold) as the strings "inf", "-inf" and "nan".
Json EncodeFloat(float value);
// Reads a number or one of those strings; false (with `error` set) otherwise.
bool DecodeFloat(const Json& json, float& value, std::string& error);

// "a string", "an array", ... for messages.
std::string Describe(const Json& json);
// none, bool, int, float, string, object.
std::string_view KindName(ValueKind kind);
// The registered name of an object's type, or its C++ name.
std::string TypeNameOf(const Object& object);

// The object at "Root/Child/Grandchild": at each level the first object of that name, in scene
// order, inactive ones included. nullptr when there is none or the path is malformed.
GameObject* FindByPath(const Scene& scene, std::string_view path);
// The path of `object` when FindByPath finds it again by that path; empty otherwise (a name that
// is empty or holds '/', or an earlier sibling of the same name).
std::string PathOf(const GameObject& object);

// Indented text; an object or array that fits in a line of 100 columns stays on one line.
std::string Pretty(const Json& json);

// JSON path building.
inline std::string Member(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
inline std::string Element(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace orbitkit::scene_json

/*
 * Turns scene values into JSON text and back, and words the messages that go with them. On the way
 * in, Parse runs the text through a callback that follows the parser's position, so that repeated
 * keys and a number out of range can be named by JSON path. On the way out, Pretty lays a finished
 * tree out as text. FindByPath and PathOf are a pair: a path is handed out only if looking it up
 * leads back to the same object. The functions keep no state between calls.
 */
#include "platform/io/scene_json.hpp"

#include "platform/io/scene_problem.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include <fmt/format.h>

namespace orbitkit {

std::string SceneProblem::Text() const {
  if (path.empty()) return file + ": " + message;
  return file + ": " + path + ": " + message;
}

std::string ProblemsText(const std::vector<SceneProblem>& problems) {
  std::string text;
  for (const SceneProblem& p : problems)
    text += p.Text() + "\n";
  return text;
}

SceneSaveError::SceneSaveError(std::vector<SceneProblem> problems)
    : std::runtime_error("the scene can't be saved:\n" + ProblemsText(problems)),
      problems_(std::move(problems)) {}

namespace scene_json {

Json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // fmt gives the shortest text that reads back as the same float; kept as a double, it prints
  // as that same short text.
  const std::string text = fmt::format("{}", value);
  // Reading the short text back as a double keeps it short when the JSON is printed: 0.1f becomes
  // the double 0.1, where a plain widening would print as 0.10000000149011612.
  double shortest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), shortest);
  // Going from text to double to float rounds twice and can, in rare cases, miss the float that
  // fmt wrote; the exact widened value is used then.
  if (static_cast<float>(shortest) != value) shortest = static_cast<double>(value);
  return shortest;
}

bool DecodeFloat(const Json& json, float& value, std::string& error) {
  if (json.is_number()) {
    const double d = json.get<double>();
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      error = fmt::format("{} is too large for a 32-bit float", d);
      return false;
    }
    value = static_cast<float>(d);
    return true;
  }
  if (json.is_string()) {
    const auto& s = json.get_ref<const std::string&>();
    if (s == "inf") {
      value = std::numeric_limits<float>::infinity();
      return true;
    }
    if (s == "-inf") {
      value = -std::numeric_limits<float>::infinity();
      return true;
    }
    if (s == "nan") {
      value = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
  }
  error = "expected a number (or \"inf\", \"-inf\", \"nan\"), found " + Describe(json);
  return false;
}

std::string Describe(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "the string " + json.dump();
    case Json::value_t::boolean:
      return json.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "the integer " + json.dump();
    case Json::value_t::number_float:
      return "the number " + json.dump();
    default:
      return "an unsupported value";
  }
}

std::string_view KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None:
      return "none";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::String:
      return "string";
    case ValueKind::Object:
      return "object";
  }
  return "?";
}

std::string TypeNameOf(const Object& object) {
  const TypeInfo* type = TypeInfo::Of(object);
  return type != nullptr ? type->Name() : DemangledName(typeid(object));
}

GameObject* FindByPath(const Scene& scene, std::string_view path) {
  GameObject* current = nullptr;
  std::size_t start = 0;
  // The bound is <= so that a path ending in '/' gets one more round with an empty name and is
  // refused: for "A/" start becomes 2, the length, and the name there is empty. An empty path
  // fails the same way in the first round.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name.empty()) return nullptr;
    GameObject* next = nullptr;
    if (current == nullptr) {
      for (const Ref<GameObject>& root : scene.RootObjects())
        if (root.Get() != nullptr && root->Name() == name) {
          next = root.Get();
          break;
        }
    } else {
      const Transform& t = current->GetTransform();
      for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (t.GetChild(i).GetGameObject().Name() == name) {
          next = &t.GetChild(i).GetGameObject();
          break;
        }
    }
    if (next == nullptr) return nullptr;
    current = next;
    start = end + 1;
  }
  return current;
}

std::string PathOf(const GameObject& object) {
  std::string path;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const std::string& name = t->GetGameObject().Name();
    if (name.empty() || name.find('/') != std::string::npos) return {};
    path = path.empty() ? name : name + "/" + path;
  }
  // Names may repeat among siblings, so the path is looked up again: for the second of two
  // children called "Arm" the search stops at the first, and the result is empty.
  return FindByPath(object.GetScene(), path) == &object ? path : std::string{};
}

namespace {
// Parser callback that keeps one Level for each object or array still open, so that Path() names
// the value being read at any moment. The parser must call this very object, not a copy, or the
// findings are lost.
class DuplicateKeys {
 public:
  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        levels_.push_back(Level{false, 0, {}, {}});
        break;
      case Json::parse_event_t::array_start:
        levels_.push_back(Level{true, 0, {}, {}});
        break;
      case Json::parse_event_t::key: {
        Level& top = levels_.back();
        top.key = parsed.get<std::string>();
        // Path() already ends in this key, since top.key was set just before: a second "name" in
        // the first object is found as objects[0].name.
        if (!top.keys.insert(top.key).second) found_.emplace_back(Path(), top.key);
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        levels_.pop_back();
        Advance();
        break;
      case Json::parse_event_t::value:
        Advance();
        break;
    }
    return true;
  }
  // (path of the key, key) for every repeated key.
  const std::vector<std::pair<std::string, std::string>>& Found() const { return found_; }
  // The path of the value being read.
  std::string Path() const {
    std::string path;
    for (const Level& l : levels_)
      path = l.array ? Element(path, l.index) : Member(path, l.key);
    return path;
  }

 private:
  struct Level {
    bool array;
    std::size_t index;
    std::string key;
    std::set<std::string> keys;
  };
  void Advance() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
  }
  std::vector<Level> levels_;
  std::vector<std::pair<std::string, std::string>> found_;
};
}  // namespace

Json Parse(std::string_view text, std::vector<std::pair<std::string, std::string>>& repeated) {
  DuplicateKeys duplicates;
  Json json;
  try {
    // std::ref matters: the parser takes its callback by value, and Found() and Path() below need
    // the state that the parse built up. The two flags turn exceptions on and let comments pass.
    json = Json::parse(text.begin(), text.end(), std::ref(duplicates), true, true);
  } catch (const Json::out_of_range& e) {  // the one kind the parser throws: a number overflow
    // No value event has come for the number that failed, so Path() still points at it: in
    // "position": [0, 1e400] the index has advanced once, giving position[1].
    throw NumberRangeError(duplicates.Path(), e.what());
  }
  repeated = duplicates.Found();
  return json;
}

namespace {
constexpr std::size_t kLineWidth = 100;

std::string Dump(const Json& j) {
  // Bytes that aren't valid UTF-8 come out as the replacement character; the default handler would
  // throw instead.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The value on one line, with a space after each comma and colon.
std::string OneLine(const Json& j) {
  if (j.is_object()) {
    std::string line = "{";
    for (auto it = j.begin(); it != j.end(); ++it)
      line += (it == j.begin() ? "" : ", ") + Dump(Json(it.key())) + ": " + OneLine(it.value());
    return line + "}";
  }
  if (j.is_array()) {
    std::string line = "[";
    for (std::size_t i = 0; i < j.size(); ++i)
      line += (i ? ", " : "") + OneLine(j[i]);
    return line + "]";
  }
  return Dump(j);
}

// Writes `j` starting at `column`; containers that fit in the line stay on it.
void PrettyInto(const Json& j, std::size_t indent, std::size_t column, std::string& out) {
  if (!j.is_object() && !j.is_array()) {
    out += Dump(j);
    return;
  }
  // The root is the one call with indent 0, so a root that isn't empty is always spread over
  // lines; deeper containers try a single line first.
  if (indent > 0 || j.empty()) {
    const std::string line = OneLine(j);
    if (column + line.size() <= kLineWidth) {
      out += line;
      return;
    }
  }
  const std::string pad(indent + 2, ' ');
  if (j.is_object()) {
    out += "{\n";
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it != j.begin()) out += ",\n";
      const std::string key = Dump(Json(it.key())) + ": ";
      out += pad + key;
      // The column counts what already stands on the line: a root member "version" starts its
      // value at 2 + 11 = 13.
      PrettyInto(it.value(), indent + 2, pad.size() + key.size(), out);
    }
    out += '\n';
    out.append(indent, ' ');
    out += '}';
  } else {
    out += "[\n";
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (i) out += ",\n";
      out += pad;
      PrettyInto(j[i], indent + 2, pad.size(), out);
    }
    out += '\n';
    out.append(indent, ' ');
    out += ']';
  }
}
}  // namespace

std::string Pretty(const Json& json) {
  std::string out;
  PrettyInto(json, 0, 0, out);
  out += "\n";
  return out;
}

}  // namespace scene_json
}  // namespace orbitkit

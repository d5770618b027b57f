// Scene loading: parse, build the objects and components, then read every stored field through
// the types' descriptions. All objects exist before any field is read, so references resolve as
// they are read.
#include <limits>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/io/field_reader.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"
#include "platform/io/text_file.hpp"

namespace orbitkit {
namespace {

using scene_json::Describe;
using scene_json::Element;
using scene_json::Json;
using scene_json::Member;

// Stands in for a missing "fields". Pending keeps a plain pointer to it, so it has to be an object
// that lives on, not a temporary.
const Json& NoFields() {
  static const Json none = Json::object();
  return none;
}

constexpr int kFormatVersion = 1;
// Deeper hierarchies are refused rather than risk the stack.
constexpr int kMaxDepth = 1000;

// ---------------------------------------------------------------------------------------------

class Loader final : public scene_json::ReadContext {
 public:
  // file_ is more than a label for messages: FinishAssets takes the folder for the assets' own
  // files from it, so "scenes/a.json" gives "scenes" and a bare "a.json" gives the empty path.
  Loader(Engine& engine, std::string file, std::string sceneName)
      : file_(std::move(file)), scene_(std::make_unique<Scene>(engine, std::move(sceneName))) {}

  // Call once per Loader: it moves the problems, and on success the scene, out of the members.
  SceneBuild Run(std::string_view text);

  void Problem(const std::string& path, std::string message) override {
    problems_.push_back(SceneProblem{file_, path, std::move(message)});
  }
  std::size_t ProblemCount() const override { return problems_.size(); }
  Scene& GetScene() { return *scene_; }

  bool ResolveReference(const Json& json, const std::string& path, const TypeInfo& target,
                        Object*& result) override;

 private:
  // An asset or component that exists but whose fields are still to be read. The fields pointer
  // leads into the JSON tree that Run holds (or to NoFields()), so that tree must stay alive and
  // unchanged until pending_ has been worked through.
  struct Pending {
    Object* object;
    const TypeInfo* type;
    const Json* fields;
    std::string path;
  };

  // Reports keys of `json` outside `allowed`.
  void CheckKeys(const Json& json, const std::string& path,
                 std::initializer_list<std::string_view> allowed, std::string_view what);
  // Returns nullptr both for a key that is absent and for one of the wrong kind, but only the
  // second is reported. A caller that requires the key has to ask json.contains to tell the two
  // apart. A null value counts as the wrong kind: "tag": null gives a problem.
  const Json* Optional(const Json& json, std::string_view key, const std::string& path,
                       bool (Json::*is)() const noexcept, std::string_view expected);
  void RegisterId(const Json& json, const std::string& path, Object& object);
  // The kinds of reference, each reporting its own problems: the reference's own shape, an
  // asset by name, an object or component by id or path, a component of a named object by type
  // (and index), and an object standing for its first component of the field's type.
  bool CheckReference(const Json& json, const std::string& path);
  bool ResolveAsset(const Json& json, const Json& asset, const std::string& path,
                    const TypeInfo& target, Object*& result);
  Object* ResolveNamed(const Json& json, const std::string& path, std::string& named);
  Object* ResolveComponent(const Json& json, const std::string& path, const std::string& named,
                           Object* found);
  Object* FirstComponentOf(GameObject& object, const std::string& path, const std::string& named,
                           const TypeInfo& target);
  void ReadAssets(const Json& assets, const std::string& path);
  void ReadObject(const Json& json, const std::string& path, Transform* parent, int depth);
  void ReadTransform(const Json& json, const std::string& path, Transform& transform);
  void ReadComponents(const Json& json, const std::string& path, GameObject& object);
  void ReadFields(const Pending& pending);
  void FinishAssets();

  std::string file_;
  std::unique_ptr<Scene> scene_;
  std::vector<SceneProblem> problems_;
  // Objects and components share this one set of ids, so an id may be used once in the whole file.
  // Assets aren't in it; they are found by name.
  std::unordered_map<std::string, Object*> ids_;
  // Assets come first, in file order, then components as ReadObject meets them, parents before
  // children.
  std::vector<Pending> pending_;
};

// ---------------------------------------------------------------------------------------------

void Loader::CheckKeys(const Json& json, const std::string& path,
                       std::initializer_list<std::string_view> allowed, std::string_view what) {
  for (auto it = json.begin(); it != json.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed)
      known = known || a == it.key();
    if (!known) {
      std::string list;
      for (std::string_view a : allowed)
        list += (list.empty() ? "" : ", ") + std::string(a);
      Problem(Member(path, it.key()),
              fmt::format("unknown key \"{}\" of {}; expected {}", it.key(), what, list));
    }
  }
}

const Json* Loader::Optional(const Json& json, std::string_view key, const std::string& path,
                             bool (Json::*is)() const noexcept, std::string_view expected) {
  auto it = json.find(key);
  if (it == json.end()) return nullptr;
  if (!((*it).*is)()) {
    Problem(Member(path, key), fmt::format("expected {}, found {}", expected, Describe(*it)));
    return nullptr;
  }
  return &*it;
}

void Loader::RegisterId(const Json& json, const std::string& path, Object& object) {
  const Json* id = Optional(json, "id", path, &Json::is_string, "a string");
  if (id == nullptr) return;
  const std::string& text = id->get_ref<const std::string&>();
  if (text.empty()) {
    Problem(Member(path, "id"), "an id must not be empty");
  } else if (!ids_.emplace(text, &object).second) {
    // emplace leaves the first owner in place, so references to this id keep resolving to it while
    // the rest of the file is checked.
    Problem(Member(path, "id"), fmt::format("the id \"{}\" is used twice", text));
  }
}

// Follows one reference to an object, component or asset. False means a problem has been reported;
// true with a null result is an explicit null in the file. Needs ids_ and the object tree to be
// complete, which is why fields are read last.
bool Loader::ResolveReference(const Json& json, const std::string& path, const TypeInfo& target,
                              Object*& result) {
  result = nullptr;
  if (json.is_null()) return true;
  if (!CheckReference(json, path)) return false;
  if (const auto asset = json.find("asset"); asset != json.end())
    return ResolveAsset(json, *asset, path, target, result);
  std::string named;
  Object* found = ResolveNamed(json, path, named);
  if (found == nullptr) return false;
  // An "index" alone also goes this way, so that ResolveComponent can report the missing
  // "component". Otherwise an object given where the target is a component type is replaced by its
  // first match: {"path": "Rig"} is enough for such a field.
  if (json.contains("component") || json.contains("index"))
    found = ResolveComponent(json, path, named, found);
  else if (auto* object = dynamic_cast<GameObject*>(found);
           object != nullptr && target.IsComponent())
    found = FirstComponentOf(*object, path, named, target);
  result = found;
  return found != nullptr;
}

bool Loader::CheckReference(const Json& json, const std::string& path) {
  if (!json.is_object()) {
    Problem(path,
            "expected a reference ({\"id\": ...}, {\"path\": ...} or {\"asset\": ...}) or "
            "null, found " +
                Describe(json));
    return false;
  }
  // CheckKeys returns nothing, so a bad key is noticed by the count having grown. The reference is
  // then refused even if it names exactly one target.
  const std::size_t before = ProblemCount();
  CheckKeys(json, path, {"id", "path", "asset", "component", "index"}, "a reference");
  const int ways =
      int(json.contains("id")) + int(json.contains("path")) + int(json.contains("asset"));
  if (ways != 1) {
    Problem(path, "a reference names exactly one of \"id\", \"path\" or \"asset\"");
    return false;
  }
  return ProblemCount() == before;
}

bool Loader::ResolveAsset(const Json& json, const Json& asset, const std::string& path,
                          const TypeInfo& target, Object*& result) {
  if (!asset.is_string()) {
    Problem(Member(path, "asset"), "expected an asset name, found " + Describe(asset));
    return false;
  }
  if (json.contains("component") || json.contains("index")) {
    Problem(path, "an asset reference takes no \"component\" or \"index\"");
    return false;
  }
  const std::string& name = asset.get_ref<const std::string&>();
  // The type takes part in the lookup: assets of different types may share a name, as the
  // duplicate check in ReadAssets looks by type too.
  if (Asset* a = scene_->FindAsset(name, target)) {
    result = a;
    return true;
  }
  if (Asset* other = scene_->FindAsset(name, TypeOf<Object>()))
    Problem(Member(path, "asset"), fmt::format("the asset \"{}\" is a {}, not a {}", name,
                                               scene_json::TypeNameOf(*other), target.Name()));
  else
    Problem(Member(path, "asset"), fmt::format("no asset named \"{}\"", name));
  return false;
}

Object* Loader::ResolveNamed(const Json& json, const std::string& path, std::string& named) {
  if (const auto it = json.find("id"); it != json.end()) {
    if (!it->is_string()) {
      Problem(Member(path, "id"), "expected an id, found " + Describe(*it));
      return nullptr;
    }
    named = "id \"" + it->get<std::string>() + "\"";
    auto at = ids_.find(it->get_ref<const std::string&>());
    if (at == ids_.end()) {
      Problem(Member(path, "id"), fmt::format("no object or component has the {}", named));
      return nullptr;
    }
    return at->second;
  }
  // A const ordered_json must not be indexed by a key it lacks. CheckReference let exactly one of
  // the three ways through, "asset" was handled before this call and "id" just above, so "path" is
  // present.
  const Json& p = json["path"];
  if (!p.is_string()) {
    Problem(Member(path, "path"), "expected an object path, found " + Describe(p));
    return nullptr;
  }
  named = "\"" + p.get<std::string>() + "\"";
  Object* found = scene_json::FindByPath(*scene_, p.get_ref<const std::string&>());
  if (found == nullptr)
    Problem(Member(path, "path"), fmt::format("no object at the path {}", named));
  return found;
}

Object* Loader::ResolveComponent(const Json& json, const std::string& path,
                                 const std::string& named, Object* found) {
  const auto component = json.find("component");
  const auto index = json.find("index");
  if (component == json.end()) {
    Problem(Member(path, "index"),
            "\"index\" counts components of the type that \"component\" "
            "names; give \"component\" too");
    return nullptr;
  }
  auto* object = dynamic_cast<GameObject*>(found);
  if (object == nullptr) {
    Problem(Member(path, "component"), fmt::format("{} names a component already", named));
    return nullptr;
  }
  const TypeInfo* type =
      component->is_string() ? TypeRegistry::Find(component->get<std::string>()) : nullptr;
  if (type == nullptr || !type->IsComponent()) {
    Problem(Member(path, "component"),
            fmt::format("expected a registered component type, found {}", Describe(*component)));
    return nullptr;
  }
  std::int64_t wanted = 0;
  if (index != json.end()) {
    if (!index->is_number_integer() || index->get<std::int64_t>() < 0) {
      Problem(Member(path, "index"), "expected a non-negative integer, found " + Describe(*index));
      return nullptr;
    }
    wanted = index->get<std::int64_t>();
  }
  // Counts the matches passed so far. With index 1, the first match compares 0 == 1 and the second
  // 1 == 1, which returns. If the loop runs out, seen is the total, so index 2 on an object with
  // two matches reports 2 components, not 3.
  std::int64_t seen = 0;
  for (std::size_t i = 0; i < object->ComponentCount(); ++i)
    if (type->IsInstance(object->ComponentAt(i)) && seen++ == wanted)
      return &object->ComponentAt(i);
  Problem(path, fmt::format("the object at {} has {} {} component{}, not {}", named, seen,
                            type->Name(), seen == 1 ? "" : "s", wanted + 1));
  return nullptr;
}

Object* Loader::FirstComponentOf(GameObject& object, const std::string& path,
                                 const std::string& named, const TypeInfo& target) {
  // An object given for a component field stands for its first component of that type.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    if (target.IsInstance(object.ComponentAt(i))) return &object.ComponentAt(i);
  Problem(path, fmt::format("the object at {} has no {} component", named, target.Name()));
  return nullptr;
}

void Loader::ReadAssets(const Json& assets, const std::string& path) {
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const Json& a = assets[i];
    const std::string at = Element(path, i);
    if (!a.is_object()) {
      Problem(at, "expected an asset object, found " + Describe(a));
      continue;
    }
    CheckKeys(a, at, {"type", "name", "fields"}, "an asset");
    const Json* typeName = Optional(a, "type", at, &Json::is_string, "a type name");
    const Json* name = Optional(a, "name", at, &Json::is_string, "a name");
    const Json* fields = Optional(a, "fields", at, &Json::is_object, "an object of fields");
    // Optional has already reported a "type" of the wrong kind; contains keeps this message for a
    // key that is truly absent. Both keys are checked before the entry is given up, so one load
    // shows both problems.
    if (typeName == nullptr && !a.contains("type")) Problem(at, "an asset needs a \"type\"");
    if (name == nullptr && !a.contains("name")) Problem(at, "an asset needs a \"name\"");
    if (typeName == nullptr || name == nullptr) continue;
    const TypeInfo* type = TypeRegistry::Find(typeName->get_ref<const std::string&>());
    if (type == nullptr || !type->IsAsset() || !type->CanCreateAsset()) {
      Problem(Member(at, "type"), type == nullptr
                                      ? fmt::format("unknown asset type {}", typeName->dump())
                                      : fmt::format("{} is not an asset type", typeName->dump()));
      continue;
    }
    const std::string& n = name->get_ref<const std::string&>();
    if (n.empty()) {
      Problem(Member(at, "name"), "an asset name must not be empty");
      continue;
    }
    if (scene_->FindAsset(n, *type) != nullptr) {
      Problem(Member(at, "name"),
              fmt::format("a {} named \"{}\" is declared twice", type->Name(), n));
      continue;
    }
    Asset& made = scene_->AddAsset(type->CreateAsset());
    made.Name(n);
    // Fields wait until every asset and object exists, so an asset may refer to one declared after
    // it. A "fields" of the wrong kind reads as empty here; its problem is already recorded.
    pending_.push_back(Pending{&made, type, fields ? fields : &NoFields(), Member(at, "fields")});
  }
}

void Loader::ReadTransform(const Json& json, const std::string& path, Transform& transform) {
  CheckKeys(json, path, {"position", "rotation", "scale"}, "a transform");
  // True only when all three numbers were read. An absent key gives false without a problem, a
  // malformed one gives false with one; either way the setter below isn't called and the transform
  // keeps the value it has, so a half-filled vector is never used.
  auto vector = [&](std::string_view key, Vec3f& v) {
    auto it = json.find(key);
    if (it == json.end()) return false;
    const std::string at = Member(path, key);
    if (!it->is_array() || it->size() != 3) {
      Problem(at, "expected an array of 3 numbers, found " + Describe(*it));
      return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      std::string error;
      if (!scene_json::DecodeFloat((*it)[i], v[static_cast<int>(i)], error)) {
        Problem(Element(at, i), error);
        return false;
      }
    }
    return true;
  };
  Vec3f v{0.0f};
  if (vector("position", v)) transform.LocalPosition(v);
  v = Vec3f{0.0f};
  if (vector("rotation", v)) transform.LocalEulerAngles(v);
  v = Vec3f{1.0f};
  if (vector("scale", v)) transform.LocalScale(v);
}

void Loader::ReadObject(const Json& json, const std::string& path, Transform* parent, int depth) {
  // Roots come in at depth 0, so depth 1000 is the last one accepted. A deeper object is skipped
  // with its whole subtree, which ends the recursion.
  if (depth > kMaxDepth) {
    Problem(path, fmt::format("objects are nested deeper than {} levels", kMaxDepth));
    return;
  }
  if (!json.is_object()) {
    Problem(path, "expected an object, found " + Describe(json));
    return;
  }
  CheckKeys(json, path,
            {"name", "id", "tag", "layer", "active", "transform", "components", "children"},
            "an object");
  const Json* name = Optional(json, "name", path, &Json::is_string, "a string");
  // A "name" of the wrong kind has been reported, yet the object is still made, so its components
  // and children are checked in the same load.
  GameObject& o =
      scene_->CreateGameObject(name != nullptr ? name->get<std::string>() : "GameObject");
  if (parent != nullptr) o.GetTransform().SetParent(parent, false);
  RegisterId(json, path, o);
  if (const Json* tag = Optional(json, "tag", path, &Json::is_string, "a string"))
    o.Tag(tag->get<std::string>());
  if (const Json* layer = Optional(json, "layer", path, &Json::is_number_integer, "0..31")) {
    // An unsigned integer beyond the int64 range turns negative here: 18446744073709551615 becomes
    // -1 and is refused as a layer. The message uses dump(), so it still shows the number from the
    // file.
    const auto l = layer->get<std::int64_t>();
    if (l < 0 || l > 31)
      Problem(Member(path, "layer"), fmt::format("layer {} is outside 0..31", layer->dump()));
    else
      o.Layer(static_cast<int>(l));
  }
  if (const Json* active = Optional(json, "active", path, &Json::is_boolean, "true or false"))
    o.SetActive(active->get<bool>());
  if (const Json* t = Optional(json, "transform", path, &Json::is_object, "an object"))
    ReadTransform(*t, Member(path, "transform"), o.GetTransform());
  if (const Json* c = Optional(json, "components", path, &Json::is_array, "an array"))
    ReadComponents(*c, Member(path, "components"), o);
  if (const Json* children = Optional(json, "children", path, &Json::is_array, "an array")) {
    const std::string at = Member(path, "children");
    for (std::size_t i = 0; i < children->size(); ++i)
      ReadObject((*children)[i], Element(at, i), &o.GetTransform(), depth + 1);
  }
}

void Loader::ReadComponents(const Json& list, const std::string& path, GameObject& object) {
  // Components that an earlier one required and AddComponent added on its own: a later entry
  // of that type takes the one already there instead of adding a second.
  std::vector<Component*> unclaimed;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    const std::string at = Element(path, i);
    if (!c.is_object()) {
      Problem(at, "expected a component object, found " + Describe(c));
      continue;
    }
    CheckKeys(c, at, {"type", "id", "enabled", "fields"}, "a component");
    const Json* typeName = Optional(c, "type", at, &Json::is_string, "a type name");
    const Json* enabled = Optional(c, "enabled", at, &Json::is_boolean, "true or false");
    const Json* fields = Optional(c, "fields", at, &Json::is_object, "an object of fields");
    if (typeName == nullptr) {
      if (!c.contains("type")) Problem(at, "a component needs a \"type\"");
      continue;
    }
    const std::string& n = typeName->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Find(n);
    if (type == &TypeOf<Transform>()) {
      Problem(Member(at, "type"), "the transform is given by the object's \"transform\"");
      continue;
    }
    if (type == nullptr || !type->IsComponent() || !type->CanCreate()) {
      Problem(Member(at, "type"),
              type == nullptr ? fmt::format("unknown component type \"{}\"", n)
                              : fmt::format("\"{}\" is not a component that can be added", n));
      continue;
    }
    Component* made = nullptr;
    // Takes over the oldest unclaimed component of exactly this type. Once erased from the list it
    // can't be claimed twice, so a further entry of the type takes the next one or adds its own.
    for (auto it = unclaimed.begin(); it != unclaimed.end(); ++it)
      if (TypeInfo::Of(**it) == type) {
        made = *it;
        unclaimed.erase(it);
        break;
      }
    if (made == nullptr) {
      // Components from this index on are the ones the call below adds. If the count goes from 2
      // to 4, one of the two is made and the other came along with it; that one goes on the
      // unclaimed list, and a later entry of its type gives it its id, enabled state and fields.
      const std::size_t count = object.ComponentCount();
      try {
        made = &object.AddComponent(*type);
      } catch (const std::exception& e) {  // a required type that can't be made
        Problem(Member(at, "type"), fmt::format("\"{}\" can't be added: {}", n, e.what()));
        continue;
      }
      for (std::size_t k = count; k < object.ComponentCount(); ++k)
        if (&object.ComponentAt(k) != made) unclaimed.push_back(&object.ComponentAt(k));
    }
    RegisterId(c, at, *made);
    if (enabled != nullptr) made->Enabled(enabled->get<bool>());
    // Fields are read even when the file gives none, so optional records get their defaults.
    pending_.push_back(Pending{made, type, fields ? fields : &NoFields(), Member(at, "fields")});
  }
}

// The Loader passes itself as the context, so problems and references met in the fields come back
// to Problem and ResolveReference.
void Loader::ReadFields(const Pending& p) {
  scene_json::ReadFields(*this, *p.fields, p.path, *p.type, p.type->Cast(*p.object));
}

// Assets whose fields read cleanly check themselves and read their own files, relative to the
// scene file's folder.
void Loader::FinishAssets() {
  // A problem anywhere in the scene, not only in an asset, stops this step, so no asset reads its
  // files for a scene that will be refused. Problems found inside the loop don't stop it: the
  // remaining assets still report theirs.
  if (!problems_.empty()) return;
  AssetLoading loading(std::filesystem::path(file_).parent_path());
  for (const Pending& p : pending_) {
    auto* asset = dynamic_cast<Asset*>(p.object);
    if (asset == nullptr) continue;
    // The problems of all assets gather in one list. The ones added from this position on belong
    // to the current asset and get its path.
    const std::size_t before = loading.Problems().size();
    asset->FinishLoading(loading);
    for (std::size_t i = before; i < loading.Problems().size(); ++i) {
      const AssetLoading::Problem& problem = loading.Problems()[i];
      std::string at = p.path;
      // The field is joined the way JSON paths are written: "size" gives assets[0].fields.size and
      // "[2]" gives assets[0].fields[2].
      if (!problem.field.empty()) at += (problem.field.front() == '[' ? "" : ".") + problem.field;
      Problem(at, problem.message);
    }
  }
}

SceneBuild Loader::Run(std::string_view text) {
  SceneBuild build;
  Json root;
  std::vector<std::pair<std::string, std::string>> repeated;
  try {
    root = scene_json::Parse(text, repeated);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    if (const auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != what.npos)
      what = what.substr(end + 2);
    Problem("", "malformed JSON: " + what);
    build.problems = std::move(problems_);
    return build;
  }
  for (const auto& [path, key] : repeated)
    Problem(path, fmt::format("the key \"{}\" appears more than once", key));

  if (!root.is_object()) {
    Problem("", "expected a scene object ({\"objects\": [...]}), found " + Describe(root));
  } else {
    // Holds the scene's moments back while objects are made, activated and filled in, through
    // FinishAssets. It refers to *scene_, so its block must close before the scene is moved out
    // below.
    Scene::MomentGuard guard(*scene_);
    CheckKeys(root, "", {"version", "assets", "objects"}, "a scene");
    // A file without "version" is accepted. A wrong version is reported, but the rest is still
    // read.
    if (const Json* v = Optional(root, "version", "", &Json::is_number_integer, "an integer"))
      if (v->get<std::int64_t>() != kFormatVersion)
        Problem("version", fmt::format("version {} is not supported (this player reads version {})",
                                       v->dump(), kFormatVersion));
    if (const Json* assets = Optional(root, "assets", "", &Json::is_array, "an array"))
      ReadAssets(*assets, "assets");
    if (const Json* objects = Optional(root, "objects", "", &Json::is_array, "an array"))
      for (std::size_t i = 0; i < objects->size(); ++i)
        ReadObject((*objects)[i], Element("objects", i), nullptr, 0);
    // From here every id, path and asset name is known, so a reference may point forward in the
    // file, or to its own object. Reading fields earlier, inside ReadObject, would make the order
    // of objects matter.
    for (const Pending& p : pending_)
      ReadFields(p);
    FinishAssets();
  }
  // Success has to be judged by build.problems, since problems_ has been moved from. When there
  // are problems, the scene stays with the Loader and is destroyed with it.
  build.problems = std::move(problems_);
  if (build.problems.empty()) build.scene = std::move(scene_);
  return build;
}

}  // namespace

SceneBuild BuildScene(Engine& engine, std::string_view text, const std::string& file,
                      std::string sceneName) {
  Loader loader(engine, file, std::move(sceneName));
  return loader.Run(text);
}

SceneBuild BuildSceneFromFile(Engine& engine, const std::filesystem::path& file,
                              std::string sceneName) {
  SceneProblem problem;
  // When the file can't be read, this problem is what the caller gets: it is returned as the only
  // entry, with no scene and without running a Loader.
  const std::optional<std::string> text = ReadTextFile(file, problem);
  if (!text) {
    SceneBuild failed;
    failed.problems.push_back(std::move(problem));
    return failed;
  }
  return BuildScene(engine, *text, file.string(), std::move(sceneName));
}

std::vector<SceneProblem> LoadSceneFile(Engine& engine, const std::filesystem::path& file,
                                        std::string sceneName) {
  SceneBuild build = BuildSceneFromFile(engine, file, std::move(sceneName));
  if (build.Ok()) engine.ReplaceScene(std::move(build.scene));
  // A member of a local isn't moved on return by itself, so std::move saves a copy of the list. On
  // success the list is empty.
  return std::move(build.problems);
}

}  // namespace orbitkit

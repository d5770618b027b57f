// Scene saving: the loader's format, written through the same field descriptions.
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/io/atomic_file.hpp"
#include "platform/io/extension_codec.hpp"
#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/io/scene_json.hpp"

namespace orbitkit {
namespace {

using scene_json::Element;
using scene_json::EncodeFloat;
using scene_json::Json;
using scene_json::Member;

// Finds every object that a stored field refers to.
class ReferenceCollector final : public FieldVisitor {
 public:
  explicit ReferenceCollector(std::unordered_set<const Object*>& found) : found_(found) {}
  void VisitRef(std::string_view, RefSlot& slot) override {
    if (Object* o = slot.Get()) found_.insert(o);
  }
  // A Value can hold an object reference among its alternatives, so it is looked into as well; for
  // the other alternatives get_if gives null and nothing is added.
  void Visit(std::string_view, Value& value) override {
    if (const auto* r = std::get_if<Ref<Object>>(&value))
      if (Object* o = r->Get()) found_.insert(o);
  }

 private:
  std::unordered_set<const Object*>& found_;
};

// Writes visited fields into the JSON node on top of a stack of frames. Records and lists put an
// empty container, push it as the new top, visit their contents and pop it, so Put and PathOf work
// the same at every depth.
class FieldWriter final : public FieldVisitor {
 public:
  FieldWriter(scene_json::WriteContext& saver, Json& out, std::string path) : saver_(saver) {
    frames_.push_back(Frame{&out, std::move(path)});
  }
  void Visit(std::string_view name, bool& v) override { Put(name, v); }
  void Visit(std::string_view name, std::int32_t& v) override { Put(name, v); }
  void Visit(std::string_view name, float& v) override { Put(name, EncodeFloat(v)); }
  void Visit(std::string_view name, std::string& v) override { Put(name, v); }
  void Visit(std::string_view name, Vec2f& v) override {
    Put(name, Json::array({EncodeFloat(v.x), EncodeFloat(v.y)}));
  }
  void Visit(std::string_view name, Vec3f& v) override {
    Put(name, Json::array({EncodeFloat(v.x), EncodeFloat(v.y), EncodeFloat(v.z)}));
  }
  void Visit(std::string_view name, Quatf& v) override {
    Put(name,
        Json::array({EncodeFloat(v.x), EncodeFloat(v.y), EncodeFloat(v.z), EncodeFloat(v.w)}));
  }
  void Visit(std::string_view name, RgbaColor& v) override {
    Put(name,
        Json::array({EncodeFloat(v.r), EncodeFloat(v.g), EncodeFloat(v.b), EncodeFloat(v.a)}));
  }
  void Visit(std::string_view name, Value& v) override;
  void VisitExtension(std::string_view name, ExtensionValue& value) override;
  void VisitEnum(std::string_view name, EnumSlot& slot) override;
  void VisitRef(std::string_view name, RefSlot& slot) override;
  void VisitRecord(std::string_view name, void* record, const TypeInfo& type) override {
    // The path has to be taken before Put. In a list that already holds two elements PathOf gives
    // index 2; once the new element is in, it would give 3.
    std::string path = PathOf(name);
    Json& made = Put(name, Json::object());
    // The frame points into the parent's container. That holds because writes go only to the top
    // frame, so the parent can't grow or move its elements until this frame is popped.
    frames_.push_back(Frame{&made, std::move(path)});
    for (const FieldInfo& f : type.Fields())
      f.visit(record, *this);
    frames_.pop_back();
  }
  void VisitList(std::string_view name, ListSlot& list) override {
    std::string path = PathOf(name);
    Json& made = Put(name, Json::array());
    frames_.push_back(Frame{&made, std::move(path)});
    for (std::size_t i = 0; i < list.Size(); ++i)
      list.VisitElement(i, *this);
    frames_.pop_back();
  }

 private:
  struct Frame {
    Json* node;
    std::string path;
  };
  // The path of the value that Put(name, ...) writes next.
  std::string PathOf(std::string_view name) const {
    const Frame& f = frames_.back();
    return f.node->is_array() ? Element(f.path, f.node->size()) : Member(f.path, name);
  }
  // Adds to the top node: in an array the name is ignored and the value appended, in an object a
  // repeated name replaces the earlier value. Use the returned reference only until the same
  // container is written to again.
  Json& Put(std::string_view name, Json value) {
    Json& node = *frames_.back().node;
    if (node.is_array()) {
      node.push_back(std::move(value));
      return node.back();
    }
    Json& slot = node[std::string(name)];
    slot = std::move(value);
    return slot;
  }

  scene_json::WriteContext& saver_;
  std::vector<Frame> frames_;
};

// Saves one scene: ids are handed out first, then assets and the object tree are written. Problems
// are collected along the way instead of stopping the work, with null often standing in for what
// can't be written.
class Saver final : public scene_json::WriteContext {
 public:
  explicit Saver(const Scene& scene) : scene_(scene) {}

  std::string Run() {
    // This must come first. An object may be written before or after the fields that refer to it,
    // and both places need to find the same id in ids_.
    CollectReferences();
    Json root = Json::object();
    root["version"] = 1;
    Json assets = Json::array();
    // Null entries are skipped, so the index in a problem's path counts written assets: with a
    // null in the middle of three, the last one is assets[1].
    for (const Ref<Asset>& a : scene_.Assets())
      if (const Asset* asset = a.Get()) assets.push_back(WriteAsset(*asset, assets.size()));
    if (!assets.empty()) root["assets"] = std::move(assets);
    Json objects = Json::array();
    for (const Ref<GameObject>& r : scene_.RootObjects())
      objects.push_back(WriteObject(*r, Element("objects", objects.size())));
    root["objects"] = std::move(objects);
    // Checked only after the whole scene has been walked, so one exception carries all the
    // problems found, and the nulls put in place of bad values never reach the returned text.
    if (!problems_.empty()) throw SceneSaveError(std::move(problems_));
    return scene_json::Pretty(root);
  }

  void Problem(const std::string& path, std::string message) override {
    problems_.push_back(SceneProblem{scene_.Name(), path, std::move(message)});
  }

  // The reference to `object`, for a field holding a `target`, in the file format.
  Json Reference(const Object& object, const TypeInfo& target, const std::string& path) override {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) {
      if (!OwnAsset(*asset)) {
        Problem(path, fmt::format("refers to the asset \"{}\", which is not in the scene",
                                  asset->Name()));
        return nullptr;
      }
      if (scene_.FindAsset(asset->Name(), target) != asset) {
        // Loading finds assets by name and the field's type: another asset would be found first.
        Problem(path, fmt::format("refers to the asset \"{}\", which shares its name with another "
                                  "asset this field could hold",
                                  asset->Name()));
        return nullptr;
      }
      return Json{{"asset", asset->Name()}};
    }
    // A component is referred to through its game object, so both cases first reduce to an owner.
    // The owner stays null for an object that is neither, which is reported like one from another
    // scene.
    const GameObject* owner = nullptr;
    const Component* component = dynamic_cast<const Component*>(&object);
    if (component != nullptr)
      owner = &component->GetGameObject();
    else
      owner = dynamic_cast<const GameObject*>(&object);
    if (owner == nullptr || &owner->GetScene() != &scene_) {
      Problem(path,
              fmt::format("refers to a {} outside the scene", scene_json::TypeNameOf(object)));
      return nullptr;
    }
    Json ref = Json::object();
    // CollectReferences gives an id to a referenced object whose path is empty; the others are
    // named by path.
    if (auto it = ids_.find(owner); it != ids_.end())
      ref["id"] = it->second;
    else
      ref["path"] = scene_json::PathOf(*owner);
    // The component is left out when it is the first one on the owner that fits the field's type.
    // If the target isn't a component type, FirstOfType returns null and the component is named
    // explicitly.
    if (component != nullptr && FirstOfType(*owner, target) != component) {
      const TypeInfo* type = Registered(*component);
      if (type == nullptr) {
        Problem(path, fmt::format("refers to a {}, a type that scene files can't name",
                                  scene_json::TypeNameOf(object)));
        return nullptr;
      }
      ref["component"] = type->Name();
      // Counts the earlier components that are instances of the same type. With components A, B,
      // A, a reference to the last A gets index 1; for the first A the index is 0 and is not
      // written.
      std::int64_t index = 0;
      for (std::size_t i = 0; i < owner->ComponentCount(); ++i) {
        const Component& c = owner->ComponentAt(i);
        if (&c == component) break;
        if (type->IsInstance(c)) ++index;
      }
      if (index > 0) ref["index"] = index;
    }
    return ref;
  }

 private:
  // A type counts as registered only if looking up its name gives back the very same TypeInfo. A
  // type whose name is registered for another type therefore yields null too.
  static const TypeInfo* Registered(const Object& o) {
    const TypeInfo* type = TypeInfo::Of(o);
    if (type == nullptr || TypeRegistry::Find(type->Name()) != type) return nullptr;
    return type;
  }
  // The component that an object given for a field of type `target` stands for.
  static const Component* FirstOfType(const GameObject& o, const TypeInfo& target) {
    if (!target.IsComponent()) return nullptr;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
      if (target.IsInstance(o.ComponentAt(i))) return &o.ComponentAt(i);
    return nullptr;
  }
  // Compares addresses, not names: an asset of the same name that isn't in this scene's list
  // doesn't count.
  bool OwnAsset(const Asset& asset) const {
    for (const Ref<Asset>& a : scene_.Assets())
      if (a.Get() == &asset) return true;
    return false;
  }

  // Objects that references name get an id when their path wouldn't find them again.
  void CollectReferences() {
    std::unordered_set<const Object*> referenced;
    ReferenceCollector collector(referenced);
    auto visitAll = [&](Object& o) {
      const TypeInfo* type = TypeInfo::Of(o);
      // Undescribed types are passed over silently here; WriteAsset and WriteObject report them
      // when they reach the same object.
      if (type == nullptr) return;
      // The field visits take an untyped pointer, so the address has to come from the type's own
      // Cast and not straight from the Object.
      void* self = type->Cast(o);
      for (const FieldInfo& f : type->Fields())
        f.visit(self, collector);
    };
    for (const Ref<Asset>& a : scene_.Assets())
      if (Asset* asset = a.Get()) visitAll(*asset);
    scene_.ForEachObject([&](GameObject& o) {
      // Starts at 1, like the component loop in WriteObject, which doesn't write component 0 as an
      // entry. The search for referenced components below starts at 0, because a reference to any
      // component needs its owner to be found.
      for (std::size_t i = 1; i < o.ComponentCount(); ++i)
        visitAll(o.ComponentAt(i));
    });
    // One counter serves the whole scene, so ids differ even between objects of equal name: two
    // objects called Crate could get Crate#1 and Crate#2. It advances only when an id is given.
    int next = 1;
    scene_.ForEachObject([&](GameObject& o) {
      bool named = referenced.contains(&o);
      for (std::size_t i = 0; i < o.ComponentCount() && !named; ++i)
        named = referenced.contains(&o.ComponentAt(i));
      if (named && scene_json::PathOf(o).empty())
        ids_.emplace(&o, fmt::format("{}#{}", o.Name(), next++));
    });
  }

  Json WriteFields(const Object& object, const TypeInfo& type, const std::string& path) {
    // The const_cast is needed because field visits take a mutable pointer. FieldWriter's own
    // methods only read the values they visit, and must keep to that, since the caller passed a
    // const scene.
    return scene_json::WriteFields(*this, type, type.Cast(const_cast<Object&>(object)), path);
  }

  Json WriteAsset(const Asset& asset, std::size_t index) {
    const std::string path = Element("assets", index);
    const TypeInfo* type = Registered(asset);
    if (type == nullptr) {
      Problem(path, fmt::format("the asset \"{}\" is a {}, a type that scene files can't name",
                                asset.Name(), scene_json::TypeNameOf(asset)));
      return nullptr;
    }
    // This test and the next only record a problem and go on, so that problems in the asset's
    // fields are reported in the same run.
    if (asset.Name().empty()) Problem(path, "an asset without a name can't be saved");
    if (scene_.FindAsset(asset.Name(), *type) != &asset)
      Problem(path, fmt::format("two {} assets are named \"{}\"", type->Name(), asset.Name()));
    Json a = Json::object();
    a["type"] = type->Name();
    a["name"] = asset.Name();
    Json fields = WriteFields(asset, *type, Member(path, "fields"));
    if (!fields.empty()) a["fields"] = std::move(fields);
    return a;
  }

  static Json Vector3(const Vec3f& v) {
    return Json::array({EncodeFloat(v.x), EncodeFloat(v.y), EncodeFloat(v.z)});
  }
  // Euler angles rounded to 1e-4 degrees, so that reading and writing again changes nothing.
  static Vec3f Rounded(Vec3f degrees) {
    for (int i = 0; i < 3; ++i) {
      // For example, 12.34567 becomes 123456.7, rounds to 123457 and ends as 12.3457.
      float d = std::round(degrees[i] * 1e4f) / 1e4f;
      // Rounding can reach a full turn: 359.99997 becomes 360 and is stored as 0. A tiny negative
      // angle such as -0.00001 rounds to negative zero, which compares equal to 0 and is replaced
      // by positive zero.
      if (d >= 360.0f || d == -0.0f) d = 0.0f;
      degrees[i] = d;
    }
    return degrees;
  }

  // Writes an object and, by recursion, its children. Members that hold their default are left
  // out, so an untagged, active object on layer 0 with an identity transform, no id, no further
  // components and no children is only a name. Changing a default here changes what a missing
  // member means in files.
  Json WriteObject(const GameObject& o, const std::string& path) {
    Json j = Json::object();
    j["name"] = o.Name();
    if (auto it = ids_.find(&o); it != ids_.end()) j["id"] = it->second;
    if (o.Tag() != kUntagged) j["tag"] = o.Tag();
    if (o.Layer() != 0) j["layer"] = o.Layer();
    if (!o.ActiveSelf()) j["active"] = false;
    const Transform& t = o.GetTransform();
    Json transform = Json::object();
    if (t.LocalPosition() != Vec3f{0.0f}) transform["position"] = Vector3(t.LocalPosition());
    // Compared with zero after rounding, so a rotation of 0.00003 degrees is dropped altogether.
    const Vec3f euler = Rounded(t.LocalEulerAngles());
    if (euler != Vec3f{0.0f}) transform["rotation"] = Vector3(euler);
    if (t.LocalScale() != Vec3f{1.0f}) transform["scale"] = Vector3(t.LocalScale());
    if (!transform.empty()) j["transform"] = std::move(transform);

    Json components = Json::array();
    for (std::size_t i = 1; i < o.ComponentCount(); ++i) {
      const Component& c = o.ComponentAt(i);
      const std::string at = Element(Member(path, "components"), components.size());
      const TypeInfo* type = Registered(c);
      if (type == nullptr) {
        Problem(at, fmt::format("{} is not registered for scene files", scene_json::TypeNameOf(c)));
        // The null keeps array positions in step with the components: component i is at index i -
        // 1, so the paths of later problems stay right.
        components.push_back(nullptr);
        continue;
      }
      Json entry = Json::object();
      entry["type"] = type->Name();
      if (!c.Enabled()) entry["enabled"] = false;
      Json fields = WriteFields(c, *type, Member(at, "fields"));
      if (!fields.empty()) entry["fields"] = std::move(fields);
      components.push_back(std::move(entry));
    }
    if (!components.empty()) j["components"] = std::move(components);

    Json children = Json::array();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
      children.push_back(WriteObject(t.GetChild(i).GetGameObject(),
                                     Element(Member(path, "children"), children.size())));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  }

  const Scene& scene_;
  // Filled once by CollectReferences, then read by WriteObject for an object's own id and by
  // Reference for those that point to it.
  std::unordered_map<const Object*, std::string> ids_;
  std::vector<SceneProblem> problems_;
};

// Wraps the value in an object whose single key names its kind, so the kind survives: the integer
// 3 becomes {"int": 3} and the string 3 becomes {"string": "3"}. An empty Value is a plain null.
void FieldWriter::Visit(std::string_view name, Value& v) {
  switch (KindOf(v)) {
    case ValueKind::None:
      Put(name, nullptr);
      break;
    case ValueKind::Bool:
      Put(name, Json{{"bool", std::get<bool>(v)}});
      break;
    case ValueKind::Int:
      Put(name, Json{{"int", std::get<std::int32_t>(v)}});
      break;
    case ValueKind::Float:
      Put(name, Json{{"float", EncodeFloat(std::get<float>(v))}});
      break;
    case ValueKind::String:
      Put(name, Json{{"string", std::get<std::string>(v)}});
      break;
    case ValueKind::Object: {
      const Object* o = std::get<Ref<Object>>(v).Get();
      const std::string path = Member(PathOf(name), "object");
      Put(name, Json{{"object", o != nullptr ? saver_.Reference(*o, TypeOf<Object>(), path)
                                             : Json(nullptr)}});
      break;
    }
  }
}

void FieldWriter::VisitExtension(std::string_view name, ExtensionValue& value) {
  const scene_json::ExtensionCodec* codec = scene_json::FindExtensionCodec(typeid(value));
  // An extension without a name inside an object is merged into that object, and its problems use
  // the enclosing path. In a list a missing name is normal, so there it is put as an element.
  const bool inlined = name.empty() && frames_.back().node->is_object();
  const std::string path = inlined ? frames_.back().path : PathOf(name);
  if (codec == nullptr) {
    saver_.Problem(path, "this field has no scene-file form");
    return;
  }
  Json written = codec->write(saver_, value, path);
  if (!inlined) {
    Put(name, std::move(written));
    return;
  }
  // Keys already present in the enclosing object are overwritten. Since it.key() needs an object,
  // a codec whose value is merged has to return one.
  for (auto it = written.begin(); it != written.end(); ++it)
    (*frames_.back().node)[it.key()] = std::move(it.value());
}

void FieldWriter::VisitEnum(std::string_view name, EnumSlot& slot) {
  if (const std::string* n = slot.Info().NameOf(slot.Get())) {
    Put(name, *n);
  } else {
    // A value set in code that the enumeration doesn't name: loading would refuse it.
    saver_.Problem(PathOf(name),
                   fmt::format("{} is not a value of the field's enumeration", slot.Get()));
    // The raw number still takes its place, so in a list the indexes of later elements stay right;
    // the recorded problem keeps it from being saved.
    Put(name, slot.Get());
  }
}

void FieldWriter::VisitRef(std::string_view name, RefSlot& slot) {
  const Object* o = slot.Get();
  const std::string path = PathOf(name);
  Put(name, o != nullptr ? saver_.Reference(*o, slot.TargetType(), path) : Json(nullptr));
}

}  // namespace

// Runs a type's field visits through a fresh FieldWriter rooted at `path`. `self` must be the
// address that the type's Cast gives. The result is an empty object if nothing was put, which
// Saver uses to leave out "fields".
Json scene_json::WriteFields(WriteContext& context, const TypeInfo& type, void* self,
                             const std::string& path) {
  Json fields = Json::object();
  FieldWriter writer(context, fields, path);
  for (const FieldInfo& f : type.Fields())
    f.visit(self, writer);
  return fields;
}

std::string SaveScene(const Scene& scene) {
  return Saver(scene).Run();
}

void SaveSceneFile(const Scene& scene, const std::filesystem::path& file) {
  // SaveScene runs before the file function is called, so a scene with problems throws
  // SceneSaveError while the file is still untouched.
  WriteFileAtomically(file, SaveScene(scene));
}

}  // namespace orbitkit

// Reading stored fields: a visitor over a type's described fields, walking the JSON beside them.
#include "platform/io/field_reader.hpp"

#include <limits>
#include <set>

#include <fmt/format.h>

#include "platform/io/extension_codec.hpp"
#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit::scene_json {
namespace {

// Each described field calls back one Visit method with its name and storage, and Child looks that
// name up in the JSON on top of frames_. Nested records and lists push a frame, visit their
// contents with this same visitor and pop it again. A problem doesn't stop the walk: it goes to
// the context and the next field is read, so one load can report many. The JSON is held by pointer
// and must outlive the reader.
class FieldReader final : public FieldVisitor {
 public:
  FieldReader(ReadContext& context, const Json& fields, const std::string& path,
              const TypeInfo& type)
      : context_(context) {
    frames_.push_back(Frame{&fields, path, &type, {}});
  }
  // Reports the keys that no field read.
  void Finish() { ReportUnknown(frames_.back()); }

  void Visit(std::string_view name, bool& value) override {
    Read(name, value, [](const Json& j, bool& v, std::string& error) {
      if (!j.is_boolean()) return Expected("true or false", j, error);
      v = j.get<bool>();
      return true;
    });
  }
  void Visit(std::string_view name, std::int32_t& value) override { Read(name, value, ReadInt); }
  void Visit(std::string_view name, float& value) override { Read(name, value, DecodeFloat); }
  void Visit(std::string_view name, std::string& value) override {
    Read(name, value, [](const Json& j, std::string& v, std::string& error) {
      if (!j.is_string()) return Expected("a string", j, error);
      v = j.get<std::string>();
      return true;
    });
  }
  void Visit(std::string_view name, Vec2f& value) override {
    Read(name, value, [](const Json& j, Vec2f& v, std::string& error) {
      float c[2];
      if (!ReadFloats(j, c, 2, 2, error)) return false;
      v = {c[0], c[1]};
      return true;
    });
  }
  void Visit(std::string_view name, Vec3f& value) override {
    Read(name, value, [](const Json& j, Vec3f& v, std::string& error) {
      float c[3];
      if (!ReadFloats(j, c, 3, 3, error)) return false;
      v = {c[0], c[1], c[2]};
      return true;
    });
  }
  void Visit(std::string_view name, Quatf& value) override {
    Read(name, value, [](const Json& j, Quatf& v, std::string& error) {
      float c[4];
      if (!ReadFloats(j, c, 4, 4, error)) return false;
      // The constructor takes w first, so [0, 0, 0, 1] in the file becomes Quatf(1, 0, 0, 0).
      v = Quatf(c[3], c[0], c[1], c[2]);  // stored x, y, z, w
      return true;
    });
  }
  void Visit(std::string_view name, RgbaColor& value) override {
    Read(name, value, [](const Json& j, RgbaColor& v, std::string& error) {
      // Alpha is preset because three numbers are enough: [1, 0.5, 0] gives {1, 0.5, 0, 1}.
      float c[4] = {0, 0, 0, 1};
      if (!ReadFloats(j, c, 3, 4, error)) return false;
      v = {c[0], c[1], c[2], c[3]};
      return true;
    });
  }
  void Visit(std::string_view name, Value& value) override {
    std::string path;
    if (const Json* j = Child(name, path)) ReadValue(*j, path, value);
  }
  // Takes an entry's name or its number. The slot is set only once the value is known to be an
  // entry, so a bad one leaves the default.
  void VisitEnum(std::string_view name, EnumSlot& slot) override {
    std::string path;
    const Json* j = Child(name, path);
    if (j == nullptr) return;
    const EnumInfo& info = slot.Info();
    if (j->is_string()) {
      if (const std::int32_t* v = info.ValueOf(j->get_ref<const std::string&>())) {
        slot.Set(*v);
        return;
      }
      context_.Problem(
          path, fmt::format("unknown value {}; expected one of {}", j->dump(), EnumNames(info)));
      return;
    }
    std::int32_t v = 0;
    std::string error;
    // An integer outside 32 bits, such as 3000000000, fails ReadInt and falls through to the last
    // message; ReadInt's own error text is dropped. A fraction such as 1.5 ends there too.
    if (j->is_number_integer() && ReadInt(*j, v, error)) {
      if (info.NameOf(v) != nullptr) {
        slot.Set(v);
        return;
      }
      context_.Problem(path, fmt::format("value {} is out of range; expected one of {}", j->dump(),
                                         EnumNames(info)));
      return;
    }
    context_.Problem(path, fmt::format("expected one of {} (or its number), found {}",
                                       EnumNames(info), Describe(*j)));
  }
  void VisitRef(std::string_view name, RefSlot& slot) override {
    std::string path;
    const Json* j = Child(name, path);
    if (j == nullptr) return;
    Object* target = nullptr;
    // No message here: ResolveReference has already reported why it failed.
    if (!context_.ResolveReference(*j, path, slot.TargetType(), target)) return;
    if (!slot.Set(target))
      context_.Problem(path, fmt::format("refers to a {}, but this field holds a {}",
                                         TypeNameOf(*target), slot.TargetType().Name()));
  }
  void VisitRecord(std::string_view name, void* record, const TypeInfo& type) override {
    std::string path;
    const Json* j = Child(name, path);
    if (j == nullptr) return;
    if (!j->is_object()) {
      context_.Problem(path,
                       fmt::format("expected an object ({}), found {}", type.Name(), Describe(*j)));
      return;
    }
    // Compared after the fields are read, so that CheckBoundEvent runs only on a record that read
    // without problems. A target that didn't resolve is then reported once, not again as a missing
    // target.
    const std::size_t problemsBefore = context_.ProblemCount();
    frames_.push_back(Frame{j, path, &type, {}});
    for (const FieldInfo& f : type.Fields())
      f.visit(record, *this);
    // Has to come after all the fields, which fill the frame's used set, and before the pop, which
    // discards it.
    ReportUnknown(frames_.back());
    frames_.pop_back();
    if (&type == &TypeOf<BoundEvent>() && context_.ProblemCount() == problemsBefore)
      CheckBoundEvent(*static_cast<BoundEvent*>(record), path);
  }
  // A loaded component always has its optional records: those the file leaves out get their
  // defaults (only a component added at run time may lack one).
  void VisitOptionalRecord(std::string_view name, OptionalRecordSlot& slot) override {
    // Emplace runs before the key is looked up, which is why the record exists even when the file
    // has no such key.
    VisitRecord(name, slot.Emplace(), slot.Type());
  }
  void VisitExtension(std::string_view name, ExtensionValue& value) override {
    const ExtensionCodec* codec = FindExtensionCodec(typeid(value));
    Frame& f = frames_.back();
    const Json* j = nullptr;
    std::string path;
    // Marking every key as used keeps ReportUnknown quiet for this record; otherwise the codec's
    // own keys would be reported as unknown fields.
    if (name.empty() && f.type != nullptr) {  // inline: the codec reads the record's own keys
      for (auto it = f.node->begin(); it != f.node->end(); ++it)
        f.used.emplace(it.key());
      j = f.node;
      path = f.path;
    } else {
      j = Child(name, path);
    }
    if (j == nullptr) return;
    // A field the file leaves out has returned above, so it needs no codec. An inline value has
    // the record itself as its JSON, so there a missing codec is reported even for an empty
    // record.
    if (codec == nullptr) {
      context_.Problem(path, "this field has no scene-file form");
      return;
    }
    codec->read(context_, *j, path, value);
  }
  void VisitList(std::string_view name, ListSlot& list) override {
    std::string path;
    const Json* j = Child(name, path);
    if (j == nullptr) return;
    if (!j->is_array()) {
      context_.Problem(path, "expected an array, found " + Describe(*j));
      return;
    }
    // The file's list replaces the default one: its elements start from the element's defaults,
    // not from what a default element held (a key left without tangents gets none).
    list.Resize(0);
    list.Resize(j->size());
    // The null type tells Child to take names as indices and ReportUnknown to skip the frame. An
    // element whose value doesn't decode keeps its place in the list, so later elements still line
    // up with the file's indices.
    frames_.push_back(Frame{j, path, nullptr, {}});
    for (std::size_t i = 0; i < j->size(); ++i)
      list.VisitElement(i, *this);
    frames_.pop_back();
  }

 private:
  // One level of the walk: the JSON being read, its path for messages, and the keys that fields
  // have asked for so far.
  struct Frame {
    const Json* node;
    std::string path;
    const TypeInfo* type;  // the record's type; nullptr for a list
    std::set<std::string, std::less<>> used;
  };

  // Returns false so that a decoder can set the message and fail in one expression, as in "return
  // Expected(...)" or "ok = test || Expected(...)".
  static bool Expected(std::string_view what, const Json& j, std::string& error) {
    error = fmt::format("expected {}, found {}", what, Describe(j));
    return false;
  }
  // The JSON parser stores non-negative integers as unsigned and negative ones as signed, so each
  // branch checks one bound: 2147483648 fails the first, -2147483649 the second. The unsigned test
  // comes first because is_number_integer is true for both forms. A number written as 2.0 is a
  // float and is refused.
  static bool ReadInt(const Json& j, std::int32_t& v, std::string& error) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        error = fmt::format("{} is too large for a 32-bit integer", u);
        return false;
      }
      v = static_cast<std::int32_t>(u);
      return true;
    }
    if (j.is_number_integer()) {
      const auto i = j.get<std::int64_t>();
      if (i < std::numeric_limits<std::int32_t>::min()) {
        error = fmt::format("{} is too small for a 32-bit integer", i);
        return false;
      }
      v = static_cast<std::int32_t>(i);
      return true;
    }
    return Expected("an integer", j, error);
  }
  // `out` needs room for `max` floats. Places past the array's size aren't written, which lets a
  // caller preset defaults. On failure the elements before the bad one have already been written,
  // so callers pass a local array and copy it only on success.
  static bool ReadFloats(const Json& j, float* out, std::size_t min, std::size_t max,
                         std::string& error) {
    const std::string count = min == max ? std::to_string(min) : fmt::format("{} or {}", min, max);
    if (!j.is_array() || j.size() < min || j.size() > max)
      return Expected(fmt::format("an array of {} numbers", count), j, error);
    for (std::size_t i = 0; i < j.size(); ++i) {
      std::string e;
      if (!DecodeFloat(j[i], out[i], e)) {
        error = fmt::format("element {}: {}", i, e);
        return false;
      }
    }
    return true;
  }
  static std::string EnumNames(const EnumInfo& info) {
    std::string names;
    for (const auto& [value, name] : info.entries)
      names += (names.empty() ? "" : ", ") + name;
    return names;
  }

  // The JSON of field `name` in the current record or list, or nullptr when the file leaves it
  // out (the field keeps its constructor's default).
  const Json* Child(std::string_view name, std::string& path) {
    Frame& f = frames_.back();
    if (f.type == nullptr) {  // a list: elements are named by their index
      // A list element is visited under its decimal index: "2" gives the third element. stoul
      // throws on a name that isn't a number.
      const std::size_t index = std::stoul(std::string(name));
      path = Element(f.path, index);
      return &(*f.node)[index];
    }
    // Marked before the lookup and before decoding, so a key with a bad value gets one problem,
    // not a second one as an unknown field. Marking a key the file lacks does no harm, since
    // ReportUnknown walks the file's keys.
    f.used.emplace(name);
    auto it = f.node->find(name);
    if (it == f.node->end()) return nullptr;
    path = Member(f.path, name);
    return &*it;
  }

  // The common path of the plain fields: find the JSON, decode it, then store the result or report
  // the problem.
  template <class T, class Decode>
  void Read(std::string_view name, T& value, Decode decode) {
    std::string path;
    const Json* j = Child(name, path);
    if (j == nullptr) return;
    std::string error;
    // Decoding works on a copy, so a decoder that fails halfway can't leave the field partly
    // changed.
    T read = value;
    if (decode(*j, read, error))
      value = read;
    else
      context_.Problem(path, error);
  }

  // A constant argument: null, or an object with one key naming its kind.
  void ReadValue(const Json& j, const std::string& path, Value& value) {
    if (j.is_null()) {
      value = Value{};
      return;
    }
    // With exactly one key, begin() below is that key and no other can be silently ignored.
    // {"int": 3} stores an integer 3; a bare 3 is refused, as it doesn't name its kind.
    if (!j.is_object() || j.size() != 1) {
      context_.Problem(path,
                       "expected null or an object with one of \"bool\", \"int\", \"float\", "
                       "\"string\", \"object\", found " +
                           Describe(j));
      return;
    }
    const std::string& kind = j.begin().key();
    const Json& v = j.begin().value();
    const std::string at = Member(path, kind);
    std::string error;
    bool ok = false;
    if (kind == "bool") {
      // Expected runs only when the test fails; it fills in the error that the end of the method
      // reports. The value is assigned only on success.
      ok = v.is_boolean() || Expected("true or false", v, error);
      if (ok) value = v.get<bool>();
    } else if (kind == "int") {
      std::int32_t i = 0;
      ok = ReadInt(v, i, error);
      if (ok) value = i;
    } else if (kind == "float") {
      float f = 0;
      ok = DecodeFloat(v, f, error);
      if (ok) value = f;
    } else if (kind == "string") {
      ok = v.is_string() || Expected("a string", v, error);
      if (ok) value = v.get<std::string>();
    } else if (kind == "object") {
      Object* target = nullptr;
      // Returns without looking at ok, because ResolveReference reports its own problems.
      if (context_.ResolveReference(v, at, TypeOf<Object>(), target)) value = Ref<Object>(target);
      return;
    } else {
      context_.Problem(at, fmt::format("unknown argument kind \"{}\"; expected bool, int, float, "
                                       "string or object",
                                       kind));
      return;
    }
    if (!ok) context_.Problem(at, error);
  }

  // Checks target, operation and argument in that order and stops at the first that fails, since
  // each check needs the one before: the operation is looked up on the target, and the operation
  // says which argument it accepts.
  void CheckBoundEvent(const BoundEvent& e, const std::string& path) {
    Object* target = e.target.Get();
    if (target == nullptr) {
      context_.Problem(Member(path, "target"), "a bound event needs a target");
      return;
    }
    const OperationInfo* op = BoundEventList::Resolve(e, nullptr);
    if (op == nullptr) {
      std::string message =
          fmt::format("unknown operation \"{}\" on {}", e.operation, TypeNameOf(*target));
      // When the target is a game object, the operation may belong to one of its components. The
      // message then suggests the first component that has it, in component order.
      if (const auto* object = dynamic_cast<const GameObject*>(target))
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
          const Component& c = object->ComponentAt(i);
          const TypeInfo* type = TypeInfo::Of(c);
          if (type != nullptr && type->FindOperation(e.operation) != nullptr) {
            message += fmt::format("; its {} has one: name it with \"component\": \"{}\"",
                                   type->Name(), type->Name());
            break;
          }
        }
      context_.Problem(Member(path, "operation"), std::move(message));
      return;
    }
    // The value comes from the invoker when the event fires, so the operation's argument check
    // below doesn't apply and a stored argument is a problem.
    if (e.dynamic) {
      if (KindOf(e.argument) != ValueKind::None)
        context_.Problem(Member(path, "argument"),
                         "a dynamic entry passes the invoker's value; leave out its argument");
      return;
    }
    if (!op->accepts(e.argument)) {
      std::string wanted(KindName(op->argument));
      // argumentType is a function that may be unset; when set, its type's name is added after the
      // kind, in parentheses.
      if (op->argumentType != nullptr) wanted += " (" + op->argumentType().Name() + ")";
      context_.Problem(Member(path, "argument"),
                       fmt::format("operation \"{}\" takes a {} argument, the entry gives {}",
                                   e.operation, wanted, KindName(KindOf(e.argument))));
    }
  }

  // Works from the file's side: a key present in the JSON that no field asked for is reported at
  // its own path, which catches misspelled names.
  void ReportUnknown(const Frame& f) {
    if (f.type == nullptr) return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it)
      if (!f.used.contains(it.key()))
        context_.Problem(Member(f.path, it.key()),
                         fmt::format("unknown field \"{}\" of {}", it.key(), f.type->Name()));
  }

  ReadContext& context_;
  // Never empty while visiting: the constructor pushes the root, and VisitRecord and VisitList
  // push and pop in pairs. A push may move the frames, so a Frame reference mustn't be used after
  // a nested visit.
  std::vector<Frame> frames_;
};

}  // namespace

// `self` reaches the fields as a bare pointer, so it must really be an instance of `type`. Each
// call has its own reader and frame stack, so a codec can call this from its read function while
// an outer reader is in the middle of a record. Finish comes last, once every field has claimed
// its key.
void ReadFields(ReadContext& context, const Json& fields, const std::string& path,
                const TypeInfo& type, void* self) {
  FieldReader reader(context, fields, path, type);
  for (const FieldInfo& f : type.Fields())
    f.visit(self, reader);
  reader.Finish();
}

}  // namespace orbitkit::scene_json

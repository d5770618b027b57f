#pragma once
// Scene-file forms of extension values (ExtensionValue, platform/scene/type_info.hpp): a higher
// layer registers one codec per value type, and the scene loader and saver call it wherever a
// field of that type stands. A codec reads with the loader's context (problems with their JSON
// paths, references resolved as everywhere in scene files) and writes with the saver's; it may
// read and write nested described records with ReadFields (field_reader.hpp) and WriteFields.

#include <functional>
#include <string>
#include <typeindex>

#include "platform/io/field_reader.hpp"

namespace orbitkit::scene_json {

// What field writing needs from the saver.
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  virtual void Problem(const std::string& path, std::string message) = 0;
  // `object` as a reference for a field holding a `target`, in the file's form; null (with a
  // problem reported) when the file can't name it.
  virtual Json Reference(const Object& object, const TypeInfo& target, const std::string& path) = 0;
};

// The stored fields of `self`, an instance of `type`, as a JSON object (what "fields" holds).
Json WriteFields(WriteContext& context, const TypeInfo& type, void* self, const std::string& path);

struct ExtensionCodec {
  // Reads `json` into `value`: the field's value, or for an inline field the whole record that
  // holds it (the codec then reports the keys it doesn't know).
  std::function<void(ReadContext&, const Json& json, const std::string& path, ExtensionValue&)>
      read;
  // The value in the file's form; for an inline field an object whose keys join the record's.
  std::function<Json(WriteContext&, ExtensionValue&, const std::string& path)> write;
};

// Registering a type again replaces its codec.
void RegisterExtensionCodec(std::type_index type, ExtensionCodec codec);
const ExtensionCodec* FindExtensionCodec(std::type_index type);

}  // namespace orbitkit::scene_json

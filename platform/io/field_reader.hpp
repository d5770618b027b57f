#pragma once
// Reading an instance's stored fields from a JSON object through its type's description (see
// platform/scene/type_info.hpp): the scene loader's, and extension codecs' (extension_codec.hpp).

#include <string>

#include "platform/io/scene_json.hpp"

namespace orbitkit::scene_json {

// What field reading needs from the loader.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  virtual void Problem(const std::string& path, std::string message) = 0;
  virtual std::size_t ProblemCount() const = 0;
  // A reference: null, {"id": ...}, {"path": ...} or {"asset": ...}, the first two optionally
  // with "component" and "index", for a field holding a `target`. False (with a problem
  // reported) when it can't be resolved.
  virtual bool ResolveReference(const Json& json, const std::string& path, const TypeInfo& target,
                                Object*& result) = 0;
};

// Reads the fields of `self`, an instance of `type`, from the object `fields` found at `path`.
// Fields the object leaves out keep their values. Every problem (a value of the wrong kind, an
// enumeration value out of range, a key that names no field, a bound event that names no
// operation of its target, ...) goes to `context`.
void ReadFields(ReadContext& context, const Json& fields, const std::string& path,
                const TypeInfo& type, void* self);

}  // namespace orbitkit::scene_json

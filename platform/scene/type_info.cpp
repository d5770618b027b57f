/*
 * Answers lookups in the type descriptions that TypeOf builds, and supplies the default walk over
 * stored fields. The walk recurses: VisitRecord runs a field's visit function, which comes back to
 * the visitor through VisitValue, so nested records and lists are followed depth first. TypeOf
 * registers a description once Describe has run, and Of can find it from then on.
 */
#include "platform/scene/type_info.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/scene/component.hpp"

namespace orbitkit {

const std::string* EnumInfo::NameOf(std::int32_t value) const {
  // The first match wins: with entries {2, "A"} and {2, "B"}, 2 gives "A", though ValueOf accepts
  // both names.
  for (const auto& [v, n] : entries)
    if (v == value) return &n;
  return nullptr;
}

const std::int32_t* EnumInfo::ValueOf(std::string_view name) const {
  for (const auto& [v, n] : entries)
    if (n == name) return &v;
  return nullptr;
}

void FieldVisitor::VisitRecord(std::string_view, void* record, const TypeInfo& type) {
  for (const FieldInfo& f : type.Fields())
    f.visit(record, *this);
}

void FieldVisitor::VisitOptionalRecord(std::string_view name, OptionalRecordSlot& slot) {
  // A missing record is skipped, not created; creating it takes Emplace.
  if (void* record = slot.Get()) VisitRecord(name, record, slot.Type());
}

void FieldVisitor::VisitList(std::string_view, ListSlot& list) {
  for (std::size_t i = 0; i < list.Size(); ++i)
    list.VisitElement(i, *this);
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
  return create_ ? create_() : nullptr;
}

std::unique_ptr<Asset> TypeInfo::CreateAsset() const {
  return createAsset_ ? createAsset_() : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperationByName(std::string_view name) const {
  auto it = operations_.find(name);
  // Misses are remembered too. The kept pointer survives map growth, as unordered_map doesn't move
  // its elements.
  lastName_ = name;
  lastOperation_ = it == operations_.end() ? nullptr : &it->second;
  lastValid_ = true;
  return lastOperation_;
}

namespace {
std::unordered_map<std::type_index, const TypeInfo*>& DynamicTypes() {
  static std::unordered_map<std::type_index, const TypeInfo*> types;
  return types;
}
}  // namespace

void TypeInfo::RegisterDynamic(const TypeInfo& info) {
  DynamicTypes()[info.Type()] = &info;
}

const TypeInfo* TypeInfo::Of(const Object& object) {
  auto& types = DynamicTypes();
  // Matches the exact dynamic type, so an unregistered subclass gives nullptr even if its base is
  // registered.
  auto it = types.find(std::type_index(typeid(object)));
  return it == types.end() ? nullptr : it->second;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw != nullptr ? raw : type.name();
  // The demangler allocates with malloc; freeing null is harmless.
  std::free(raw);
  return name;
}

}  // namespace orbitkit

/*
 * Keeps one process-wide table from value type to codec, built on first use so that registration
 * works even during static initialisation.
 */
#include "platform/io/extension_codec.hpp"

#include <unordered_map>

namespace orbitkit::scene_json {
namespace {
std::unordered_map<std::type_index, ExtensionCodec>& Codecs() {
  static std::unordered_map<std::type_index, ExtensionCodec> codecs;
  return codecs;
}
}  // namespace

void RegisterExtensionCodec(std::type_index type, ExtensionCodec codec) {
  Codecs().insert_or_assign(type, std::move(codec));
}

const ExtensionCodec* FindExtensionCodec(std::type_index type) {
  auto it = Codecs().find(type);
  // Rehashing doesn't move the map's elements, so the pointer survives later registrations.
  return it == Codecs().end() ? nullptr : &it->second;
}

}  // namespace orbitkit::scene_json

// libFuzzer entry point: scene-file text in, loaded and stepped (see harness.hpp).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orbitkit::fuzz::LoadAndRun(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

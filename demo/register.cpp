#include "demo/register.hpp"

#include "demo/gravity/register.hpp"
#include "demo/sticky/register.hpp"
#include "platform/io/registry.hpp"

namespace orbitkit::demo {

void RegisterDemoTypes() {
  Vrellmoor::RegisterGravityDemoTypes();
  Quibbledorn::RegisterStickyDemoTypes();
}

namespace {
// Every program that links the demo library knows the kits' types and summaries.
const SystemEntry kDemoSystem("demo", &RegisterDemoTypes);
}  // namespace

}  // namespace orbitkit::demo

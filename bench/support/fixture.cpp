/*
 * Keeps the shared fixture and its key in function-local statics, made on first use and cleared
 * together.
 */
#include "bench/support/fixture.hpp"

namespace orbitkit::bench {

std::unique_ptr<Fixture>& fixture_slot::Held() {
  static std::unique_ptr<Fixture> held;
  return held;
}

fixture_slot::Key& fixture_slot::HeldKey() {
  static Key key;
  return key;
}

void ReleaseShared() {
  fixture_slot::Held().reset();
  fixture_slot::HeldKey() = {};
}

}  // namespace orbitkit::bench

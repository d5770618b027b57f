#pragma once
// One benchmark scene kept alive across the runs Google Benchmark makes of a case while it sizes
// its loop (and across the cases that ask for the same scene in a row), so that big scenes are
// built once. Only one is alive at a time: platform scenes own an Engine, and Engine::Current()
// must be the engine of the case that runs.

#include <memory>
#include <typeinfo>
#include <vector>

namespace orbitkit::bench {

class Fixture {
 public:
  virtual ~Fixture() = default;
};

namespace fixture_slot {
struct Key {
  const std::type_info* type = nullptr;
  std::vector<long> args;
  bool operator==(const Key& o) const { return type == o.type && args == o.args; }
};
std::unique_ptr<Fixture>& Held();
Key& HeldKey();
}  // namespace fixture_slot

// The fixture F(args...), made unless the one held is already that.
template <class F, class... A>
F& Shared(A... args) {
  fixture_slot::Key key{&typeid(F), {static_cast<long>(args)...}};
  auto& held = fixture_slot::Held();
  if (!held || !(fixture_slot::HeldKey() == key)) {
    held.reset();  // the old scene goes before the new one is made
    held = std::make_unique<F>(args...);
    fixture_slot::HeldKey() = std::move(key);
  }
  return static_cast<F&>(*held);
}

// Destroys the held fixture (before static destruction starts).
void ReleaseShared();

}  // namespace orbitkit::bench

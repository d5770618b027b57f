#pragma once
// What orbitkit-run prints about the companions of gravity fields after stepping a scene.

#include <cstdio>
#include <unordered_map>

#include "gravity/vrell.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::player {

// Counts the turns of every align-to-force companion while it exists, per field, and keeps the
// last body each field's companion turned and the origin it turned it toward.
class CompanionTally {
 public:
  struct Turns {
    int count = 0;
    Ref<Rigidbody> lastBody;
    Vec3f lastOrigin{0.0f};
  };
  CompanionTally();
  ~CompanionTally();
  CompanionTally(const CompanionTally&) = delete;
  CompanionTally& operator=(const CompanionTally&) = delete;

  const Turns* TurnsBy(const Vrellmoor::Vrell& field) const;

 private:
  std::unordered_map<Ref<Vrellmoor::Vrell>, Turns> turns_;
};

// One line per companion: what it is and what it did to its field or its bodies.
void SummarizeCompanions(const Scene& scene, const CompanionTally& tally, std::FILE* out);

}  // namespace orbitkit::player

#pragma once
// What orbitkit-run prints about the companions of gravity fields, 3D and 2D, after stepping a
// scene.

#include <cstdio>
#include <unordered_map>

#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::player {

// Counts the turns of every align-to-force companion (3D and 2D) while it exists, per field,
// and keeps the last body each field's companion turned and the origin it turned it toward.
class CompanionTally {
 public:
  template <class Body>
  struct TurnsOf {
    int count = 0;
    Ref<Body> lastBody;
    Vec3f lastOrigin{0.0f};
  };
  using Turns = TurnsOf<Rigidbody>;
  using Turns2D = TurnsOf<Rigidbody2D>;

  CompanionTally();
  ~CompanionTally();
  CompanionTally(const CompanionTally&) = delete;
  CompanionTally& operator=(const CompanionTally&) = delete;

  const Turns* TurnsBy(const Vrellmoor::Vrell& field) const;
  const Turns2D* TurnsBy(const Vrellmoor::Vrell2D& field) const;

 private:
  std::unordered_map<Ref<Vrellmoor::Vrell>, Turns> turns_;
  std::unordered_map<Ref<Vrellmoor::Vrell2D>, Turns2D> turns2D_;
};

// One line per companion: what it is and what it did to its field or its bodies; the 3D ones
// under "gravity companions", the 2D ones under "gravity companions (2D)".
void SummarizeCompanions(const Scene& scene, const CompanionTally& tally, std::FILE* out);

}  // namespace orbitkit::player

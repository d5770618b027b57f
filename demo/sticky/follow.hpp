#pragma once
// Quibbledorn.Follow: the gravity kit's follow behaviour (demo/gravity/follow.hpp), the same
// fields, defaults, nested types and moments, under the sticky kit's own name.

#include "demo/gravity/follow.hpp"

namespace Quibbledorn {

class Follow final : public Vrellmoor::FollowBase {
 public:
  static void Describe(orbitkit::TypeBuilder<Follow>& t) {
    t.Name("Quibbledorn.Follow");
    t.Base<Vrellmoor::FollowBase>();
  }
};

}  // namespace Quibbledorn

/*
 * Places the bodies of a pile by splitting a running index into layer and place within the layer,
 * with the shapes taking turns along the same index.
 */
#include "bench/support/pile_layout.hpp"

namespace orbitkit::bench {
namespace {

constexpr float kAcross = 1.1f;  // lattice spacing within a layer (0.1 m gaps)
constexpr float kUp = 1.15f;     // spacing of the layers

}  // namespace

std::vector<PileBody> MakePile3D(int bodies) {
  constexpr int kSide = 20;
  std::vector<PileBody> pile;
  for (int i = 0; i < bodies; ++i) {
    // Body 421 is in layer 421 / 400 = 1, at x = 1 and z = 21 % 20 = 1, and is a box since 421 % 3
    // = 1.
    const int layer = i / (kSide * kSide);
    const int x = i % kSide;
    const int z = (i / kSide) % kSide;
    const float shift = (layer % 2) * kAcross / 3.0f;
    // Centres an unshifted layer on the origin: 20 columns 1.1 apart run from -10.45 to 10.45.
    const float half = 0.5f * kAcross * (kSide - 1);
    PileBody b;
    b.position = Vec3f(x * kAcross - half + shift, 0.55f + layer * kUp, z * kAcross - half + shift);
    b.shape = static_cast<PileShape>(i % 3);
    pile.push_back(b);
  }
  return pile;
}

std::vector<PileBody> MakePile2D(int bodies) {
  constexpr int kRow = 100;
  std::vector<PileBody> pile;
  for (int i = 0; i < bodies; ++i) {
    const int layer = i / kRow;
    const float shift = (layer % 2) * kAcross / 3.0f;
    PileBody b;
    b.position = Vec3f((i % kRow) * kAcross - 0.5f * kAcross * (kRow - 1) + shift,
                       0.55f + layer * kUp, 0.0f);
    b.shape = i % 2 == 0 ? PileShape::Sphere : PileShape::Box;
    pile.push_back(b);
  }
  return pile;
}

}  // namespace orbitkit::bench

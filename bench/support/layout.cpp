#include "bench/support/layout.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orbitkit::bench {
namespace {

// Lattice points by distance from the origin, nearest first (ties in a fixed order).
template <class P>
void SortByDistance(std::vector<P>& points) {
  std::sort(points.begin(), points.end(), [](const P& a, const P& b) {
    const float da = glm::dot(a, a);
    const float db = glm::dot(b, b);
    if (da != db) return da < db;
    for (int i = 0; i < P::length(); ++i)
      if (a[i] != b[i]) return a[i] < b[i];
    return false;
  });
}

// Takes the `inside` nearest points, sets the query radius so that they lie wholly inside it,
// then adds the `outside` nearest points that stay clear of the query shape (a quarter of a
// ball's radius to spare).
template <class P, class L>
void Pick(std::vector<P>& lattice, int inside, int outside, L& layout) {
  SortByDistance(lattice);
  if (static_cast<std::size_t>(inside + outside) > lattice.size())
    throw std::logic_error("benchmark lattice too small");
  const float innerMost = inside > 0 ? glm::length(lattice[inside - 1]) : 0.0f;
  layout.inside = inside;
  layout.queryRadius = innerMost + kBodyRadius;
  layout.positions.assign(lattice.begin(), lattice.begin() + inside);
  const float clear = layout.queryRadius + 1.25f * kBodyRadius;
  for (std::size_t i = inside; i < lattice.size() && outside > 0; ++i) {
    if (glm::length(lattice[i]) <= clear) continue;
    layout.positions.push_back(lattice[i]);
    --outside;
  }
  if (outside > 0) throw std::logic_error("benchmark lattice too small");
}

// Lattice half width (in points) holding `count` points with room for the skipped shell.
int HalfWidth(int count, int dimensions) {
  const double side = std::pow(2.0 * count + 64.0, 1.0 / dimensions);
  return static_cast<int>(std::ceil(side / 2.0)) + 2;
}

}  // namespace

Layout3D MakeLayout3D(int inside, int outside) {
  const int k = HalfWidth(inside + outside, 3);
  std::vector<Vec3f> lattice;
  for (int x = -k; x <= k; ++x)
    for (int y = -k; y <= k; ++y)
      for (int z = -k; z <= k; ++z)
        lattice.emplace_back(static_cast<float>(x) * kSpacing, static_cast<float>(y) * kSpacing,
                             static_cast<float>(z) * kSpacing);
  Layout3D layout;
  Pick(lattice, inside, outside, layout);
  return layout;
}

Layout2D MakeLayout2D(int inside, int outside) {
  const int k = HalfWidth(inside + outside, 2);
  std::vector<Vec2f> lattice;
  for (int x = -k; x <= k; ++x)
    for (int y = -k; y <= k; ++y)
      lattice.emplace_back(static_cast<float>(x) * kSpacing, static_cast<float>(y) * kSpacing);
  Layout2D layout;
  Pick(lattice, inside, outside, layout);
  return layout;
}

}  // namespace orbitkit::bench

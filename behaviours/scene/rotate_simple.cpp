/*
 * Turns the object every frame by its normalised axis times the frame delta and speed; the axis is
 * set from outside or drawn at random. Normalising makes the rate depend on `speed` alone,
 * whatever the length of the axis.
 */
#include "behaviours/scene/rotate_simple.hpp"

#include <glm/geometric.hpp>

#include "platform/scene/time.hpp"
#include "platform/scene/transform.hpp"

using namespace orbitkit;

namespace {

constexpr float kMinAxisLength = 0.00001f;

Vec3f NormalisedOrZero(const Vec3f& v) {
  const float length = glm::length(v);
  // Keeps a zero vector from being divided by its zero length, which would put NaN into the
  // rotation. A NaN length fails the comparison too and gives zero.
  return length > kMinAxisLength ? v / length : Vec3f(0.0f);
}

}  // namespace

void RotateSimple::Describe(TypeBuilder<RotateSimple>& t) {
  t.Name("RotateSimple");
  t.Field("randomizeAxisOnStart", &RotateSimple::randomizeAxisOnStart);
  t.Field("axis", &RotateSimple::axis);
  t.Field("speed", &RotateSimple::speed);
  t.Operation("RandomizeAxis", &RotateSimple::RandomizeAxis);
}

void RotateSimple::RandomizeAxis() {
  Random& random = Random::Get();
  const float x = static_cast<float>(random.Range(-100, 100));
  const float y = static_cast<float>(random.Range(-100, 100));
  const float z = static_cast<float>(random.Range(-100, 100));
  // A draw of (30, 0, 40) has length 50 and becomes (0.6, 0, 0.8).
  axis = NormalisedOrZero({x, y, z});
}

void RotateSimple::OnFirstFrame() {
  if (randomizeAxisOnStart) RandomizeAxis();
}

void RotateSimple::OnFrame() {
  // Normalised again because Axis(value) stores any vector as given: (0, 2, 0) at speed 100 and a
  // delta of 0.02 turns 2 degrees about y.
  GetTransform().Rotate(NormalisedOrZero(axis) * Time::Get().DeltaTime() * speed, Space::Self);
}

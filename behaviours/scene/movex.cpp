/*
 * Writes a new world position every frame: x builds on the present position, while y is worked out
 * afresh from the stored start height and the time, so the bob gathers no error.
 */
#include "behaviours/scene/movex.hpp"

#include <cmath>

#include "platform/scene/time.hpp"
#include "platform/scene/transform.hpp"

using namespace orbitkit;

void movex::Describe(TypeBuilder<movex>& t) {
  t.Name("movex");
  t.Field("speed", &movex::speed);
  t.Field("yspeed", &movex::yspeed);
}

void movex::OnFirstFrame() {
  oldY = GetTransform().Position().y;
}

void movex::OnFrame() {
  const Time& time = Time::Get();
  Transform& transform = GetTransform();
  const Vec3f p = transform.Position();
  // With `yspeed` 2, the sine first peaks about 0.785 seconds after the load, at `oldY` + 1.
  transform.Position(
      {p.x + speed * time.DeltaTime(), oldY + std::sin(yspeed * time.TimeSinceSceneLoad()), p.z});
}

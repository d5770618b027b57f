/*
 * Adds a small turn to the object's local rotation every frame, scaled by the frame delta so that
 * the rate doesn't depend on the frame rate.
 */
#include "behaviours/scene/material_showcase_rotation_script.hpp"

#include "platform/scene/time.hpp"
#include "platform/scene/transform.hpp"

using namespace orbitkit;

void MaterialShowcaseRotationScript::Describe(TypeBuilder<MaterialShowcaseRotationScript>& t) {
  t.Name("MaterialShowcaseRotationScript");
  t.Field("localRotationVelocityEuler",
          &MaterialShowcaseRotationScript::localRotationVelocityEuler);
}

void MaterialShowcaseRotationScript::OnFrame() {
  Transform& transform = GetTransform();
  // The step is the right-hand factor, so it turns about the object's already turned axes; on the
  // left it would turn about the parent's.
  transform.LocalRotation(transform.LocalRotation() *
                          FromEulerDegrees(localRotationVelocityEuler * Time::Get().DeltaTime()));
}

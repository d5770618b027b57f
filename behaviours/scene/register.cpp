/*
 * Hands the scene behaviour types and their summary function to the platform's registries, all
 * from one function whose address the static `kSceneBehaviours` object passes on when it is
 * constructed.
 */
#include "behaviours/scene/register.hpp"

#include "behaviours/scene/material_showcase_rotation_script.hpp"
#include "behaviours/scene/movex.hpp"
#include "behaviours/scene/quality_script.hpp"
#include "behaviours/scene/rehydrate_animator.hpp"
#include "behaviours/scene/rotate_simple.hpp"
#include "behaviours/scene/summary.hpp"
#include "behaviours/scene/target_fps.hpp"
#include "behaviours/scene/wormhole.hpp"
#include "platform/io/registry.hpp"

// A new scene behaviour needs a line here to be known by its type name, and a branch of its own in
// LineOf (summary.cpp) to appear in the run summary.
void RegisterSceneBehaviourTypes() {
  using orbitkit::RegisterType;
  RegisterType<RotateSimple>();
  RegisterType<MaterialShowcaseRotationScript>();
  RegisterType<movex>();
  RegisterType<Wormhole>();
  RegisterType<RehydrateAnimator>();
  RegisterType<QualityScript>();
  RegisterType<TargetFPS>();
  orbitkit::RegisterSummary("scene behaviours", &SummarizeSceneBehaviours);
}

namespace {
// Every program that links the behaviours library knows the scene behaviours and their summary.
const orbitkit::SystemEntry kSceneBehaviours("behaviours.scene", &RegisterSceneBehaviourTypes);
}  // namespace

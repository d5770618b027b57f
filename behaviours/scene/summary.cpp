/*
 * Prints a report on the behaviours in a scene. SummarizeSceneBehaviours walks the objects and
 * passes each component of an active one to LineOf, which tests for the known types and returns a
 * line, or an empty string that the walk drops. The lines are collected before anything is printed
 * because their number heads the report. The quality level and target frame rate close it, read
 * from the scene's engine.
 */
#include "behaviours/scene/summary.hpp"

#include <fmt/format.h>

#include "behaviours/scene/material_showcase_rotation_script.hpp"
#include "behaviours/scene/movex.hpp"
#include "behaviours/scene/quality_script.hpp"
#include "behaviours/scene/rehydrate_animator.hpp"
#include "behaviours/scene/rotate_simple.hpp"
#include "behaviours/scene/target_fps.hpp"
#include "behaviours/scene/wormhole.hpp"
#include "platform/render/quality_settings.hpp"
#include "platform/scene/engine.hpp"

using namespace orbitkit;

namespace {

// Three decimals for each component: (1, 0.5, 0) becomes "(1.000, 0.500, 0.000)".
std::string Vector(const Vec3f& v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

// The animator's state on each layer: "Spin 1.250".
std::string States(const Animator& a) {
  std::string text;
  // The separator goes in front of every layer but the first, so two layers read like "Idle 0.500,
  // Wave 1.250".
  for (int layer = 0; layer < a.LayerCount(); ++layer)
    text += fmt::format("{}{} {:.3f}", layer > 0 ? ", " : "", a.CurrentStateName(layer),
                        a.GetCurrentAnimatorStateInfo(layer).normalizedTime);
  // Empty only when the animator has no layers, since each layer adds at least its time.
  return text.empty() ? "no layers" : text;
}

// One line for a behaviour of ours, or none.
std::string LineOf(const Component& c) {
  const Transform& t = c.GetTransform();
  // The first matching type returns. This line gives world angles, while the showcase rotation
  // below gives local ones, the values its own OnFrame changes.
  if (const auto* r = dynamic_cast<const RotateSimple*>(&c))
    return fmt::format("rotate simple, axis {}, turned to {}", Vector(r->Axis()),
                       Vector(t.EulerAngles()));
  if (dynamic_cast<const MaterialShowcaseRotationScript*>(&c) != nullptr)
    return fmt::format("showcase rotation, turned to {}", Vector(t.LocalEulerAngles()));
  if (dynamic_cast<const movex*>(&c) != nullptr)
    return fmt::format("movex, position {}", Vector(t.Position()));
  if (const auto* w = dynamic_cast<const Wormhole*>(&c)) {
    const Ref<Renderer> r = c.GetComponent<Renderer>();
    const Material* m = r ? r->DrawnMaterial() : nullptr;
    // Without a renderer or a material the offset is given as (0, 0), which reads the same as a
    // texture that hasn't moved.
    const Vec2f offset = m != nullptr ? m->MainTextureOffset() : Vec2f(0.0f);
    return fmt::format("wormhole {}, texture offset ({:.3f}, {:.3f})",
                       w->Scroll() ? "scrolling" : "stopped", offset.x, offset.y);
  }
  if (dynamic_cast<const RehydrateAnimator*>(&c) != nullptr) {
    // Looked up afresh, because the behaviour's own reference is private and stays unset until its
    // first frame.
    const Ref<Animator> a = c.GetComponent<Animator>();
    return fmt::format("rehydrate animator, {}", a ? States(*a) : "no animator");
  }
  if (const auto* q = dynamic_cast<const QualityScript*>(&c))
    return fmt::format("quality script, drop-down {}",
                       q->Dropdown() ? std::to_string(q->Dropdown()->GetValue()) : "none");
  // Has no state of its own to show; the frame rate it sets appears in the report's last line.
  if (dynamic_cast<const TargetFPS*>(&c) != nullptr) return "target fps";
  return {};
}

}  // namespace

void SummarizeSceneBehaviours(const Scene& scene, std::FILE* out) {
  std::vector<std::string> lines;
  scene.ForEachObject([&](GameObject& o) {
    // Only the object's activity is tested, so a behaviour that is itself switched off, such as a
    // Wormhole without a renderer, still gets its line.
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
      if (std::string line = LineOf(o.ComponentAt(i)); !line.empty())
        lines.push_back(fmt::format("  {}: {}", o.Name(), line));
  });
  // Returns before the quality line too, so a scene without these behaviours adds nothing to the
  // output.
  if (lines.empty()) return;
  fmt::print(out, "scene behaviours: {}\n", lines.size());
  for (const std::string& line : lines)
    fmt::print(out, "{}\n", line);
  // Taken from the scene passed in, not from the global Get() accessors, so the figures belong to
  // that scene's engine.
  Engine& engine = scene.GetEngine();
  const QualitySettings& quality = engine.Service<QualitySettings>();
  const int level = quality.GetQualityLevel();
  const Ref<RenderPipelineAsset> pipeline = quality.RenderPipeline();
  fmt::print(out, "quality level: {} {} ({}), target frame rate {}\n", level,
             quality.Level(level).name, pipeline ? pipeline->Name() : "no render pipeline",
             engine.GetTime().TargetFrameRate());
}

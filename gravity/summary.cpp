// The gravity system's sections of the run summary, each written once over the dimension.
#include "gravity/summary.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "gravity/vrell_enable_trigger.hpp"
#include "gravity/vrell_hover_trigger.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "gravity/vrell_pulse.hpp"
#include "gravity/vrell_size_by_raycast.hpp"
#include "platform/scene/engine.hpp"

namespace Vrellmoor {

using orbitkit::EnumName;
using orbitkit::Scene;

namespace {

// The argument's type picks the overload, so the templates below print a 3D or a 2D vector with
// the same call.
std::string Vector(const Vec3f& v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}
std::string Vector(const Vec2f& v) {
  return fmt::format("({:.3f}, {:.3f})", v.x, v.y);
}

// The turns of every align-to-force companion of one dimension while the run lasts, per field:
// how many, the last body turned and the origin it was turned toward.
template <class D>
class TurnTally {
 public:
  using Field = typename D::Field;
  using Body = typename D::Body;
  // The origin is kept as a 3D point in both dimensions, as the event delivers it.
  struct Turns {
    int count = 0;
    Ref<Body> lastBody;
    Vec3f lastOrigin{0.0f};
  };

  // The tally's own address is the subscription key and the handler captures it, so the object
  // must stay where it was built. The deleted copy operations, which also rule out implicit moves,
  // ensure that.
  TurnTally() {
    AlignToForceCompanion<D>::OnApplyAlignToForceEvent.Subscribe(
        this, [this](Field& field, Body& rigid, typename D::Collider&, Vec3f origin) {
          // The first turn of a field creates its entry with count 0, which the next line raises
          // to 1.
          Turns& t = turns_[Ref<Field>(field)];
          ++t.count;
          t.lastBody = Ref<Body>(rigid);
          t.lastOrigin = origin;
        });
  }
  // Without this, a turn raised after the tally is gone would call a handler that writes into a
  // destroyed map.
  ~TurnTally() { AlignToForceCompanion<D>::OnApplyAlignToForceEvent.Unsubscribe(this); }
  TurnTally(const TurnTally&) = delete;
  TurnTally& operator=(const TurnTally&) = delete;

  // Gives nullptr for a field that has turned nothing. The cast only serves to build the handle
  // used as key; the field is not changed. The pointer stays valid while the tally lives, because
  // entries are not erased and a rehash does not move them.
  const Turns* TurnsBy(const Field& field) const {
    const auto it = turns_.find(Ref<Field>(const_cast<Field&>(field)));
    return it != turns_.end() ? &it->second : nullptr;
  }

 private:
  std::unordered_map<Ref<Field>, Turns> turns_;
};

// The handle is tested first because a trigger may have no field, or one that has been destroyed.
template <class Field>
std::string FieldState(const Ref<Field>& field) {
  if (field == nullptr) return "no field";
  return fmt::format("{} {}, power {:.3f}", field->GetGameObject().Name(),
                     field->Enable() ? "on" : "off", field->ForcePower());
}

template <class D>
void NoGravity(const NoGravityCompanion<D>& c, std::FILE* out) {
  // Entries whose body is gone count in neither number. With three entries, one body destroyed and
  // one of the other two without gravity, the line says 2 affected, 1 without.
  int affected = 0;
  int without = 0;
  for (const auto& entry : c._vrellCollection().EffectedObjects()) {
    if (entry._rigidbody() == nullptr) continue;
    ++affected;
    // Asks for the body's state at the time of writing, so a body that has its gravity back counts
    // as affected only.
    without += D::WithoutGravity(*entry._rigidbody()) ? 1 : 0;
  }
  fmt::print(out, "  {}: no gravity for {:.3f} s, {} bodies affected, {} without gravity now\n",
             c.GetGameObject().Name(), c.TimeEffected(), affected, without);
}

// How far the last turned body's named axis is off the direction to its origin, in the space the
// companion turns in (2D: the plane); empty when there is no last body or no direction.
template <class D>
std::string LastTurn(const AlignToForceCompanion<D>& c, const typename TurnTally<D>::Turns& turns) {
  // The angle mixes two moments: the body's pose is read now, while the origin is the one from its
  // last turn. It shows how far the body is off at the time of writing.
  if (turns.lastBody == nullptr) return "";
  const Transform& body = turns.lastBody->GetTransform();
  Vec3f toward = turns.lastOrigin - body.Position();
  // A body at (0, 0, 5) with its origin at (3, 0, 0) is judged along (3, 0, 0), so depth does not
  // tilt the angle.
  if constexpr (D::kAxes == 2) toward.z = 0.0f;
  const float length = glm::length(toward);
  const Vec3f axis = AlignRules<D>::NamedAxis(c._alignDirection(), body);
  const float axisLength = glm::length(axis);
  // Both lengths are divisors below. A body standing on its origin has no direction, and the
  // caller then prints the line without this part.
  if (length <= 1e-5f || axisLength <= 1e-5f) return "";
  const float cosine = glm::dot(axis / axisLength, toward / length);
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
  // the clamp. An axis of (0, 1, 0) and a direction along (3, 3, 0) give a cosine of 0.707 and
  // print 45.0.
  const float degrees = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * orbitkit::kRadToDeg;
  return fmt::format(", last {} {:.1f} degrees off", turns.lastBody->GetGameObject().Name(),
                     degrees);
}

template <class D>
void Align(const AlignToForceCompanion<D>& c, const TurnTally<D>& tally, std::FILE* out) {
  const auto field = c.template GetComponent<typename D::Field>();
  // Turns are tallied per field, so companions that find the same field print the same count. One
  // without a field still gets a line, with 0 turns.
  const auto* turns = field != nullptr ? tally.TurnsBy(*field) : nullptr;
  fmt::print(out, "  {}: align to force {}, {} turns{}\n", c.GetGameObject().Name(),
             EnumName(c._alignDirection()), turns != nullptr ? turns->count : 0,
             turns != nullptr ? LastTurn(c, *turns) : "");
}

template <class D>
void Pulse(const PulseCompanion<D>& c, std::FILE* out) {
  const auto field = c.template GetComponent<typename D::Field>();
  // The sizes printed below are the field's, so a companion without one has nothing to show.
  if (field == nullptr) return;
  const auto& p = c._pulseProperties();
  if (D::IsBox(*field))
    fmt::print(out, "  {}: pulse, box {}\n", c.GetGameObject().Name(), Vector(field->BoxSize()));
  else
    fmt::print(out, "  {}: pulse {:.3f}..{:.3f}, size {:.3f} ({})\n", c.GetGameObject().Name(),
               p.MinSize(), p.MaxSize(), field->Size(),
               c.PulsePositive() ? "growing" : "shrinking");
}

template <class D>
void SizeByRay(const SizeByRaycastCompanion<D>& c, std::FILE* out) {
  const auto field = c.template GetComponent<typename D::Field>();
  if (field == nullptr) return;
  // A box field: its half extent along the ray, forward (z) in 3D, right (x) in 2D.
  const int alongRay = D::kAxes == 3 ? 2 : 0;
  // A 3D box with BoxSize (2, 3, 4) prints 4.000, and a 2D box whose x is 2 prints 2.000.
  const float size = D::IsBox(*field) ? field->BoxSize()[alongRay] : field->Size();
  fmt::print(out, "  {}: size by ray, size {:.3f}, hit {}\n", c.GetGameObject().Name(), size,
             Vector(c.HitPoint()));
}

// The companions of one dimension, under `heading`.
template <class D>
void WriteCompanions(const Scene& scene, const TurnTally<D>& tally, std::string_view heading,
                     std::FILE* out) {
  const auto noGravity = scene.FindObjectsOfType<NoGravityCompanion<D>>(true);
  const auto align = scene.FindObjectsOfType<AlignToForceCompanion<D>>(true);
  const auto pulse = scene.FindObjectsOfType<PulseCompanion<D>>(true);
  const auto sizeByRay = scene.FindObjectsOfType<SizeByRaycastCompanion<D>>(true);
  const auto enable = scene.FindObjectsOfType<EnableTriggerCompanion<D>>(true);
  const auto hover = scene.FindObjectsOfType<HoverTriggerCompanion<D>>(true);
  // All six lists are gathered before printing because the heading carries their total: two pulses
  // and one hover trigger give 3.
  const std::size_t count = noGravity.size() + align.size() + pulse.size() + sizeByRay.size() +
                            enable.size() + hover.size();
  if (count == 0) return;
  fmt::print(out, "{}: {}\n", heading, count);
  for (const auto& c : noGravity)
    NoGravity(*c, out);
  for (const auto& c : align)
    Align(*c, tally, out);
  for (const auto& c : pulse)
    Pulse(*c, out);
  for (const auto& c : sizeByRay)
    SizeByRay(*c, out);
  for (const auto& c : enable)
    fmt::print(out, "  {}: enable trigger, {}\n", c->GetGameObject().Name(),
               FieldState(c->Vrell()));
  for (const auto& c : hover)
    fmt::print(out, "  {}: hover trigger, {}\n", c->GetGameObject().Name(), FieldState(c->Vrell()));
}

// The companions' section: the tallies live as long as the run.
class CompanionSection final : public orbitkit::SummarySection {
 public:
  void Write(const Scene& scene, std::FILE* out) override {
    WriteCompanions(scene, tally3D_, "gravity companions", out);
    WriteCompanions(scene, tally2D_, "gravity companions (2D)", out);
  }

 private:
  // Both tallies subscribe when the section is built and unsubscribe when it is destroyed, so
  // turns outside that span are not counted.
  TurnTally<Gravity3D> tally3D_;
  TurnTally<Gravity2D> tally2D_;
};

// One line per field: its switch, shape, power and how much its last step found (`overlap`: its
// shape fills the collider list).
template <class Field, class Shape>
void WriteField(std::FILE* out, const Field& f, Shape shape, bool overlap) {
  // A step fills just one of the two lists, depending on the shape; `overlap` picks the count that
  // belongs to it.
  fmt::print(out, "  {}: {} {}, power {:.3f}, {} found by the last step\n",
             f.GetGameObject().Name(), f.Enable() ? "on" : "off", EnumName(shape), f.ForcePower(),
             overlap ? f.ColliderListCount() : f.RaycastHitListCount());
}

}  // namespace

void WriteFieldSummary(const Scene& scene, std::FILE* out) {
  const auto fields = scene.FindObjectsOfType<Vrell>(true);
  if (!fields.empty()) fmt::print(out, "gravity fields: {}\n", fields.size());
  for (const Ref<Vrell>& f : fields) {
    using Shape = Vrell::Shape;
    // In 3D the box is an overlap like the sphere, so both report the collider count; the
    // remaining shapes report hits. The 2D loop below differs here.
    const Shape shape = f->_shape();
    WriteField(out, *f, shape, shape == Shape::Sphere || shape == Shape::Box);
  }
  const auto fields2d = scene.FindObjectsOfType<Vrell2D>(true);
  if (!fields2d.empty()) fmt::print(out, "gravity fields (2D): {}\n", fields2d.size());
  for (const Ref<Vrell2D>& f : fields2d) {
    // Only the circle counts colliders; the ray and the box count hits.
    WriteField(out, *f, f->_shape2D(), f->_shape2D() == Vrell2D::Shape2D::Sphere);
  }
}

// Each call gives the caller a new section with empty tallies. It has to be made before the run
// starts for the counts to cover the whole run.
std::unique_ptr<orbitkit::SummarySection> MakeCompanionSummary() {
  return std::make_unique<CompanionSection>();
}

}  // namespace Vrellmoor

/*
 * Prints a text summary of the gravity companion components in a scene, one group per companion
 * type. Most figures are read from the components at the time of printing, but turns made by
 * align-to-force are events, so CompanionTally has to exist while they happen to count them.
 * SummarizeCompanions then combines that tally with the current state of the scene.
 */
#include "player/companion_summary.hpp"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "gravity/vrell_align_to_force.hpp"
#include "gravity/vrell_enable_trigger.hpp"
#include "gravity/vrell_hover_trigger.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "gravity/vrell_pulse.hpp"
#include "gravity/vrell_size_by_raycast.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::player {

using namespace Vrellmoor;

namespace {

std::string Vector(const Vec3f& v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

template <class E>
std::string EnumName(E value) {
  // A value without a registered name is printed as a question mark instead of dereferencing null.
  const std::string* name = EnumInfoOf<E>().NameOf(static_cast<std::int32_t>(value));
  return name != nullptr ? *name : "?";
}

// The named axis of an align-to-force companion on `body`.
Vec3f NamedAxis(Vrell_AlignToForce::AlignDirection direction, const Transform& body) {
  using D = Vrell_AlignToForce::AlignDirection;
  switch (direction) {
    case D::Up:
      return body.Up();
    case D::Down:
      return -body.Up();
    case D::Left:
      return -body.Right();
    case D::Right:
      return body.Right();
    case D::Forward:
      return body.Forward();
    case D::Backward:
      return -body.Forward();
  }
  // Reached only for a value outside the named directions; the zero axis gives a cosine of 0 and
  // so shows as 90 degrees.
  return Vec3f(0.0f);
}

std::string FieldState(const Ref<Vrell>& field) {
  // A trigger may have no field assigned, and the line below reads its object, state and power.
  if (field == nullptr) return "no field";
  return fmt::format("{} {}, power {:.3f}", field->GetGameObject().Name(),
                     field->Enable() ? "on" : "off", field->ForcePower());
}

void NoGravity(const Vrell_NoGravity& c, std::FILE* out) {
  int affected = 0;
  int without = 0;
  for (const auto& entry : c._vrellCollection().EffectedObjects()) {
    // Entries without a rigidbody count in neither figure, so the second number never exceeds the
    // first.
    if (entry._rigidbody() == nullptr) continue;
    ++affected;
    without += entry._rigidbody()->UseGravity() ? 0 : 1;
  }
  fmt::print(out, "  {}: no gravity for {:.3f} s, {} bodies affected, {} without gravity now\n",
             c.GetGameObject().Name(), c.TimeEffected(), affected, without);
}

// Reports how often the field on the same object turned a body, and how far the last one is from
// pointing at its force origin. The angle part is left out when no turn was tallied, the body
// reference is null, or the body sits at the origin.
void Align(const Vrell_AlignToForce& c, const CompanionTally& tally, std::FILE* out) {
  const Ref<Vrell> field = c.GetComponent<Vrell>();
  const CompanionTally::Turns* turns = field != nullptr ? tally.TurnsBy(*field) : nullptr;
  std::string last;
  if (turns != nullptr && turns->lastBody != nullptr) {
    const Transform& body = turns->lastBody->GetTransform();
    // The origin is the one recorded at the last turn, but the position is the body's present one,
    // so the angle also reflects movement since then.
    const Vec3f toward = turns->lastOrigin - body.Position();
    const float length = glm::length(toward);
    // Guards the division by length below, as a body practically at the origin has no direction
    // towards it.
    if (length > 1e-5f) {
      const float cosine = glm::dot(NamedAxis(c._alignDirection(), body), toward / length);
      // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the limits.
      // For an Up axis of (0, 1, 0) and an offset of (2, 2, 0), the cosine is about 0.707 and the
      // result 45.0 degrees.
      const float degrees = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * kRadToDeg;
      last = fmt::format(", last {} {:.1f} degrees off", turns->lastBody->GetGameObject().Name(),
                         degrees);
    }
  }
  fmt::print(out, "  {}: align to force {}, {} turns{}\n", c.GetGameObject().Name(),
             EnumName(c._alignDirection()), turns != nullptr ? turns->count : 0, last);
}

void Pulse(const Vrell_Pulse& c, std::FILE* out) {
  const Ref<Vrell> field = c.GetComponent<Vrell>();
  if (field == nullptr) return;
  const auto& p = c._pulseProperties();
  // A box field shows its three box dimensions; other shapes show the pulse limits, the current
  // size and the direction of change.
  if (field->_shape() == Vrell::Shape::Box)
    fmt::print(out, "  {}: pulse, box {}\n", c.GetGameObject().Name(), Vector(field->BoxSize()));
  else
    fmt::print(out, "  {}: pulse {:.3f}..{:.3f}, size {:.3f} ({})\n", c.GetGameObject().Name(),
               p.MinSize(), p.MaxSize(), field->Size(),
               c.PulsePositive() ? "growing" : "shrinking");
}

void SizeByRay(const Vrell_SizeByRaycast& c, std::FILE* out) {
  const Ref<Vrell> field = c.GetComponent<Vrell>();
  if (field == nullptr) return;
  fmt::print(out, "  {}: size by ray, size {:.3f}, hit {}\n", c.GetGameObject().Name(),
             field->_shape() == Vrell::Shape::Box ? field->BoxSize().z : field->Size(),
             Vector(c.HitPoint()));
}

}  // namespace

CompanionTally::CompanionTally() {
  // The event is shared by all align-to-force components, so one subscription covers every field.
  // The handler captures this, and this is also the key under which the destructor removes it.
  Vrell_AlignToForce::OnApplyAlignToForceEvent.Subscribe(
      this, [this](Vrell& field, Rigidbody& rigid, Collider&, Vec3f origin) {
        // The first turn by a field creates its entry; later ones raise the count and overwrite
        // the last body and origin.
        Turns& t = turns_[Ref<Vrell>(field)];
        ++t.count;
        t.lastBody = Ref<Rigidbody>(rigid);
        t.lastOrigin = origin;
      });
}

CompanionTally::~CompanionTally() {
  // Without this the event would go on calling a handler that holds a pointer to a destroyed
  // tally.
  Vrell_AlignToForce::OnApplyAlignToForceEvent.Unsubscribe(this);
}

const CompanionTally::Turns* CompanionTally::TurnsBy(const Vrell& field) const {
  // The cast only serves to build the Ref used as lookup key; the field is not modified. Using
  // find instead of indexing avoids adding an entry for a field that never turned anything.
  const auto it = turns_.find(Ref<Vrell>(const_cast<Vrell&>(field)));
  return it != turns_.end() ? &it->second : nullptr;
}

void SummarizeCompanions(const Scene& scene, const CompanionTally& tally, std::FILE* out) {
  const auto noGravity = scene.FindObjectsOfType<Vrell_NoGravity>(true);
  const auto align = scene.FindObjectsOfType<Vrell_AlignToForce>(true);
  const auto pulse = scene.FindObjectsOfType<Vrell_Pulse>(true);
  const auto sizeByRay = scene.FindObjectsOfType<Vrell_SizeByRaycast>(true);
  const auto enable = scene.FindObjectsOfType<Vrell_EnableTrigger>(true);
  const auto hover = scene.FindObjectsOfType<Vrell_HoverTrigger>(true);
  // This counts components, not printed lines: a pulse or size-by-ray companion with no field on
  // its object is included here but prints nothing.
  const std::size_t count = noGravity.size() + align.size() + pulse.size() + sizeByRay.size() +
                            enable.size() + hover.size();
  // A scene without companions gets no heading either, so its output is unchanged.
  if (count == 0) return;
  fmt::print(out, "gravity companions: {}\n", count);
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

}  // namespace orbitkit::player

// The gravity system's sections of the run summary.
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
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

namespace Vrellmoor {

using orbitkit::EnumInfoOf;
using orbitkit::kRadToDeg;
using orbitkit::Rigidbody;
using orbitkit::Rigidbody2D;
using orbitkit::Scene;
using orbitkit::Transform;
using orbitkit::Vec2f;
using orbitkit::Vec3f;

namespace {

// Counts the turns of every align-to-force companion (3D and 2D) while it exists, per field,
// and keeps the last body each field's companion turned and the origin it turned it toward.
class CompanionTally {
 public:
  template <class Body>
  struct TurnsOf {
    int count = 0;
    Ref<Body> lastBody;
    Vec3f lastOrigin{0.0f};
  };
  using Turns = TurnsOf<Rigidbody>;
  using Turns2D = TurnsOf<Rigidbody2D>;

  CompanionTally();
  ~CompanionTally();
  CompanionTally(const CompanionTally&) = delete;
  CompanionTally& operator=(const CompanionTally&) = delete;

  const Turns* TurnsBy(const Vrell& field) const;
  const Turns2D* TurnsBy(const Vrell2D& field) const;

 private:
  std::unordered_map<Ref<Vrell>, Turns> turns_;
  std::unordered_map<Ref<Vrell2D>, Turns2D> turns2D_;
};

std::string Vector(const Vec3f& v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}
std::string Vector(const Vec2f& v) {
  return fmt::format("({:.3f}, {:.3f})", v.x, v.y);
}

// The box half extent along the ray companions' ray: forward (z) in 3D, right (x) in 2D.
float AlongRay(const Vec3f& box) {
  return box.z;
}
float AlongRay(const Vec2f& box) {
  return box.x;
}

bool WithoutGravity(const Rigidbody& body) {
  return !body.UseGravity();
}
bool WithoutGravity(const Rigidbody2D& body) {
  return body.GravityScale() == 0.0f;
}

template <class E>
std::string EnumName(E value) {
  const std::string* name = EnumInfoOf<E>().NameOf(static_cast<std::int32_t>(value));
  return name != nullptr ? *name : "?";
}

// The named axis of an align-to-force companion on `body`, and the direction from the body to
// `origin`, in the space the companion turns in (2D: the plane).
Vec3f NamedAxis(AlignKind3D::AlignDirection direction, const Transform& body) {
  using D = AlignKind3D::AlignDirection;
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
  return Vec3f(0.0f);
}
Vec3f NamedAxis(AlignKind2D::AlignDirection direction, const Transform& body) {
  using D = AlignKind2D::AlignDirection;
  Vec3f axis(0.0f);
  switch (direction) {
    case D::Up:
      axis = body.Up();
      break;
    case D::Down:
      axis = -body.Up();
      break;
    case D::Left:
      axis = -body.Right();
      break;
    case D::Right:
      axis = body.Right();
      break;
  }
  return {axis.x, axis.y, 0.0f};
}
Vec3f Toward(const Rigidbody&, const Transform& body, const Vec3f& origin) {
  return origin - body.Position();
}
Vec3f Toward(const Rigidbody2D&, const Transform& body, const Vec3f& origin) {
  const Vec3f d = origin - body.Position();
  return {d.x, d.y, 0.0f};
}

template <class Field>
std::string FieldState(const Ref<Field>& field) {
  if (field == nullptr) return "no field";
  return fmt::format("{} {}, power {:.3f}", field->GetGameObject().Name(),
                     field->Enable() ? "on" : "off", field->ForcePower());
}

template <class C>
void NoGravity(const C& c, std::FILE* out) {
  int affected = 0;
  int without = 0;
  for (const auto& entry : c._vrellCollection().EffectedObjects()) {
    if (entry._rigidbody() == nullptr) continue;
    ++affected;
    without += WithoutGravity(*entry._rigidbody()) ? 1 : 0;
  }
  fmt::print(out, "  {}: no gravity for {:.3f} s, {} bodies affected, {} without gravity now\n",
             c.GetGameObject().Name(), c.TimeEffected(), affected, without);
}

template <class C>
void Align(const C& c, const CompanionTally& tally, std::FILE* out) {
  const auto field = c.template GetComponent<typename C::FieldType>();
  const auto* turns = field != nullptr ? tally.TurnsBy(*field) : nullptr;
  std::string last;
  if (turns != nullptr && turns->lastBody != nullptr) {
    const Transform& body = turns->lastBody->GetTransform();
    const Vec3f toward = Toward(*turns->lastBody, body, turns->lastOrigin);
    const float length = glm::length(toward);
    const Vec3f axis = NamedAxis(c._alignDirection(), body);
    const float axisLength = glm::length(axis);
    if (length > 1e-5f && axisLength > 1e-5f) {
      const float cosine = glm::dot(axis / axisLength, toward / length);
      const float degrees = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * kRadToDeg;
      last = fmt::format(", last {} {:.1f} degrees off", turns->lastBody->GetGameObject().Name(),
                         degrees);
    }
  }
  fmt::print(out, "  {}: align to force {}, {} turns{}\n", c.GetGameObject().Name(),
             EnumName(c._alignDirection()), turns != nullptr ? turns->count : 0, last);
}

template <class C, class Kind>
void Pulse(const C& c, std::FILE* out) {
  const auto field = c.template GetComponent<typename C::FieldType>();
  if (field == nullptr) return;
  const auto& p = c._pulseProperties();
  if (Kind::IsBox(*field))
    fmt::print(out, "  {}: pulse, box {}\n", c.GetGameObject().Name(), Vector(field->BoxSize()));
  else
    fmt::print(out, "  {}: pulse {:.3f}..{:.3f}, size {:.3f} ({})\n", c.GetGameObject().Name(),
               p.MinSize(), p.MaxSize(), field->Size(),
               c.PulsePositive() ? "growing" : "shrinking");
}

template <class C, class Kind>
void SizeByRay(const C& c, std::FILE* out) {
  const auto field = c.template GetComponent<typename C::FieldType>();
  if (field == nullptr) return;
  fmt::print(out, "  {}: size by ray, size {:.3f}, hit {}\n", c.GetGameObject().Name(),
             Kind::IsBox(*field) ? AlongRay(field->BoxSize()) : field->Size(),
             Vector(c.HitPoint()));
}

// The companions of one field class, under `heading`.
template <class Kind, class AlignKind>
void SummarizeKind(const Scene& scene, const CompanionTally& tally, std::string_view heading,
                   std::FILE* out) {
  const auto noGravity = scene.FindObjectsOfType<NoGravityCompanion<Kind>>(true);
  const auto align = scene.FindObjectsOfType<AlignToForceCompanion<AlignKind>>(true);
  const auto pulse = scene.FindObjectsOfType<PulseCompanion<Kind>>(true);
  const auto sizeByRay = scene.FindObjectsOfType<SizeByRaycastCompanion<Kind>>(true);
  const auto enable = scene.FindObjectsOfType<EnableTriggerCompanion<Kind>>(true);
  const auto hover = scene.FindObjectsOfType<HoverTriggerCompanion<Kind>>(true);
  const std::size_t count = noGravity.size() + align.size() + pulse.size() + sizeByRay.size() +
                            enable.size() + hover.size();
  if (count == 0) return;
  fmt::print(out, "{}: {}\n", heading, count);
  for (const auto& c : noGravity)
    NoGravity(*c, out);
  for (const auto& c : align)
    Align(*c, tally, out);
  for (const auto& c : pulse)
    Pulse<PulseCompanion<Kind>, Kind>(*c, out);
  for (const auto& c : sizeByRay)
    SizeByRay<SizeByRaycastCompanion<Kind>, Kind>(*c, out);
  for (const auto& c : enable)
    fmt::print(out, "  {}: enable trigger, {}\n", c->GetGameObject().Name(),
               FieldState(c->Vrell()));
  for (const auto& c : hover)
    fmt::print(out, "  {}: hover trigger, {}\n", c->GetGameObject().Name(), FieldState(c->Vrell()));
}

template <class Map, class Field, class Body>
void Count(Map& turns, Field& field, Body& rigid, Vec3f origin) {
  auto& t = turns[Ref<Field>(field)];
  ++t.count;
  t.lastBody = Ref<Body>(rigid);
  t.lastOrigin = origin;
}

}  // namespace

CompanionTally::CompanionTally() {
  Vrell_AlignToForce::OnApplyAlignToForceEvent.Subscribe(
      this, [this](Vrell& field, Rigidbody& rigid, Collider&, Vec3f origin) {
        Count(turns_, field, rigid, origin);
      });
  Vrell_AlignToForce2D::OnApplyAlignToForceEvent.Subscribe(
      this, [this](Vrell2D& field, Rigidbody2D& rigid, Collider2D&, Vec3f origin) {
        Count(turns2D_, field, rigid, origin);
      });
}

CompanionTally::~CompanionTally() {
  Vrell_AlignToForce::OnApplyAlignToForceEvent.Unsubscribe(this);
  Vrell_AlignToForce2D::OnApplyAlignToForceEvent.Unsubscribe(this);
}

const CompanionTally::Turns* CompanionTally::TurnsBy(const Vrell& field) const {
  const auto it = turns_.find(Ref<Vrell>(const_cast<Vrell&>(field)));
  return it != turns_.end() ? &it->second : nullptr;
}

const CompanionTally::Turns2D* CompanionTally::TurnsBy(const Vrell2D& field) const {
  const auto it = turns2D_.find(Ref<Vrell2D>(const_cast<Vrell2D&>(field)));
  return it != turns2D_.end() ? &it->second : nullptr;
}

namespace {

// The companions' section: the tally lives as long as the run.
class CompanionSection final : public orbitkit::SummarySection {
 public:
  void Write(const Scene& scene, std::FILE* out) override {
    SummarizeKind<CompanionKind3D, AlignKind3D>(scene, tally_, "gravity companions", out);
    SummarizeKind<CompanionKind2D, AlignKind2D>(scene, tally_, "gravity companions (2D)", out);
  }

 private:
  CompanionTally tally_;
};

// One line per field: its switch, shape, power and how much its last step found.
template <class Field, class Shape>
void PrintField(std::FILE* out, const Field& f, Shape shape, std::int32_t found) {
  fmt::print(out, "  {}: {} {}, power {:.3f}, {} found by the last step\n",
             f.GetGameObject().Name(), f.Enable() ? "on" : "off", EnumName(shape), f.ForcePower(),
             found);
}

}  // namespace

void WriteFieldSummary(const Scene& scene, std::FILE* out) {
  const auto fields = scene.FindObjectsOfType<Vrell>(true);
  if (!fields.empty()) fmt::print(out, "gravity fields: {}\n", fields.size());
  for (const Ref<Vrell>& f : fields) {
    using Shape = Vrell::Shape;
    const Shape shape = f->_shape();
    const bool overlap = shape == Shape::Sphere || shape == Shape::Box;
    PrintField(out, *f, shape, overlap ? f->ColliderListCount() : f->RaycastHitListCount());
  }
  const auto fields2d = scene.FindObjectsOfType<Vrell2D>(true);
  if (!fields2d.empty()) fmt::print(out, "gravity fields (2D): {}\n", fields2d.size());
  for (const Ref<Vrell2D>& f : fields2d) {
    using Shape = Vrell2D::Shape2D;
    const Shape shape = f->_shape2D();
    // Only the circle counts colliders; the ray and the box count hits.
    PrintField(out, *f, shape,
               shape == Shape::Sphere ? f->ColliderListCount() : f->RaycastHitListCount());
  }
}

std::unique_ptr<orbitkit::SummarySection> MakeCompanionSummary() {
  return std::make_unique<CompanionSection>();
}

}  // namespace Vrellmoor

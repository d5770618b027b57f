#pragma once
// FieldCore<D>: what the 3D gravity field `Vrell` and its 2D twin `Vrell2D` share rule for rule,
// written once over their dimension D (gravity_dims.hpp): the settings both have with their
// accessors, the records, the run-time state, the moments, the per-body marks of the step,
// filling a results array in either query form, judging the results in order, the line display's
// upkeep and colours, and the pieces of the force laws that do not depend on the dimension.
//
// Each field derives from it and adds its shapes and their queries, its force laws and their
// origin, its spokes and its own settings. The core reaches the field only through the field's
// public step operations: CalculateAndEstimateForce (physics step), ApplyForce (per judged body)
// and DrawGravityForceLineRenderer (late frame).
//
// Moments (the fields' headers say what each does in their own terms):
//   wake          with `memoryProperties.nonAllocPhysics`, makes the two query buffers (a switch
//                 turned on after wake gets them at the first step that uses them);
//   physics step  while `enable`: the field's CalculateAndEstimateForce;
//   frame         keeps the line-display child in line with `enable` and the display switch;
//   late frame    while `enable`: the transform record's overrides, then the line redraw.
//
// Settings are protected and reached through accessor pairs that only read or write them; the
// run-time fields are public for companions and tools to read, and only the field writes them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "gravity/field_records.hpp"
#include "gravity/gravity_dims.hpp"
#include "gravity/line_display.hpp"
#include "gravity/target_filter.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref_map.hpp"
#include "platform/scene/static_event.hpp"
#include "platform/scene/time.hpp"
#include "platform/scene/value.hpp"

namespace Vrellmoor {

// Whether a results array exists yet (made at wake, on first buffer-filling use, or by an
// allocating query; a missing array is not the same as an empty buffer), and how many of its
// leading entries a query has written since it was made: the rest are still empty, so the clean
// need not visit them.
struct ResultsState {
  bool exists = false;
  std::size_t filled = 0;
};

template <class D>
class FieldCore : public orbitkit::Behaviour {
 public:
  using Field = typename D::Field;
  using BodyType = typename D::Body;
  using ColliderType = typename D::Collider;
  using RayHit = typename D::RayHit;
  using Vec = typename D::Vec;

  using ForcePosition = Vrellmoor::ForcePosition;
  using TransformProperties = Vrellmoor::TransformProperties;
  using ForcePositionProperties = ForcePositionRecord<D>;
  using FilterProperties = TargetFilter<D>;
  using EventProperties = Vrellmoor::EventProperties;
  using DrawGravityProperties = Vrellmoor::DrawGravityProperties;
  using MemoryProperties = Vrellmoor::MemoryProperties;

  // Raised after each body a field pushed: (the field, the body, the collider it was found by).
  using ApplyVrellEvent = void(Field& vrell, BodyType& rigid, ColliderType& coll);
  // One handler list per field class, shared by all its fields: a 3D handler hears no 2D field.
  static inline orbitkit::StaticEvent<Field&, BodyType&, ColliderType&> OnApplyVrellEvent;
  // The name of every line-display child object.
  static constexpr std::string_view VrelmoorLineName = "Vrelmoor_LineDisplay";
  // The message sent to each pushed body's object, with the field as its argument (a receiver
  // that takes the other dimension's field is skipped by the message layer).
  static constexpr std::string_view kApplyMessage = "OnApplyVrell";

  // --- Settings ------------------------------------------------------------------------------
  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  bool CounterGravity() const { return counterGravity; }
  void CounterGravity(bool value) { counterGravity = value; }
  float CounterGravityMultiplier() const { return counterGravityMultiplier; }
  void CounterGravityMultiplier(float value) { counterGravityMultiplier = value; }
  bool LerpVelocity() const { return lerpVelocity; }
  void LerpVelocity(bool value) { lerpVelocity = value; }
  // Sphere (2D: circle) radius; length of the ray and of the 3D capsule cast; radius of the 3D
  // explosion law.
  float Size() const { return size; }
  void Size(float value) { size = value; }
  // Half extents of the box along the field's right and up axes (and, in 3D, forward).
  Vec BoxSize() const { return boxSize; }
  void BoxSize(Vec value) { boxSize = value; }
  float ForcePower() const { return forcePower; }
  void ForcePower(float value) { forcePower = value; }
  float VelocityDamping() const { return velocityDamping; }
  void VelocityDamping(float value) { velocityDamping = value; }
  float AngularVelocityDamping() const { return angularVelocityDamping; }
  void AngularVelocityDamping(float value) { angularVelocityDamping = value; }

  TransformProperties& _transformProperties() { return transformProperties; }
  const TransformProperties& _transformProperties() const { return transformProperties; }
  void _transformProperties(TransformProperties value) { transformProperties = std::move(value); }
  ForcePositionProperties& _forcePositionProperties() { return forcePositionProperties; }
  const ForcePositionProperties& _forcePositionProperties() const {
    return forcePositionProperties;
  }
  void _forcePositionProperties(ForcePositionProperties value) {
    forcePositionProperties = std::move(value);
  }
  FilterProperties& _filterProperties() { return filterProperties; }
  const FilterProperties& _filterProperties() const { return filterProperties; }
  void _filterProperties(FilterProperties value) { filterProperties = std::move(value); }
  EventProperties& _eventProperties() { return eventProperties; }
  const EventProperties& _eventProperties() const { return eventProperties; }
  void _eventProperties(EventProperties value) { eventProperties = value; }
  DrawGravityProperties& _drawGravityProperties() { return drawGravityProperties; }
  const DrawGravityProperties& _drawGravityProperties() const { return drawGravityProperties; }
  void _drawGravityProperties(DrawGravityProperties value) { drawGravityProperties = value; }
  MemoryProperties& _memoryProperties() { return memoryProperties; }
  const MemoryProperties& _memoryProperties() const { return memoryProperties; }
  void _memoryProperties(MemoryProperties value) { memoryProperties = value; }

  // Read-outs: how many results the last query into the collider list, and the last query into
  // the hit list, returned (which shapes fill which list: the field's header). Each keeps its
  // value while the other list's shapes are in use.
  std::int32_t ColliderListCount() const { return colliderListCount; }
  std::int32_t RaycastHitListCount() const { return raycastHitListCount; }

  // --- Run-time state (not stored) -------------------------------------------------------
  bool isSelected = false;                           // editor selection; nothing here sets it
  orbitkit::Ref<orbitkit::GameObject> vrelmoorLine;  // the line-display child, while it is on
  // Results of the overlap queries: the buffer (buffer-filling form) or the last array an
  // allocating query returned. Entries beyond the count are older results.
  std::vector<orbitkit::Ref<ColliderType>> colliderList;
  // Results of the cast queries, likewise.
  std::vector<RayHit> raycastHitList;
  // Bodies already judged in the current step (true), made by the first step: a hash map keyed
  // by body identity (a flat one, for the per-hit lookups). Entries are never removed; the clean
  // at the start of each step sets them back to false.
  std::optional<orbitkit::RefMap<BodyType, bool>> rigidbodyCollection;
  orbitkit::RgbaColor DebugGravityLineColorA;  // gizmo line colour
  orbitkit::RgbaColor DebugGravityLineColorB;  // gizmo fill colour

  // --- The marks -------------------------------------------------------------------------
  // Sets back to false the mark of every body attached to a collider in either results array,
  // over each array's whole length (entries no query has written since the array was made are
  // empty and are not visited).
  void RigidbodieCollectionClean() {
    if (!rigidbodyCollection) rigidbodyCollection.emplace();
    auto& marks = *rigidbodyCollection;
    if (marks.empty()) return;
    // Nothing outside the field runs during the clean: the revision and generation hold.
    WalkState now;
    now.revision = orbitkit::StructureRevision();
    now.generation = marks.Generation();
    const std::size_t colliders = std::min(colliderListState_.filled, colliderList.size());
    Remember(colliderMemo_, colliders);
    for (std::size_t i = 0; i < colliders; ++i)
      Reset(colliderList[i], colliderMemo_[i], now);
    const std::size_t hits = std::min(raycastHitListState_.filled, raycastHitList.size());
    Remember(hitMemo_, hits);
    for (std::size_t i = 0; i < hits; ++i)
      Reset(raycastHitList[i].collider, hitMemo_[i], now);
  }
  // False when `rigid` was already judged in this step.
  bool RigidbodieCollectionValidate(BodyType& rigid) const {
    if (!rigidbodyCollection) return true;
    const bool* mark = rigidbodyCollection->find_value(orbitkit::Ref<BodyType>(rigid));
    return mark == nullptr || !*mark;
  }
  // Marks `rigid` as judged in this step.
  void RigidbodieCollectionUpdate(BodyType& rigid) { MarkJudged(orbitkit::Ref<BodyType>(rigid)); }

  // `a` moved toward `b` by `x`; `a` itself when the two are within 1e-5 of each other.
  static Vec3f GetVectorHeightOffset(Vec3f a, Vec3f b, float x) {
    const Vec3f d = b - a;
    const float length = glm::length(d);
    if (length > kZeroLength) return a + (d / length) * x;
    return a;
  }

  // Sets the two gizmo colours by the sign of `forcePower`.
  void SetupDebugColors() {
    const FieldColors colors = FieldColorsFor(enable, forcePower);
    DebugGravityLineColorA = colors.gizmoA;
    DebugGravityLineColorB = colors.gizmoB;
  }

  void OnWake() override {
    if (memoryProperties.NonAllocPhysics()) MakeMissingBuffers();
  }
  void OnFrame() override {
    Vrellmoor::KeepLineDisplay(*this, enable && drawGravityProperties.DrawGravityForce(),
                               VrelmoorLineName, vrelmoorLine);
  }
  void OnLateFrame() override {
    if (!enable) return;
    transformProperties.ValidateTransform(GetTransform());
    if (drawGravityProperties.DrawGravityForce() && vrelmoorLine != nullptr)
      Self().DrawGravityForceLineRenderer();
  }
  void OnPhysicsStep() override {
    if (enable) Self().CalculateAndEstimateForce();
  }

 protected:
  // Below this length a direction counts as zero (the 32-bit float nearest 0.00001).
  static constexpr float kZeroLength = 1e-5f;

  // --- Pieces of the step ------------------------------------------------------------------
  // Step 1 and the buffers: cleans the marks and, for the buffer-filling form, makes the buffers
  // that are missing (a switch turned on after wake finds none). True for that form.
  bool BeginStep() {
    RigidbodieCollectionClean();
    const bool nonAlloc = memoryProperties.NonAllocPhysics();
    if (nonAlloc) MakeMissingBuffers();
    return nonAlloc;
  }
  // Steps 2 to 4 for a shape whose query fills the collider list, or the hit list: sets the
  // list's count to 0, runs the buffer-filling form `fill(buffer)` (which returns the count) or
  // the allocating form `allocate()` (which returns a new list), then judges the results.
  template <class Fill, class Allocate>
  void GatherColliders(bool nonAlloc, Fill&& fill, Allocate&& allocate) {
    Gather(colliderList, colliderListState_, colliderListCount, nonAlloc, fill, allocate);
    JudgeResults(colliderList, colliderListCount, colliderMemo_);
  }
  template <class Fill, class Allocate>
  void GatherHits(bool nonAlloc, Fill&& fill, Allocate&& allocate) {
    Gather(raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc, fill, allocate);
    JudgeResults(raycastHitList, raycastHitListCount, hitMemo_);
  }

  // The display's renderer, restyled for a redraw (width, corners, material, the colour of the
  // power's sign); nullptr when the display object is gone or has lost its renderer.
  orbitkit::LineRenderer* RestyledLine() {
    return RestyleLineDisplay(vrelmoorLine, drawGravityProperties, enable, forcePower);
  }

  // --- Pieces of the laws --------------------------------------------------------------------
  // Applies the field's law of force type `type` (its own enumeration: the twins name their
  // laws alike, and only the 3D field has the explosion law) with `origin` as the force origin;
  // false, and nothing applied, for a type that names no law.
  template <class Type>
  bool ApplyLaw(Type type, BodyType& rigid, Vec3f origin, orbitkit::Transform& trans) {
    Field& f = Self();
    switch (type) {
      case Type::ForceAtPosition:
        f.ApplyVrellForceAtPosition(rigid, origin, trans);
        return true;
      case Type::Force:
        f.ApplyVrellForce(rigid, origin, trans);
        return true;
      case Type::Torque:
        f.ApplyVrellTorque(rigid, origin, trans);
        return true;
      case Type::GravitationalAttraction:
        f.ApplyVrellGravitationalAttraction(rigid, origin, trans);
        return true;
      case Type::Velocity:
        f.ApplyVrellVelocity(rigid, origin, trans);
        return true;
      case Type::AngularVelocity:
        f.ApplyVrellAngularVelocity(rigid, origin, trans);
        return true;
      default:
        if constexpr (requires { Type::ExplosionForce; }) {
          if (type == Type::ExplosionForce) {
            f.ApplyVrellExplosionForce(rigid, origin, trans);
            return true;
          }
        }
        return false;
    }
  }
  static Vec3f InfinitePoint() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, inf};
  }
  static bool IsFinite(const Vec3f& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
  // `v` less the damping term kv·v. A damping of 0 (the default) subtracts nothing, so neither
  // the velocity is read nor anything subtracted: the step saves a call per body.
  Vec Damped(const Vec& v, const BodyType& rigid) const {
    return velocityDamping != 0.0f ? v - velocityDamping * rigid.Velocity() : v;
  }
  // `current` moved toward `target` by the step's delta, clamped to 0..1 (lerpVelocity).
  template <class V>
  static V TowardByStep(const V& current, const V& target) {
    const float t = orbitkit::Clamp01(orbitkit::Time::Get().DeltaTime());
    return current + (target - current) * t;
  }
  // Over the usable entries of `list` (existing, own object active, collider enabled), the
  // point `pointOf(entry)` nearest to `from`; the earlier entry wins a tie; the infinite point
  // when none is usable.
  template <class PointOf>
  static Vec3f NearestOf(const std::vector<orbitkit::Ref<ColliderType>>& list, const Vec3f& from,
                         PointOf&& pointOf) {
    Vec3f best = InfinitePoint();
    for (const orbitkit::Ref<ColliderType>& entry : list) {
      const ColliderType* c = entry.Get();
      if (c == nullptr || !c->GetGameObject().ActiveSelf() || !c->Enabled()) continue;
      const Vec3f candidate = pointOf(entry);
      if (glm::length(from - best) > glm::length(from - candidate)) best = candidate;
    }
    return best;
  }
  // `candidate` when it is nearer to `from` than the infinite point, else the infinite point (a
  // point no measure could place).
  static Vec3f UnlessUnplaced(const Vec3f& from, const Vec3f& candidate) {
    return glm::length(from - InfinitePoint()) > glm::length(from - candidate) ? candidate
                                                                               : InfinitePoint();
  }

  // --- Settings both fields store ------------------------------------------------------------
  bool enable = true;
  bool counterGravity = false;
  float counterGravityMultiplier = 1.0f;
  bool lerpVelocity = false;
  float size = 5.0f;
  Vec boxSize{5.0f};
  float forcePower = 10.0f;
  float velocityDamping = 0.0f;
  float angularVelocityDamping = 0.0f;
  TransformProperties transformProperties;
  ForcePositionProperties forcePositionProperties;
  FilterProperties filterProperties;
  EventProperties eventProperties;
  DrawGravityProperties drawGravityProperties;
  MemoryProperties memoryProperties;
  std::int32_t colliderListCount = 0;
  std::int32_t raycastHitListCount = 0;

 private:
  // What the clean remembers of a results entry: the entry's collider and the mark of the body
  // it was attached to when last looked up, with the scene's structure revision and the marks'
  // generation then. While both stay the same and the entry names the same collider, the
  // collider is attached to the same body and the mark has not moved: the clean resets it
  // without a look at the collider or the body.
  struct Remembered {
    orbitkit::detail::ObjectKey collider;
    bool* mark = nullptr;  // none: look it up
    std::uint64_t revision = 0;
    std::uint64_t generation = 0;
  };
  Field& Self() { return static_cast<Field&>(*this); }

  // Makes the buffers that wake made, or would have made: a missing array becomes a buffer of
  // the memory record's size (a negative size gives an empty buffer).
  void MakeMissingBuffers() {
    const auto length = [](std::int32_t n) {
      return static_cast<std::size_t>(std::max<std::int32_t>(n, 0));
    };
    if (!colliderListState_.exists) {
      colliderList.assign(length(memoryProperties.ColliderBuffer()), nullptr);
      colliderListState_ = {true, 0};
    }
    if (!raycastHitListState_.exists) {
      raycastHitList.assign(length(memoryProperties.RaycastHitBuffer()), {});
      raycastHitListState_ = {true, 0};
    }
  }

  template <class Result, class Fill, class Allocate>
  static void Gather(std::vector<Result>& list, ResultsState& state, std::int32_t& count,
                     bool nonAlloc, Fill& fill, Allocate& allocate) {
    count = 0;
    if (nonAlloc) {
      count = fill(std::span<Result>(list));
      state.filled = std::max(state.filled, static_cast<std::size_t>(std::max(count, 0)));
    } else {
      list = allocate();
      state = {true, list.size()};
      count = static_cast<std::int32_t>(list.size());
    }
  }

  // The collider of a result: the overlaps give colliders, the casts hits that name one.
  static const orbitkit::Ref<ColliderType>& ColliderOf(const orbitkit::Ref<ColliderType>& c) {
    return c;
  }
  static const orbitkit::Ref<ColliderType>& ColliderOf(const RayHit& hit) { return hit.collider; }

  // What only code from outside the field (handlers, receivers) or a new mark can change during
  // a walk over the results: read before the walk and again after either happened.
  struct WalkState {
    std::size_t entries = 0;       // the count, bounded by the array (a handler may replace it)
    bool takesEveryBody = false;   // the filter lets every body through
    std::uint64_t revision = 0;    // the scene's structure revision
    std::uint64_t generation = 0;  // the marks' generation
  };
  template <class Result>
  WalkState ReadWalkState(const std::vector<Result>& list, std::int32_t count,
                          std::vector<Remembered>& memo) const {
    Remember(memo, list.size());
    return {std::min(static_cast<std::size_t>(std::max(count, 0)), list.size()),
            filterProperties.TakesEveryTarget(), orbitkit::StructureRevision(),
            rigidbodyCollection ? rigidbodyCollection->Generation() : 0};
  }

  // Step 4: judges the first `count` results of `list` in order (both read again after outside
  // code ran): skips missing colliders, triggers, bodiless colliders and bodies judged already;
  // for a body the filters let through, the law, then the static event, then the message; then
  // marks it.
  template <class Result>
  void JudgeResults(const std::vector<Result>& list, const std::int32_t& count,
                    std::vector<Remembered>& memo) {
    Field& field = Self();
    auto& own = GetTransform();
    std::optional<orbitkit::Value> message;  // the message's argument, made once
    WalkState walk = ReadWalkState(list, count, memo);
    for (std::size_t index = 0; index < walk.entries; ++index) {
      const auto collRef = ColliderOf(list[index]);
      auto* coll = collRef.Get();
      if (coll == nullptr || coll->IsTrigger()) continue;
      BodyType* rigid = coll->AttachedBody();
      if (rigid == nullptr) continue;
      const orbitkit::Ref<BodyType> rigidRef(rigid);
      // The body's mark: the one the clean reached through this entry while that still holds,
      // else looked up (and remembered for the next clean, the entry keeping its place in the
      // array until the next query).
      bool* mark = KnownMark(memo[index], collRef.Key(), walk.revision, walk.generation);
      if (mark == nullptr && rigidbodyCollection) {
        mark = rigidbodyCollection->find_value(rigidRef);
        Note(memo[index], collRef, mark, walk);
      }
      if (mark != nullptr && *mark) continue;
      bool outsideCodeRan = false;
      if (walk.takesEveryBody || filterProperties.ValidateFilters(*rigid, *coll)) {
        field.ApplyForce(*rigid, own, *coll);
        if (eventProperties.EnableEvents() && !OnApplyVrellEvent.Empty()) {
          outsideCodeRan = true;
          OnApplyVrellEvent.Raise(field, *rigidRef, *collRef);
        }
        if (eventProperties.EnableSendMessage()) {
          outsideCodeRan = true;
          if (!message) message.emplace(orbitkit::Ref<orbitkit::Object>(&field));
          rigidRef->GetGameObject().SendMessage(kApplyMessage, *message);
        }
      }
      // Outside code may have changed what the walk read, and added marks: when that moved
      // this one (the generation tells), it is found again.
      if (outsideCodeRan) {
        const std::uint64_t before = walk.generation;
        walk = ReadWalkState(list, count, memo);
        if (walk.generation != before) mark = nullptr;
      }
      if (mark != nullptr) {
        *mark = true;
        continue;
      }
      MarkJudged(rigidRef);
      walk = ReadWalkState(list, count, memo);  // the memo only grows: `index` is still in it
      Note(memo[index], collRef, rigidbodyCollection->find_value(rigidRef), walk);
    }
  }

  static void Remember(std::vector<Remembered>& memo, std::size_t entries) {
    if (memo.size() < entries) memo.resize(entries);
  }
  static void Note(Remembered& memo, const orbitkit::Ref<ColliderType>& coll, bool* mark,
                   const WalkState& walk) {
    memo = Remembered{coll.Key(), mark, walk.revision, walk.generation};
  }
  // The mark `memo` holds when it was noted for `collider` and neither the scene's structure nor
  // the marks have changed since (the collider is attached to the same body, whose mark has not
  // moved); nullptr when it must be looked up.
  static bool* KnownMark(const Remembered& memo, orbitkit::detail::ObjectKey collider,
                         std::uint64_t revision, std::uint64_t generation) {
    const bool holds =
        memo.collider == collider && memo.revision == revision && memo.generation == generation;
    return holds ? memo.mark : nullptr;
  }
  // Step 1.2 for one entry: the mark of the body attached to the entry's collider (if both exist
  // and the body has one) is set to false.
  void Reset(const orbitkit::Ref<ColliderType>& ref, Remembered& memo, const WalkState& now) {
    if (bool* known = KnownMark(memo, ref.Key(), now.revision, now.generation)) {
      *known = false;
      return;
    }
    const ColliderType* coll = ref.Get();
    if (coll == nullptr) return;
    // A collider's attached body is a live body or none.
    BodyType* rigid = coll->AttachedBody();
    if (rigid == nullptr) return;
    bool* mark = rigidbodyCollection->find_value(orbitkit::Ref<BodyType>(rigid));
    if (mark != nullptr) *mark = false;
    Note(memo, ref, mark, now);
  }

  // Gives `rigid` a true mark (making the map if missing).
  void MarkJudged(const orbitkit::Ref<BodyType>& rigid) {
    if (!rigidbodyCollection) rigidbodyCollection.emplace();
    if (bool* mark = rigidbodyCollection->find_value(rigid))
      *mark = true;
    else
      rigidbodyCollection->try_emplace(rigid, true);
  }

  ResultsState colliderListState_;
  ResultsState raycastHitListState_;
  std::vector<Remembered> colliderMemo_, hitMemo_;  // beside colliderList and raycastHitList
};

}  // namespace Vrellmoor

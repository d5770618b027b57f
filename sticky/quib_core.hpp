#pragma once
// QuibCore<D>: what the 3D sticky component `Quib` and its 2D twin `Quib2D` share rule for rule,
// written once over their dimension D (sticky_dims.hpp): the settings both have with their
// accessors, the shared records, the run-time state, the moments, the validation of a hit, the
// stick record and its anchors, the stick sequence around the joint, spreading, parenting, the
// announcements, and everything that lets go.
//
// Each component derives from it and adds its joint kinds: their settings records, its
// ConfigerJoint (which runs the shared stick sequence around the joint of its kind) and its
// CopyQuibbledorn. The core reaches the component only through those public operations.
//
// Moments:
//   wake             finds `mainRigidbody` (the object's own body) and `colliders` (on the object
//                    and its active descendants); an infect parent takes its parent as
//                    `startParent`. Taken once: later changes are not seen.
//   enable           CleanUp (every enable, the first included).
//   physics step     `enable` off: CleanUp; then a lost stick (below): CleanUp; then, with the
//                    debug record's `outputVelocity` and a body, the velocity read-out.
//   contact begin    while `enable` and not `paused`: `velocity` = the length of the report's
//                    relative velocity (taken before the solver), AddStickyJoint, then with
//                    `outputHitVelocity` the line "'{0}' Hit Velocity: {1}" (refused hits too).
//   contact stay     while `enable` and not `paused`: AddStickyJoint, judged by the last speed.
//   overlap begin    with `stickInTriggerArea`: only `inTriggerArea` = true. Otherwise, while
//                    `enable`, not `paused` and `stickToTrigger`: `velocity` = the speed of the
//                    other collider's body (kept when it has none), AddStickyJoint(other), the
//                    hit-speed line.
//   overlap stay     as overlap begin, without the speed and the line.
//   overlap end      with `stickInTriggerArea`: `inTriggerArea` = false (one flag for all areas).
//   joint break      (any joint on the object) the `onStickBreak` list, the static break event,
//                    then CleanUp: every stick is released.
//   disable, destroy nothing: joints and records stay until the next enable or physics step.
// Contact and overlap moments reach the component whether or not it is enabled (it tests only
// `enable` and `paused`); the physics step and the joint break only while it is enabled.
//
// A hit is refused by the first test that holds, in this order: no report or collider; a trigger
// collider; the own first collider; no body without `stickToNonRigidbody`; a full list
// (`maxEffectedItems` records or more, so 0 or less never sticks); an object already stuck to;
// a sticky target without `stickOnSticky`; outside a trigger area under `stickInTriggerArea`; no
// own body; a speed below `stickImpactVelocity` (an equal one passes); no contact point (or its
// collider's object is gone). Then the filter record decides, on the touched collider's object.
// The contact form's hit object is the other body's object (the collider's without a body); the
// overlap form's is the other collider's object.
//
// A stick: the record (object and, under ParentOnStick, its parent: the body's object and
// parent when there is a body), the colliders of the hit object and its active descendants, the
// anchors (the first contact point, or the other collider's point nearest this object, in the
// local spaces of this object and of the hit object, scale included), then the stick sequence:
// remember the record object's parent; with `ignoreColliders` stop collisions between every own
// collider and every record collider; move by `stickOffset` along the own axes (no scale); the
// joint of `jointType` on this object, connected last to the hit body (none for a bodiless
// target: joined to the world); with `stickRecursively` a copy of the component on the record's
// object when it has none (wake and enable run inside the add, then the copy shares this
// component's records, is no infect parent, and its start parent is the remembered parent);
// re-parent by `parentType`, keeping world poses; append the record. Announcements (static
// event, message by name with the component as argument, event list) come in the dimension's
// order (sticky_dims.hpp).
//
// CleanUp: `inTriggerArea` off; back under `startParent` (to the root when it is none or gone;
// kept where it is while its object is inactive); then, with records, their joints are
// destroyed (deferred to the engine's next destroy point) and each record, oldest first, is
// released: ignored collisions restored (by `ignoreColliders` now), and, when its object still
// exists, the release announcements, a spread copy on it switched off, and under ParentOnStick
// (now) the object back under the record's parent; finally a copy destroys itself. A switched-off
// copy lets go of its own sticks at its own next physics step, so a release travels down a chain
// of copies at most one level per step.
//
// Choices where the design leaves room:
//   - CleanUp takes the records out of the list before it lets go of them: a release listener
//     sees the list without them, a CleanUp called from a listener finds nothing left to release,
//     and a stick a listener makes during the release is kept with its joint.
//   - A stick is also lost (released at the next step) when its joint was connected to a body
//     that was destroyed since: such a joint would stay inert for good.
//   - AddStickyJoint and CollisionValidation take the report or the collider by pointer: none is
//     refused (the first test). A report without a collider or a hit object counts as none.
//   - A missing (null) shared record reads as a record with its defaults.
//   - A component that finds no collider at wake says so in the log (as a warning): it can never
//     be touched, so it never sticks.
//   - Released records are kept, emptied, and reused by later sticks (with the storage of their
//     collider lists and contact), so that sticking allocates nothing beyond the joint.
//   - A zero `stickOffset` leaves the transform untouched (no move is announced to the physics).
//
// Shared records: `eventProperties`, `filterProperties`, `debugProperties` (and the joint
// settings records of each component) are shared records: a getter returns the instance, a
// setter replaces the reference, and a spread copy refers to the same instances as its source.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/static_event.hpp"
#include "platform/scene/target_filter.hpp"
#include "platform/scene/value.hpp"
#include "sticky/sticky_dims.hpp"

namespace Quibbledorn {

// Names the sticky filter records in scene files: "Quibbledorn.Quib.FilterProperties" and
// "Quibbledorn.Quib2D.FilterProperties".
struct StickyFilterOwner {
  static constexpr std::string_view kStoredOwner = "Quibbledorn.Quib";
};

// A shared record's value, or the record's defaults when it is missing.
template <class R>
const R& RecordOf(const std::shared_ptr<R>& record) {
  static const R defaults;
  return record ? *record : defaults;
}

template <class D>
class QuibCore : public orbitkit::Behaviour {
 public:
  using Q = typename D::Quib;
  using BodyType = typename D::Body;
  using ColliderType = typename D::Collider;
  using ContactReport = typename D::ContactReport;
  using ConnectedObjectData = typename D::ConnectedObjectData;
  using JointType = typename D::JointType;
  using ParentType = Quibbledorn::ParentType;
  using EventProperties = Quibbledorn::EventProperties;
  using DebugProperties = Quibbledorn::DebugProperties;
  using FilterProperties = orbitkit::TargetFilter<D, StickyFilterOwner>;

  // --- Settings --------------------------------------------------------------------------------
  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  bool Paused() const { return paused; }
  void Paused(bool value) { paused = value; }
  ParentType _parentType() const { return parentType; }
  void _parentType(ParentType value) { parentType = value; }
  JointType _jointType() const { return jointType; }
  void _jointType(JointType value) { jointType = value; }
  const std::shared_ptr<EventProperties>& _eventProperties() const { return eventProperties; }
  void _eventProperties(std::shared_ptr<EventProperties> value) {
    eventProperties = std::move(value);
  }
  const std::shared_ptr<FilterProperties>& _filterProperties() const { return filterProperties; }
  void _filterProperties(std::shared_ptr<FilterProperties> value) {
    filterProperties = std::move(value);
  }
  bool StickToTrigger() const { return stickToTrigger; }
  void StickToTrigger(bool value) { stickToTrigger = value; }
  bool StickInTriggerArea() const { return stickInTriggerArea; }
  void StickInTriggerArea(bool value) { stickInTriggerArea = value; }
  bool StickToNonRigidbody() const { return stickToNonRigidbody; }
  void StickToNonRigidbody(bool value) { stickToNonRigidbody = value; }
  bool StickOnSticky() const { return stickOnSticky; }
  void StickOnSticky(bool value) { stickOnSticky = value; }
  // Along the object's own axes, metres.
  orbitkit::Vec3f StickOffset() const { return stickOffset; }
  void StickOffset(orbitkit::Vec3f value) { stickOffset = value; }
  // The least impact speed that sticks, m/s.
  float StickImpactVelocity() const { return stickImpactVelocity; }
  void StickImpactVelocity(float value) { stickImpactVelocity = value; }
  bool IgnoreColliders() const { return ignoreColliders; }
  void IgnoreColliders(bool value) { ignoreColliders = value; }
  bool StickRecursively() const { return stickRecursively; }
  void StickRecursively(bool value) { stickRecursively = value; }
  std::int32_t MaxEffectedItems() const { return maxEffectedItems; }
  void MaxEffectedItems(std::int32_t value) { maxEffectedItems = value; }
  const std::shared_ptr<DebugProperties>& _debugProperties() const { return debugProperties; }
  void _debugProperties(std::shared_ptr<DebugProperties> value) {
    debugProperties = std::move(value);
  }
  bool IsInfectParent() const { return isInfectParent; }
  void IsInfectParent(bool value) { isInfectParent = value; }
  // The stick records, oldest first.
  std::vector<ConnectedObjectData>& ConnectedObjectDataLists() { return connectedObjectDataLists; }
  const std::vector<ConnectedObjectData>& ConnectedObjectDataLists() const {
    return connectedObjectDataLists;
  }
  void ConnectedObjectDataLists(std::vector<ConnectedObjectData> value) {
    connectedObjectDataLists = std::move(value);
  }

  // --- Run-time state (not stored; only the component writes it, and the component that
  // spreads a copy sets the copy's start parent) ------------------------------------------
  orbitkit::Ref<orbitkit::Transform> startParent;
  orbitkit::Ref<BodyType> mainRigidbody;
  std::vector<orbitkit::Ref<ColliderType>> colliders;
  float velocity = 0.0f;
  bool inTriggerArea = false;

  // --- Operations ------------------------------------------------------------------------------
  // True at the first record whose object is gone or inactive in the hierarchy (3D also: whose
  // touched collider became a trigger), or whose joint lost its connected body.
  bool CheckForNonEnabledObjects() const {
    for (const ConnectedObjectData& record : connectedObjectDataLists)
      if (Lost(record)) return true;
    return false;
  }

  void AddStickyJoint(const ContactReport* whatIHit) {
    if (!CollisionValidation(whatIHit)) return;
    orbitkit::GameObject& hitObject = *whatIHit->gameObject;
    const orbitkit::Ref<BodyType> body = whatIHit->rigidbody;
    ConnectedObjectData record = NewRecord(hitObject, body);
    if constexpr (requires { record._collision(whatIHit); }) record._collision(whatIHit);
    const orbitkit::Vec3f point = D::Point(whatIHit->contacts[0].point);
    if constexpr (D::kAxes == 3)
      Stick(std::move(record), point, hitObject, -whatIHit->contacts[0].normal, body);
    else
      Stick(std::move(record), point, hitObject, orbitkit::Vec3f(0.0f), body);
  }
  void AddStickyJoint(ColliderType* whatIHit) {
    if (!CollisionValidation(whatIHit)) return;
    orbitkit::GameObject& hitObject = whatIHit->GetGameObject();
    const orbitkit::Ref<BodyType> body = whatIHit->AttachedRigidbody();
    ConnectedObjectData record = NewRecord(hitObject, body);
    const orbitkit::Vec3f point = FindClosestPoints(GetTransform().Position(), whatIHit);
    Stick(std::move(record), point, hitObject, orbitkit::Vec3f(0.0f), body);
  }

  bool CollisionValidation(const ContactReport* whatIHit) const {
    if (whatIHit == nullptr || whatIHit->gameObject == nullptr) return false;
    const ColliderType* hit = whatIHit->collider.Get();
    if (hit == nullptr) return false;
    if (!CommonTests(*hit, whatIHit->rigidbody != nullptr, *whatIHit->gameObject)) return false;
    if (whatIHit->contacts.empty()) return false;
    const ColliderType* touched = whatIHit->contacts[0].otherCollider.Get();
    if (touched == nullptr) return false;
    return RecordOf(filterProperties).ValidateFilters(touched->GetGameObject(), *touched);
  }
  bool CollisionValidation(const ColliderType* whatIHit) const {
    if (whatIHit == nullptr) return false;
    const orbitkit::GameObject& object = whatIHit->GetGameObject();
    if (!CommonTests(*whatIHit, whatIHit->AttachedRigidbody() != nullptr, object)) return false;
    return RecordOf(filterProperties).ValidateFilters(object, *whatIHit);
  }

  // True when a record holds `gameObject`; a record whose object was destroyed matches nothing.
  bool CheckIfJointExistsForGameObject(const orbitkit::GameObject* gameObject) const {
    if (gameObject == nullptr) return false;
    for (const ConnectedObjectData& record : connectedObjectDataLists)
      if (record._gameObject().Get() == gameObject) return true;
    return false;
  }

  // The point of `closestCollider` nearest to `point` (itself when inside; `point` when there is
  // no collider; all +inf when no finite point comes back). 2D: in the plane, z = 0.
  orbitkit::Vec3f FindClosestPoints(orbitkit::Vec3f point,
                                    const ColliderType* closestCollider) const {
    if (closestCollider == nullptr) return point;
    const orbitkit::Vec3f closest = D::ClosestPoint(point, *closestCollider);
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (glm::distance(closest, point) < inf) return closest;
    return {inf, inf, inf};
  }

  void CleanUp() {
    inTriggerArea = false;
    RestoreStartParent();
    if (!connectedObjectDataLists.empty()) {
      std::vector<ConnectedObjectData> released;
      released.swap(connectedObjectDataLists);
      DestroyJoints(released);
      Release(released);
      // The records are kept for the next sticks, emptied, and the list keeps its room, unless
      // a listener stuck anew meanwhile.
      for (ConnectedObjectData& record : released) {
        record.Clear();
        spareRecords_.push_back(std::move(record));
      }
      released.clear();
      if (connectedObjectDataLists.empty()) connectedObjectDataLists.swap(released);
    }
    if (!isInfectParent) GetScene().Destroy(*this);
  }
  // Destroys the joints of every record, oldest first (in the order of the record's slots).
  void CleanupJoints() { DestroyJoints(connectedObjectDataLists); }
  // Releases every record, oldest first; the list itself stays as it is.
  void InfectCleanUp() {
    const std::vector<ConnectedObjectData> records = connectedObjectDataLists;
    Release(records);
  }

  // --- Moments ---------------------------------------------------------------------------------
  void OnWake() override {
    mainRigidbody = GetComponent<BodyType>();
    colliders = GetGameObject().template GetComponentsInChildren<ColliderType>(false);
    if (isInfectParent) startParent = GetTransform().Parent();
    if (colliders.empty())
      orbitkit::Log::Warning(
          "'{}': the sticky component has no collider on its object or its active children, "
          "so nothing can touch it and it never sticks",
          GetGameObject().Name());
  }
  void OnEnable() override { CleanUp(); }
  void OnPhysicsStep() override {
    if (!enable) CleanUp();
    if (CheckForNonEnabledObjects()) CleanUp();
    if (RecordOf(debugProperties).OutputVelocity() && mainRigidbody != nullptr)
      orbitkit::Log::Write(orbitkit::LogLevel::Info,
                           D::VelocityLine(GetGameObject().Name(), D::Speed(*mainRigidbody)));
  }

 protected:
  // The static events of the component class, shared by all its components (the component
  // names them: OnStick, OnUnStick, OnStickBreak, with the suffix 2D in 2D).
  static inline orbitkit::StaticEvent<Q&> stickEvent_;
  static inline orbitkit::StaticEvent<Q&> unStickEvent_;
  static inline orbitkit::StaticEvent<Q&> stickBreakEvent_;

  // The moments both components have, each reached from the engine's moment of its dimension.
  void ContactBegin(const ContactReport& report) {
    if (!enable || paused) return;
    velocity = glm::length(report.relativeVelocity);
    AddStickyJoint(&report);
    LogHitVelocity();
  }
  void ContactStay(const ContactReport& report) {
    if (!enable || paused) return;
    AddStickyJoint(&report);
  }
  void OverlapBegin(ColliderType& other) {
    if (stickInTriggerArea) {
      inTriggerArea = true;
      return;
    }
    if (!enable || paused || !stickToTrigger) return;
    if (const BodyType* body = other.AttachedRigidbody().Get()) velocity = D::Speed(*body);
    AddStickyJoint(&other);
    LogHitVelocity();
  }
  void OverlapStay(ColliderType& other) {
    if (stickInTriggerArea) {
      inTriggerArea = true;
      return;
    }
    if (!enable || paused || !stickToTrigger) return;
    AddStickyJoint(&other);
  }
  void OverlapEnd() {
    if (stickInTriggerArea) inTriggerArea = false;
  }
  void JointBreak() {
    const std::shared_ptr<EventProperties> events = eventProperties;  // kept while it runs
    if (events) events->OnStickBreak().Invoke();
    if (!stickBreakEvent_.Empty()) stickBreakEvent_.Raise(Self());
    CleanUp();
  }

  // The stick sequence around the joint: `addJoint(record)` adds the joint of the component's
  // kind and puts it in the record's slot.
  template <class AddJoint>
  void StickSequence(ConnectedObjectData&& record, AddJoint&& addJoint) {
    const orbitkit::Ref<orbitkit::GameObject> target = record._gameObject();
    const orbitkit::Ref<orbitkit::Transform> remembered = ParentOf(target);
    if (ignoreColliders) SetIgnored(record, true);
    // A zero offset moves nothing: the transform (and the body's pose) is left untouched.
    if (stickOffset != orbitkit::Vec3f(0.0f))
      GetTransform().Translate(stickOffset, orbitkit::Space::Self);
    if constexpr (D::kAnnounceBeforeJoint) Announce(stickEvent_, D::kStickMessage, target, true);
    addJoint(record);
    Spread(target, remembered);
    Reparent(target);
    connectedObjectDataLists.push_back(std::move(record));
    if constexpr (!D::kAnnounceBeforeJoint) Announce(stickEvent_, D::kStickMessage, target, true);
  }

  // Gives `copy` this component's settings: the values, and the shared records by reference
  // (the component adds its joint settings records).
  void CopySettings(QuibCore& copy) const {
    copy.enable = enable;
    copy.paused = paused;
    copy.parentType = parentType;
    copy.jointType = jointType;
    copy.eventProperties = eventProperties;
    copy.filterProperties = filterProperties;
    copy.stickToTrigger = stickToTrigger;
    copy.stickInTriggerArea = stickInTriggerArea;
    copy.stickToNonRigidbody = stickToNonRigidbody;
    copy.stickOnSticky = stickOnSticky;
    copy.stickOffset = stickOffset;
    copy.stickImpactVelocity = stickImpactVelocity;
    copy.ignoreColliders = ignoreColliders;
    copy.stickRecursively = stickRecursively;
    copy.maxEffectedItems = maxEffectedItems;
    copy.debugProperties = debugProperties;
  }

  // --- Settings both components store ----------------------------------------------------------
  bool enable = true;
  bool paused = false;
  ParentType parentType = ParentType::None;
  JointType jointType = JointType::Fixed;
  std::shared_ptr<EventProperties> eventProperties = std::make_shared<EventProperties>();
  std::shared_ptr<FilterProperties> filterProperties = std::make_shared<FilterProperties>();
  bool stickToTrigger = false;
  bool stickInTriggerArea = false;
  bool stickToNonRigidbody = false;
  bool stickOnSticky = false;
  orbitkit::Vec3f stickOffset{0.0f};
  float stickImpactVelocity = 0.0f;
  bool ignoreColliders = false;
  bool stickRecursively = false;
  std::int32_t maxEffectedItems = 1;
  std::shared_ptr<DebugProperties> debugProperties = std::make_shared<DebugProperties>();
  bool isInfectParent = true;
  std::vector<ConnectedObjectData> connectedObjectDataLists;

 private:
  // Released records, emptied, for the next sticks.
  std::vector<ConnectedObjectData> spareRecords_;

  Q& Self() { return static_cast<Q&>(*this); }

  static orbitkit::Ref<orbitkit::Transform> ParentOf(const orbitkit::Ref<orbitkit::GameObject>& o) {
    const orbitkit::GameObject* object = o.Get();
    return object != nullptr ? object->GetTransform().Parent() : nullptr;
  }

  // Whether `object` itself carries a sticky component of this class (which is final, so its
  // exact type says so without a cast).
  static bool CarriesSticky(const orbitkit::GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
      if (typeid(object.ComponentAt(i)) == typeid(Q)) return true;
    return false;
  }

  // Tests 2 to 10 of either form, on the hit collider, whether it has a body, and the hit object.
  bool CommonTests(const ColliderType& hit, bool hasBody,
                   const orbitkit::GameObject& object) const {
    if (hit.IsTrigger()) return false;
    // Only a collider on this object can be its first one: the look-up is made for those only.
    if (&hit.GetGameObject() == &GetGameObject() && GetComponent<ColliderType>().Get() == &hit)
      return false;
    if (!stickToNonRigidbody && !hasBody) return false;
    if (static_cast<std::int64_t>(connectedObjectDataLists.size()) >= maxEffectedItems)
      return false;
    if (CheckIfJointExistsForGameObject(&object)) return false;
    if (!stickOnSticky && CarriesSticky(object)) return false;
    if (stickInTriggerArea && !inTriggerArea) return false;
    if (mainRigidbody == nullptr) return false;
    return !(velocity < stickImpactVelocity);
  }

  // A record for a hit on `hitObject` (with the hit collider's body, or none): its object and,
  // under ParentOnStick, that object's parent (the body's object when there is a body), and the
  // colliders of the hit object and its active descendants.
  ConnectedObjectData NewRecord(orbitkit::GameObject& hitObject,
                                const orbitkit::Ref<BodyType>& body) {
    ConnectedObjectData record;
    if (!spareRecords_.empty()) {
      record = std::move(spareRecords_.back());
      spareRecords_.pop_back();
    }
    if (parentType == ParentType::ParentOnStick) {
      orbitkit::GameObject& target = body != nullptr ? body->GetGameObject() : hitObject;
      record.Parent(target.GetTransform().Parent());
      record._gameObject(&target);
    } else {
      record._gameObject(&hitObject);
    }
    CollectColliders(hitObject, record._colliders());
    return record;
  }

  // The colliders on `object` and its active descendants, depth first, into `out` (as
  // GetComponentsInChildren, into storage that is kept from stick to stick).
  static void CollectColliders(const orbitkit::GameObject& object,
                               std::vector<orbitkit::Ref<ColliderType>>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 1; i < object.ComponentCount(); ++i)  // the first is the transform
      if (auto* c = dynamic_cast<ColliderType*>(&object.ComponentAt(i))) out.emplace_back(c);
    const orbitkit::Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
      CollectColliders(t.GetChild(i).GetGameObject(), out);
  }

  // The anchors of a stick at the world `point` (before the offset moves this object), and on to
  // the component's ConfigerJoint.
  void Stick(ConnectedObjectData&& record, const orbitkit::Vec3f& point,
             const orbitkit::GameObject& hitObject, const orbitkit::Vec3f& axis,
             const orbitkit::Ref<BodyType>& body) {
    const orbitkit::Vec3f localAnchor = GetTransform().InverseTransformPoint(point);
    const orbitkit::Vec3f connectedAncor = hitObject.GetTransform().InverseTransformPoint(point);
    if constexpr (D::kAxes == 3) {
      Self().ConfigerJoint(std::move(record), localAnchor, connectedAncor, axis, body);
    } else {
      Self().ConfigerJoint(std::move(record), orbitkit::Vec2f(localAnchor),
                           orbitkit::Vec2f(connectedAncor), body);
    }
  }

  void SetIgnored(const ConnectedObjectData& record, bool ignore) const {
    for (const orbitkit::Ref<ColliderType>& own : colliders)
      for (const orbitkit::Ref<ColliderType>& other : record._colliders()) {
        ColliderType* a = own.Get();
        ColliderType* b = other.Get();
        if (a != nullptr && b != nullptr) D::IgnoreCollision(*a, *b, ignore);
      }
  }

  void Spread(const orbitkit::Ref<orbitkit::GameObject>& target,
              const orbitkit::Ref<orbitkit::Transform>& remembered) {
    orbitkit::GameObject* object = target.Get();
    if (!stickRecursively || object == nullptr || CarriesSticky(*object)) return;
    Q& copy = object->AddComponent<Q>();
    Self().CopyQuibbledorn(copy);
    copy.IsInfectParent(false);
    copy.startParent = remembered;
  }

  void Reparent(const orbitkit::Ref<orbitkit::GameObject>& target) {
    orbitkit::GameObject* object = target.Get();
    if (object == nullptr) return;
    if (parentType == ParentType::ParentOnStick)
      object->GetTransform().SetParent(&GetTransform(), true);
    else if (parentType == ParentType::ChildOnStick)
      GetTransform().SetParent(&object->GetTransform(), true);
  }

  // The announcements of a stick or a release, in the dimension's order.
  void Announce(const orbitkit::StaticEvent<Q&>& event, std::string_view message,
                const orbitkit::Ref<orbitkit::GameObject>& target, bool stick) {
    const std::shared_ptr<EventProperties> events = eventProperties;  // kept while it runs
    const auto list = [&] {
      if (events) (stick ? events->OnStickHandler() : events->OnUnStickHandler()).Invoke();
    };
    const auto raise = [&] {
      if (!event.Empty()) event.Raise(Self());
    };
    const auto send = [&] {
      if (orbitkit::GameObject* object = target.Get())
        object->SendMessage(message, orbitkit::Value(orbitkit::Ref<orbitkit::Object>(&Self())));
    };
    if constexpr (D::kEventListFirst) {
      list();
      raise();
      send();
    } else {
      raise();
      send();
      list();
    }
  }

  void RestoreStartParent() {
    orbitkit::Transform* parent = startParent.Get();
    if (parent == nullptr)
      GetTransform().SetParent(nullptr, true);
    else if (parent->GetGameObject().ActiveInHierarchy())
      GetTransform().SetParent(parent, true);
  }

  void DestroyJoints(const std::vector<ConnectedObjectData>& records) {
    for (const ConnectedObjectData& record : records)
      for (auto* joint : record.Joints())
        if (joint != nullptr) GetScene().Destroy(*joint);
  }

  void Release(const std::vector<ConnectedObjectData>& records) {
    for (const ConnectedObjectData& record : records) {
      if (ignoreColliders) SetIgnored(record, false);
      const orbitkit::Ref<orbitkit::GameObject> target = record._gameObject();
      if (target == nullptr) continue;
      Announce(unStickEvent_, D::kUnStickMessage, target, false);
      if (orbitkit::GameObject* object = target.Get()) {
        if (Q* copy = object->GetComponent<Q>().Get(); copy != nullptr && !copy->IsInfectParent())
          copy->Enable(false);
        if (parentType == ParentType::ParentOnStick)
          object->GetTransform().SetParent(record.Parent().Get(), true);
      }
    }
  }

  bool Lost(const ConnectedObjectData& record) const {
    const orbitkit::GameObject* object = record._gameObject().Get();
    if (object == nullptr || !object->ActiveInHierarchy()) return true;
    if constexpr (D::kLostWhenHitIsTrigger) {
      if (const auto* collision = record._collision()) {
        const ColliderType* hit = collision->collider.Get();
        if (hit != nullptr && hit->IsTrigger()) return true;
      }
    }
    for (const auto* joint : record.Joints()) {
      if (joint == nullptr) continue;
      const auto body = joint->ConnectedBody();
      if (body.Key().slot != 0 && body == nullptr) return true;  // set once, destroyed since
    }
    return false;
  }

  void LogHitVelocity() const {
    if (RecordOf(debugProperties).OutputHitVelocity())
      orbitkit::Log::Info("'{}' Hit Velocity: {}", GetGameObject().Name(), velocity);
  }
};

}  // namespace Quibbledorn

#pragma once
// The joint bookkeeping the 3D and the 2D physics worlds share; it knows no physics engine.
//
// A world keeps one record per joint component in the world (from the joint's enable to its
// disable moment), deriving its own record type from JointRecord, and hands the book the engine
// work as functions:
//   - Sync before each step rebuilds every queued record (settings changed, a body came or went),
//     in the order queued; the world's rebuild decides whether the engine gets the joint.
//   - FindBreaks after each step measures the records the engine holds whose break force or
//     break torque is finite; a record whose force is strictly greater than its break force, or
//     whose torque strictly greater than its break torque, leaves the engine at once. Records
//     whose limits are both +inf are never visited: unbreakable joints cost nothing per step.
//   - DispatchBreaks then, for each broken joint in add order: the joint-break moment on the
//     enabled behaviours of the joint's active object, then the joint component is destroyed at
//     once. A joint destroyed meanwhile gets no moment; a moment may do anything.
// A body leaving the world takes the joints on it out of the engine (the world's own rule); they
// stay in the book, inert, raise nothing, and are queued again when a body comes back.
//
// Records are the world's: the book holds plain pointers to them between Add and Remove, and
// Remove is safe for a record that was never added (or was removed already).

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"

namespace orbitkit {

struct BreakLimits {
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  float force = kNever;   // N
  float torque = kNever;  // N·m

  bool Breakable() const { return force < kNever || torque < kNever; }
  bool ExceededBy(float measuredForce, float measuredTorque) const {
    return measuredForce > force || measuredTorque > torque;
  }
  // Break limits are 0 or more, +inf included; NaN is not one.
  static bool Valid(float limit) { return limit >= 0.0f; }
};

struct JointRecord {
  Ref<Component> joint;
  BreakLimits limits;
  bool inEngine = false;  // the engine simulates the joint now (the world keeps this)
  bool broken = false;    // broke: never rebuilt; destroyed after its moment
  bool queued = false;
};

// What a world measured of one joint after a step.
struct JointLoad {
  float force = 0.0f;   // N
  float torque = 0.0f;  // N·m, about the joint's anchor
};

// The first invalid setting of a joint, as "<stored name> <what is wrong>"; later checks after a
// failed one do nothing.
class JointSettingCheck {
 public:
  JointSettingCheck& Finite(std::string_view name, float value);
  JointSettingCheck& Finite(std::string_view name, const Vec2f& value);
  JointSettingCheck& Finite(std::string_view name, const Vec3f& value);
  JointSettingCheck& Finite(std::string_view name, const Quatf& value);
  // Finite and 0 or more.
  JointSettingCheck& NonNegative(std::string_view name, float value);
  // A break limit: 0 or more, +inf allowed.
  JointSettingCheck& BreakLimit(std::string_view name, float value);
  // Finite, and low <= high.
  JointSettingCheck& Ordered(std::string_view lowName, float low, std::string_view highName,
                             float high);
  JointSettingCheck& InRange(std::string_view name, float value, float low, float high);
  JointSettingCheck& Fail(std::string problem);
  const std::string& Problem() const { return problem_; }

 private:
  std::string problem_;
};

// Logs that `joint` stays out of the simulation because of `problem` (a JointSettingCheck's).
void ReportInvalidJoint(const Component& joint, const std::string& problem);

class JointBook {
 public:
  void Add(JointRecord& record);
  void Remove(JointRecord& record);
  void Queue(JointRecord& record);
  // The record's limits changed (the list of breakable records is made again when next needed).
  void LimitsChanged() { breakableStale_ = true; }
  bool Empty() const { return records_.empty(); }
  std::size_t Size() const { return records_.size(); }

  // Every record, in add order.
  template <class F>
  void ForEach(F&& f) const {
    for (JointRecord* r : records_)
      f(*r);
  }
  // Calls rebuild(record) for each queued record that has not broken.
  template <class F>
  void Sync(F&& rebuild);
  // measure(record) -> JointLoad; takeOut(record) removes the joint from the engine.
  template <class Measure, class TakeOut>
  void FindBreaks(Measure&& measure, TakeOut&& takeOut);
  // deliver(behaviour, joint component, measured force) raises the world's form of the moment.
  template <class Deliver>
  void DispatchBreaks(Deliver&& deliver);

 private:
  struct Broken {
    Ref<Component> joint;
    float force = 0.0f;
  };
  void RefreshBreakable();
  // The behaviours on the joint's object, as the moment finds them.
  void GatherReceivers(const Component& joint);
  static void DestroyBroken(const Ref<Component>& joint);

  std::vector<JointRecord*> records_;    // add order
  std::vector<JointRecord*> breakable_;  // those with a finite limit, add order
  bool breakableStale_ = false;
  std::vector<JointRecord*> queued_;
  std::vector<JointRecord*> syncing_;
  std::vector<Broken> broken_;
  std::vector<Ref<Behaviour>> receivers_;
};

// ---------------------------------------------------------------------------------------------

template <class F>
void JointBook::Sync(F&& rebuild) {
  if (queued_.empty()) return;
  // A rebuild may queue others (a body it brings back): they wait for the next sync.
  syncing_.swap(queued_);
  for (JointRecord* r : syncing_) {
    if (r == nullptr) continue;  // removed by an earlier rebuild
    r->queued = false;
    if (!r->broken) rebuild(*r);
  }
  syncing_.clear();
}

template <class Measure, class TakeOut>
void JointBook::FindBreaks(Measure&& measure, TakeOut&& takeOut) {
  if (breakableStale_) RefreshBreakable();
  for (JointRecord* r : breakable_) {
    if (!r->inEngine) continue;
    const JointLoad load = measure(*r);
    if (!r->limits.ExceededBy(load.force, load.torque)) continue;
    r->broken = true;
    takeOut(*r);
    broken_.push_back(Broken{r->joint, load.force});
  }
}

template <class Deliver>
void JointBook::DispatchBreaks(Deliver&& deliver) {
  for (std::size_t i = 0; i < broken_.size(); ++i) {
    // Indexed and copied: a moment may break nothing, but may destroy or remove anything.
    const Broken b = broken_[i];
    if (Component* joint = b.joint.Get()) {
      GatherReceivers(*joint);
      for (const Ref<Behaviour>& r : receivers_) {
        Behaviour* behaviour = r.Get();
        Component* alive = b.joint.Get();
        if (behaviour == nullptr || alive == nullptr || !behaviour->IsActiveAndEnabled()) continue;
        RunMoment(*behaviour, "joint break", [&] { deliver(*behaviour, *alive, b.force); });
      }
    }
    DestroyBroken(b.joint);
  }
  broken_.clear();
}

}  // namespace orbitkit

/*
 * Checks joint settings and keeps the lists behind the book's per-step work. Add and Queue put a
 * record in line for the next Sync, RefreshBreakable picks the records FindBreaks measures, and
 * GatherReceivers and DestroyBroken serve DispatchBreaks. The lists hold plain pointers, so Remove
 * has to clear a record from each of them.
 */
#include "platform/scene/joint_book.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

// Keeps only the first problem, so checks can be chained without testing between them.
JointSettingCheck& JointSettingCheck::Fail(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
  return *this;
}

JointSettingCheck& JointSettingCheck::Finite(std::string_view name, float value) {
  if (!std::isfinite(value)) Fail(fmt::format("{} is not finite", name));
  return *this;
}
JointSettingCheck& JointSettingCheck::Finite(std::string_view name, const Vec2f& v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) Fail(fmt::format("{} is not finite", name));
  return *this;
}
JointSettingCheck& JointSettingCheck::Finite(std::string_view name, const Vec3f& v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
    Fail(fmt::format("{} is not finite", name));
  return *this;
}
JointSettingCheck& JointSettingCheck::Finite(std::string_view name, const Quatf& q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
    Fail(fmt::format("{} is not finite", name));
  return *this;
}

JointSettingCheck& JointSettingCheck::NonNegative(std::string_view name, float value) {
  // For -inf both tests fail, and the problem stays "is not finite" because it came first.
  Finite(name, value);
  if (value < 0.0f) Fail(fmt::format("{} is negative", name));
  return *this;
}

JointSettingCheck& JointSettingCheck::BreakLimit(std::string_view name, float value) {
  // NaN fails because NaN >= 0 is false; +inf passes and means this limit never breaks the joint.
  if (!BreakLimits::Valid(value)) Fail(fmt::format("{} is negative or not a number", name));
  return *this;
}

JointSettingCheck& JointSettingCheck::Ordered(std::string_view lowName, float low,
                                              std::string_view highName, float high) {
  // A NaN bound would slip through low > high, which is then false, so both are checked first.
  Finite(lowName, low).Finite(highName, high);
  if (low > high) Fail(fmt::format("{} is above {}", lowName, highName));
  return *this;
}

JointSettingCheck& JointSettingCheck::InRange(std::string_view name, float value, float low,
                                              float high) {
  Finite(name, value);
  if (value < low || value > high) Fail(fmt::format("{} is outside {}..{}", name, low, high));
  return *this;
}

void ReportInvalidJoint(const Component& joint, const std::string& problem) {
  const TypeInfo* type = TypeInfo::Of(joint);
  Log::Error("{} on '{}': {}; the joint stays out of the simulation",
             type != nullptr ? type->Name() : std::string("Joint"), joint.GetGameObject().Name(),
             problem);
}

void JointBook::Add(JointRecord& record) {
  records_.push_back(&record);
  breakableStale_ = true;
  Queue(record);
}

void JointBook::Remove(JointRecord& record) {
  const auto at = std::find(records_.begin(), records_.end(), &record);
  if (at == records_.end()) return;
  records_.erase(at);
  std::erase(breakable_, &record);
  if (record.queued) std::erase(queued_, &record);
  // This call may come from a rebuild while Sync walks the list: erasing would shift it under the
  // loop, so the slot is nulled and Sync skips it.
  std::replace(syncing_.begin(), syncing_.end(), &record, static_cast<JointRecord*>(nullptr));
  record.queued = false;
}

void JointBook::Queue(JointRecord& record) {
  // A record waits at most once; Sync clears the flag before rebuilding, so a rebuild can queue it
  // again.
  if (record.queued) return;
  record.queued = true;
  queued_.push_back(&record);
}

void JointBook::RefreshBreakable() {
  breakableStale_ = false;
  breakable_.clear();
  // Walking records_ keeps add order; a force limit of 50 with torque +inf qualifies, +inf for
  // both does not.
  for (JointRecord* r : records_)
    if (r->limits.Breakable()) breakable_.push_back(r);
}

void JointBook::GatherReceivers(const Component& joint) {
  receivers_.clear();
  const GameObject& o = joint.GetGameObject();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i)
    if (Component& c = o.ComponentAt(i); c.IsBehaviour())
      receivers_.emplace_back(static_cast<Behaviour*>(&c));
}

void JointBook::DestroyBroken(const Ref<Component>& joint) {
  // The Ref is null when a moment has already destroyed the joint, and nothing is left to do.
  if (Component* j = joint.Get()) j->GetScene().DestroyImmediate(*j);
}

}  // namespace orbitkit

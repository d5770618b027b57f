#pragma once
// The records a physics world keeps of its joint components, the same for the 3D and the 2D
// world: a record per joint component from its enable to its disable moment, rebuilt at the next
// sync when its settings change or a body comes back, taken out of the engine when one of its
// bodies leaves, and kept out (with its problem logged once per change) while its settings are
// invalid. The world's joints derive from JointRecords and supply the engine's part:
//   Build(node)    make the engine's joint from the rest pose (node.own, node.connected set);
//   TakeOut(node)  remove it from the engine (nothing when it is not there).
// What the book does after each step (breaks) is in joint_book.hpp.
//
// JointT is the joint component base: ConnectedBody() (a Ref<BodyT>), BreakForce(),
// BreakTorque(), InvalidSetting(), and, to this class, node_, IsConnected() and Connect().
// BodyT is the body component: Node() is set while the body is in the world.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/joint_book.hpp"

namespace orbitkit {

template <class JointT, class BodyT, class Owner>
struct JointNodeBase : JointRecord {
  JointT* component = nullptr;
  Owner* owner = nullptr;
  // The bodies the engine's joint was built on (none connected: the world).
  const BodyT* own = nullptr;
  const BodyT* connected = nullptr;
  bool reported = false;  // its invalid setting was logged (again only after a change)
};

template <class Derived, class Node, class JointT, class BodyT>
class JointRecords {
 public:
  void Add(JointT& joint) {
    if (joint.node_ != nullptr) return;
    auto node = std::make_unique<Node>();
    node->joint = &joint;
    node->component = &joint;
    node->owner = &Self();
    joint.node_ = node.get();
    book_.Add(*node);
    nodes_.push_back(std::move(node));
  }

  void Remove(JointT& joint) {
    Node* n = joint.node_;
    if (n == nullptr) return;
    Self().TakeOut(*n);
    book_.Remove(*n);
    joint.node_ = nullptr;
    const auto at = std::find_if(nodes_.begin(), nodes_.end(),
                                 [&](const std::unique_ptr<Node>& p) { return p.get() == n; });
    std::swap(*at, nodes_.back());
    nodes_.pop_back();
  }

  void Changed(JointT& joint) {
    if (Node* n = joint.node_) {
      n->reported = false;
      book_.Queue(*n);
    }
  }

  // A body entered the world: the joints out of the engine try again at the next sync.
  void BodyEntered() {
    book_.ForEach([&](JointRecord& r) {
      if (!r.inEngine) book_.Queue(r);
    });
  }

  // A body is about to leave the world: the joints built on it leave the engine first.
  void BodyLeaving(const BodyT& body) {
    book_.ForEach([&](JointRecord& r) {
      auto& n = static_cast<Node&>(r);
      if (n.inEngine && (n.own == &body || n.connected == &body)) Self().TakeOut(n);
    });
  }

  // The world is going: every joint leaves the engine and forgets its record.
  void Clear() {
    for (auto& n : nodes_) {
      Self().TakeOut(*n);
      n->component->node_ = nullptr;
    }
    nodes_.clear();
    book_ = JointBook();
  }

 protected:
  void SyncQueued() {
    book_.Sync([&](JointRecord& r) { Rebuild(static_cast<Node&>(r)); });
  }

  JointBook book_;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  // The joint's bodies are in the world and its settings are valid.
  bool Ready(Node& n) {
    JointT& j = *n.component;
    const Ref<BodyT> own = j.template GetComponent<BodyT>();
    if (!own || own->Node() == nullptr) return false;
    const Ref<BodyT> wanted = j.ConnectedBody();
    const BodyT* connected = wanted.Get();
    // A connected body that was set and is gone (or out of the world) leaves the joint inert.
    if (wanted.Key().slot != 0 && (connected == nullptr || connected->Node() == nullptr))
      return false;
    if (const std::string problem = j.InvalidSetting(); !problem.empty()) {
      if (!n.reported) ReportInvalidJoint(j, problem);
      n.reported = true;
      return false;
    }
    n.own = own.Get();
    n.connected = connected;
    return true;
  }

  void Rebuild(Node& n) {
    Self().TakeOut(n);
    if (!Ready(n)) return;
    JointT& j = *n.component;
    if (!j.IsConnected()) j.Connect();
    const BreakLimits limits{j.BreakForce(), j.BreakTorque()};
    if (limits.force != n.limits.force || limits.torque != n.limits.torque) book_.LimitsChanged();
    n.limits = limits;
    Self().Build(n);
  }

  std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace orbitkit

// Touching and overlapping pairs after each step, and their moments.
#include <utility>

#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit::detail3d {
namespace {

Vec3f VelocityOf(const ColliderNode& n) {
  return n.body ? n.body->preStepVelocity : Vec3f(0.0f);
}

Ref<Rigidbody> BodyRef(const ColliderNode& n) {
  return n.body ? Ref<Rigidbody>(n.body->rigidbody) : Ref<Rigidbody>();
}

// The report a collider's side receives about the other side of `pair`.
ContactReport3D ReportFor(const PairState& pair, bool sideA) {
  ContactReport3D report;
  const Ref<Collider>& other = sideA ? pair.b : pair.a;
  const Ref<Rigidbody>& otherBody = sideA ? pair.bodyB : pair.bodyA;
  report.collider = other;
  report.rigidbody = otherBody;
  if (Rigidbody* rb = otherBody.Get())
    report.gameObject = &rb->GetGameObject();
  else if (Collider* c = other.Get())
    report.gameObject = &c->GetGameObject();
  report.relativeVelocity =
      sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
  report.contacts = pair.contacts;
  if (!sideA)
    for (Contact3D& c : report.contacts) {
      c.normal = -c.normal;
      std::swap(c.thisCollider, c.otherCollider);
    }
  return report;
}

// Calls `f` on every behaviour of the collider's object and of its body's object (active
// objects only; enabled or not).
template <class F>
void ForEachReceiver(const Ref<Collider>& self, const Ref<Rigidbody>& body, F&& f) {
  Collider* c = self.Get();
  if (c == nullptr) return;
  Ref<GameObject> objects[2] = {Ref<GameObject>(&c->GetGameObject()), nullptr};
  if (Rigidbody* rb = body.Get(); rb != nullptr && &rb->GetGameObject() != &c->GetGameObject())
    objects[1] = &rb->GetGameObject();
  std::vector<Ref<Behaviour>> receivers;
  for (const Ref<GameObject>& ro : objects) {
    GameObject* o = ro.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    receivers.clear();
    for (std::size_t i = 0; i < o->ComponentCount(); ++i)
      if (o->ComponentAt(i).IsBehaviour())
        receivers.emplace_back(static_cast<Behaviour*>(&o->ComponentAt(i)));
    for (const Ref<Behaviour>& r : receivers) {
      Behaviour* b = r.Get();
      if (b != nullptr && ro && o->ActiveInHierarchy()) f(*b);
    }
  }
}

}  // namespace

void World::CollectPairs() {
  current.Swap(previous);
  current.Clear();
  currentIndex.clear();
  const int manifolds = dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() >= PhysicsWorld3D::kContactOffset) continue;
      const auto id0 = static_cast<std::size_t>(point.m_index0);
      const auto id1 = static_cast<std::size_t>(point.m_index1);
      if (id0 >= nodesById.size() || id1 >= nodesById.size()) continue;
      ColliderNode* n0 = nodesById[id0];
      ColliderNode* n1 = nodesById[id1];
      if (n0 == nullptr || n1 == nullptr || n0 == n1) continue;
      const bool trigger = n0->trigger || n1->trigger;
      const PairKey key = PairKey::Of(*n0->collider, *n1->collider, trigger);
      // The pair's first collider is the one with the lower identity.
      const bool flip = IdentityOf(*n0->collider) != key.a;
      const ColliderNode& na = flip ? *n1 : *n0;
      const ColliderNode& nb = flip ? *n0 : *n1;
      std::vector<PairState>& states = current.States();
      auto [it, added] = currentIndex.try_emplace(key, states.size());
      if (added) {
        PairState s;
        s.key = key;
        s.a = na.collider;
        s.b = nb.collider;
        s.bodyA = BodyRef(na);
        s.bodyB = BodyRef(nb);
        s.velocityA = VelocityOf(na);
        s.velocityB = VelocityOf(nb);
        s.trigger = trigger;
        states.push_back(std::move(s));
      }
      if (trigger) continue;
      PairState& s = states[it->second];
      // Bullet's normal points from the manifold's second object toward its first.
      const Vec3f normal = ToGlm(point.m_normalWorldOnB);
      Contact3D c;
      c.point = 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
      c.normal = flip ? -normal : normal;
      c.thisCollider = s.a;
      c.otherCollider = s.b;
      c.separation = point.getDistance();
      s.contacts.push_back(std::move(c));
    }
  }
  current.Seal();
  overlapEvents.clear();
  contactEvents.clear();
  ComparePairs<PairState>(current, previous, [&](PairPhase phase, const PairState& s) {
    auto& events = s.trigger ? overlapEvents : contactEvents;
    events.push_back(PairEvent{phase, s});
    if (phase == PairPhase::End) events.back().pair.contacts.clear();
  });
}

void World::Dispatch(std::vector<PairEvent>& pending) {
  // Taken out first: a moment may add or remove anything, queries and steps included.
  std::vector<PairEvent> events = std::move(pending);
  pending.clear();
  for (const PairEvent& e : events) {
    const PairState& s = e.pair;
    for (const bool sideA : {true, false}) {
      const Ref<Collider>& self = sideA ? s.a : s.b;
      const Ref<Collider>& other = sideA ? s.b : s.a;
      if (!self || !other) continue;  // a destroyed side gets and causes no moment
      const Ref<Rigidbody>& body = sideA ? s.bodyA : s.bodyB;
      if (s.trigger) {
        ForEachReceiver(self, body, [&](Behaviour& b) {
          Collider* o = other.Get();
          if (o == nullptr) return;
          switch (e.phase) {
            case PairPhase::Begin:
              b.OnOverlapBegin(*o);
              break;
            case PairPhase::Stay:
              b.OnOverlapStay(*o);
              break;
            case PairPhase::End:
              b.OnOverlapEnd(*o);
              break;
          }
        });
      } else {
        const ContactReport3D report = ReportFor(s, sideA);
        ForEachReceiver(self, body, [&](Behaviour& b) {
          switch (e.phase) {
            case PairPhase::Begin:
              b.OnContactBegin(report);
              break;
            case PairPhase::Stay:
              b.OnContactStay(report);
              break;
            case PairPhase::End:
              b.OnContactEnd(report);
              break;
          }
        });
      }
    }
  }
}

}  // namespace orbitkit::detail3d

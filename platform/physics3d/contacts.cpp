// Touching and overlapping pairs after each step, and their moments.
#include <utility>

#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit::detail3d {
namespace {

Ref<Rigidbody> BodyRef(const ColliderNode& n) {
  return n.body ? n.body->ref : Ref<Rigidbody>();
}

// Writes into `report` what a collider's side receives about the other side of `pair`, whose
// points are in `points`.
void FillReport(ContactReport3D& report, const PairState& pair,
                const std::vector<Contact3D>& points, bool sideA) {
  const Ref<Collider>& other = sideA ? pair.b : pair.a;
  const Ref<Rigidbody>& otherBody = sideA ? pair.bodyB : pair.bodyA;
  report.collider = other;
  report.rigidbody = otherBody;
  if (Rigidbody* rb = otherBody.Get())
    report.gameObject = &rb->GetGameObject();
  else if (Collider* c = other.Get())
    report.gameObject = &c->GetGameObject();
  else
    report.gameObject = nullptr;
  report.relativeVelocity =
      sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
  const auto from = points.begin() + pair.first;
  report.contacts.assign(from, from + pair.count);
  if (!sideA)
    for (Contact3D& c : report.contacts) {
      c.normal = -c.normal;
      std::swap(c.thisCollider, c.otherCollider);
    }
}

// Calls `f` on every behaviour of the collider's object and of its body's object (active
// objects only; enabled or not). An object without behaviours costs no allocation.
template <class F>
void ForEachReceiver(const Ref<Collider>& self, const Ref<Rigidbody>& body, F&& f) {
  Collider* c = self.Get();
  if (c == nullptr) return;
  GameObject* own = &c->GetGameObject();
  Rigidbody* rb = body.Get();
  GameObject* carrier =
      rb != nullptr && &rb->GetGameObject() != own ? &rb->GetGameObject() : nullptr;
  // Most colliders of a busy scene have no behaviours on either object.
  if (own->BehaviourCount() == 0 && (carrier == nullptr || carrier->BehaviourCount() == 0)) return;
  Ref<GameObject> objects[2] = {Ref<GameObject>(own), Ref<GameObject>(carrier)};
  std::vector<Ref<Behaviour>> receivers;
  for (const Ref<GameObject>& ro : objects) {
    GameObject* o = ro.Get();
    if (o == nullptr || o->BehaviourCount() == 0 || !o->ActiveInHierarchy()) continue;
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
  std::swap(currentIndex, previousIndex);
  currentIndex.Clear();
  stepPoints.clear();
  std::vector<PairState>& states = current.States();
  const int manifolds = dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(m);
    // The points of a manifold nearly always name one pair: look it up once for them.
    int lastIds[2] = {-1, -1};
    std::size_t last = 0;
    bool flip = false;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() >= PhysicsWorld3D::kContactOffset) continue;
      if (point.m_index0 != lastIds[0] || point.m_index1 != lastIds[1]) {
        const auto id0 = static_cast<std::size_t>(point.m_index0);
        const auto id1 = static_cast<std::size_t>(point.m_index1);
        if (id0 >= nodesById.size() || id1 >= nodesById.size()) continue;
        ColliderNode* n0 = nodesById[id0];
        ColliderNode* n1 = nodesById[id1];
        if (n0 == nullptr || n1 == nullptr || n0 == n1) continue;
        const bool trigger = n0->trigger || n1->trigger;
        // The records' handles name the colliders (their objects are not read).
        const std::uint64_t identity0 = IdentityOf(n0->ref.Key());
        const PairKey key = PairKey::Of(identity0, IdentityOf(n1->ref.Key()), trigger);
        // The pair's first collider is the one with the lower identity.
        flip = identity0 != key.a;
        const auto [place, added] = currentIndex.TryEmplace(key, states.size());
        const std::size_t at = *place;
        if (added) {
          const ColliderNode& na = flip ? *n1 : *n0;
          const ColliderNode& nb = flip ? *n0 : *n1;
          PairState s;
          s.key = key;
          s.a = na.ref;
          s.b = nb.ref;
          s.bodyA = BodyRef(na);
          s.bodyB = BodyRef(nb);
          s.velocityA = na.body ? VelocityBeforeStep(*na.body) : Vec3f(0.0f);
          s.velocityB = nb.body ? VelocityBeforeStep(*nb.body) : Vec3f(0.0f);
          s.trigger = trigger;
          states.push_back(s);
        }
        last = at;
        lastIds[0] = point.m_index0;
        lastIds[1] = point.m_index1;
      }
      const PairState& s = states[last];
      if (s.trigger) continue;
      // Bullet's normal points from the manifold's second object toward its first.
      const Vec3f normal = ToGlm(point.m_normalWorldOnB);
      Contact3D c;
      c.point = 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
      c.normal = flip ? -normal : normal;
      c.thisCollider = s.a;
      c.otherCollider = s.b;
      c.separation = point.getDistance();
      stepPoints.push_back({static_cast<std::uint32_t>(last), c});
    }
  }
  GroupPoints();
  overlapEvents.Clear();
  contactEvents.Clear();
  ComparePairs(current, currentIndex, previous, previousIndex,
               [&](PairPhase phase, const PairState& s) {
                 EventList& list = s.trigger ? overlapEvents : contactEvents;
                 list.events.push_back(PairEvent{phase, s});
                 if (phase == PairPhase::End) list.events.back().pair.count = 0;
               });
  // The contact moments' points are this step's, where their pairs name them (trigger pairs
  // have none): the list takes them over, and its old storage serves the next step.
  std::swap(contactEvents.points, pairPoints);
}

void World::GroupPoints() {
  // Each pair's points together, in the order they were found (a pair's points may come from
  // more than one manifold).
  std::vector<PairState>& states = current.States();
  for (const PointOf& p : stepPoints)
    ++states[p.pair].count;
  std::uint32_t next = 0;
  for (PairState& s : states) {
    s.first = next;
    next += s.count;
    s.count = 0;
  }
  ReserveGrowing(pairPoints, next);
  pairPoints.resize(next);
  for (const PointOf& p : stepPoints) {
    PairState& s = states[p.pair];
    pairPoints[s.first + s.count++] = p.point;
  }
}

void World::Dispatch(EventList& pending) {
  // Taken out first: a moment may add or remove anything, queries and steps included. The list
  // goes back to the spares afterwards, so its storage is used again (and a dispatch inside a
  // moment takes another one).
  EventList taken;
  if (!spareEvents.empty()) {
    taken = std::move(spareEvents.back());
    spareEvents.pop_back();
  }
  std::swap(taken, pending);
  ContactReport3D report;  // its storage is used again for every report of this dispatch
  for (const PairEvent& e : taken.events) {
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
        bool filled = false;  // built for the first receiver, if any
        ForEachReceiver(self, body, [&](Behaviour& b) {
          if (!filled) FillReport(report, s, taken.points, sideA);
          filled = true;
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
  taken.Clear();
  spareEvents.push_back(std::move(taken));
}

}  // namespace orbitkit::detail3d

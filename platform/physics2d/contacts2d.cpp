// Touching pairs of the 2D world and the contact and overlap moments made from them.
//
// Box2D reports begin and end from inside its step, where nothing may change the world. Instead,
// after each step the touching contacts are read from the world and compared with the last
// step's (pairs of colliders, so a rebuilt fixture keeps its pair): new pairs begin, kept pairs
// stay, missing pairs end. Only PreSolve is used during the step, to keep each contact's relative
// velocity from before the solver.

#include <algorithm>
#include <functional>

#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit {
namespace detail2d {

namespace {
b2Vec2 RelativeVelocity(const b2Contact& contact) {
  // B's velocity minus A's, at the first contact point (between the centres without one).
  const b2Body& a = *contact.GetFixtureA()->GetBody();
  const b2Body& b = *contact.GetFixtureB()->GetBody();
  b2Vec2 point = 0.5f * (a.GetWorldCenter() + b.GetWorldCenter());
  if (contact.GetManifold()->pointCount > 0) {
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    point = wm.points[0];
  }
  return b.GetLinearVelocityFromWorldPoint(point) - a.GetLinearVelocityFromWorldPoint(point);
}
}  // namespace

void ContactListener2D::PreSolve(b2Contact* contact, const b2Manifold*) {
  impl_.preSolve.TryEmplace(contact, RelativeVelocity(*contact));  // the first one counts
}

bool ContactListener2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !impl_.ignored.Contains(*ColliderOf(a), *ColliderOf(b));
}

}  // namespace detail2d

using detail2d::PairEvent;
using detail2d::PairState;

void PhysicsWorld2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  impl_->ignored.Set(a, b, ignore);
  // Existing contacts are filtered again (and dropped) at the next step; new pairs are looked for.
  for (const Collider2D* c : {&a, &b})
    if (c->node_ != nullptr && c->node_->fixture != nullptr) c->node_->fixture->Refilter();
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  return impl_->ignored.Contains(a, b);
}

void PhysicsWorld2D::Forget(const Collider2D& collider) {
  impl_->ignored.Forget(collider);
}

void PhysicsWorld2D::Impl::CollectPairs() {
  previous.Swap(touching);
  touching.Clear();
  events.clear();
  // The touching contacts first, sorted by their pairs' keys, so that moments run in an order
  // that does not depend on Box2D's lists; the pairs' states are then made in that order.
  touches.clear();
  for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    touches.push_back(
        {PairKey::Of(IdentityOf(detail2d::NodeOf(fa)->ref.Key()),
                     IdentityOf(detail2d::NodeOf(fb)->ref.Key()), fa->IsSensor() || fb->IsSensor()),
         c});
  }
  std::ranges::sort(touches, std::less<>{}, &Touch::key);
  std::vector<PairState>& states = touching.States();
  ReserveGrowing(states, touches.size());
  states.resize(touches.size());
  for (std::size_t i = 0; i < touches.size(); ++i)
    FillState(states[i], touches[i].key, *touches[i].contact);
  touching.Seal();
  ComparePairs<PairState>(touching, previous, [&](PairPhase phase, const PairState& s) {
    events.push_back({phase, s});
    if (phase == PairPhase::End) events.back().state.pointCount = 0;
  });
}

void PhysicsWorld2D::Impl::FillState(PairState& s, const PairKey& key, b2Contact& c) const {
  const b2Fixture* fa = c.GetFixtureA();
  const b2Fixture* fb = c.GetFixtureB();
  const detail2d::ColliderNode2D* na = detail2d::NodeOf(fa);
  const detail2d::ColliderNode2D* nb = detail2d::NodeOf(fb);
  s = PairState{};
  s.key = key;
  // a is the collider with the smaller key; Box2D's fixture A may be either.
  const bool swapped = IdentityOf(na->ref.Key()) != key.a;
  if (swapped) std::swap(na, nb);
  s.a = na->ref;
  s.b = nb->ref;
  if (na->body != nullptr) s.bodyA = na->body->ref;
  if (nb->body != nullptr) s.bodyB = nb->body->ref;
  if (key.trigger) return;
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  s.pointCount = c.GetManifold()->pointCount;
  s.normal = wm.normal;
  for (int i = 0; i < s.pointCount; ++i) {
    s.points[i] = wm.points[i];
    s.separations[i] = wm.separations[i];
  }
  const b2Vec2* v = preSolve.Find(&c);
  s.relativeVelocity = v != nullptr ? *v : detail2d::RelativeVelocity(c);
  if (swapped) {  // told from Box2D's A: turned to be told from a
    s.normal = -s.normal;
    s.relativeVelocity = -s.relativeVelocity;
  }
}

void PhysicsWorld2D::Impl::Dispatch(bool sensors) {
  // Begins, then stays, then ends (as collected). Moments may add or remove nothing from
  // `events`: it is rebuilt only by the next step.
  for (std::size_t i = 0; i < events.size(); ++i) {
    const PairEvent& e = events[i];
    if (e.state.key.trigger != sensors) continue;
    Deliver(e, true);
    Deliver(e, false);
  }
}

namespace {
void Gather(const GameObject* o, std::vector<Ref<Component>>& out) {
  if (o == nullptr || o->BehaviourCount() == 0 || !o->ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < o->ComponentCount(); ++i)
    if (Component& c = o->ComponentAt(i); c.IsBehaviour()) out.emplace_back(&c);
}
}  // namespace

void PhysicsWorld2D::Impl::Deliver(const PairEvent& event, bool sideA) {
  const PairState& s = event.state;
  Collider2D* self = (sideA ? s.a : s.b).Get();
  if (self == nullptr) return;
  const Ref<Collider2D>& other = sideA ? s.b : s.a;
  const Ref<Rigidbody2D>& selfBody = sideA ? s.bodyA : s.bodyB;
  const Ref<Rigidbody2D>& otherBody = sideA ? s.bodyB : s.bodyA;

  // The behaviours of the collider's object and of its body's object (once if the same).
  recipients.clear();
  const GameObject* own = &self->GetGameObject();
  Gather(own, recipients);
  if (const Rigidbody2D* b = selfBody.Get(); b != nullptr && &b->GetGameObject() != own)
    Gather(&b->GetGameObject(), recipients);
  if (recipients.empty()) return;

  // Moments may change the world but never dispatch again, so `recipients` stays ours.
  const auto call = [&](auto&& moment) {
    for (const Ref<Component>& r : recipients) {
      Component* c = r.Get();
      if (c == nullptr || !c->GetGameObject().ActiveInHierarchy()) continue;
      moment(static_cast<Behaviour&>(*c));
    }
  };

  if (s.key.trigger) {
    Collider2D* o = other.Get();
    if (o == nullptr) return;  // the other collider was destroyed: there is nothing to name
    Ref<Collider2D> keep(o);
    call([&](Behaviour& b) {
      if (Collider2D* alive = keep.Get()) {
        if (event.phase == PairPhase::Begin)
          b.OnOverlapBegin2D(*alive);
        else if (event.phase == PairPhase::Stay)
          b.OnOverlapStay2D(*alive);
        else
          b.OnOverlapEnd2D(*alive);
      }
    });
    return;
  }

  ContactReport2D report;
  report.collider = other;
  report.rigidbody = otherBody;
  if (const Rigidbody2D* b = otherBody.Get())
    report.gameObject = &b->GetGameObject();
  else if (const Collider2D* o = other.Get())
    report.gameObject = &o->GetGameObject();
  const float sign = sideA ? 1.0f : -1.0f;  // s is told from a's side: b - a, normal a -> b
  report.relativeVelocity = sign * detail2d::FromB2(s.relativeVelocity);
  for (int i = 0; i < s.pointCount; ++i) {
    Contact2D c;
    c.point = detail2d::FromB2(s.points[i]);
    c.normal = -sign * detail2d::FromB2(s.normal);  // from the other collider toward this one
    c.separation = s.separations[i];
    c.relativeVelocity = report.relativeVelocity;
    c.collider = self;
    c.otherCollider = other;
    c.rigidbody = selfBody;
    c.otherRigidbody = otherBody;
    report.contacts.push_back(c);
  }
  call([&](Behaviour& b) {
    if (event.phase == PairPhase::Begin)
      b.OnContactBegin2D(report);
    else if (event.phase == PairPhase::Stay)
      b.OnContactStay2D(report);
    else
      b.OnContactEnd2D(report);
  });
}

}  // namespace orbitkit

// 1,000 darts hit a wall in one step and stick: each sticky component's contact moment (the
// validation, the stick record, its anchors and the fixed joint connected to the wall's body),
// against making the same joints directly on the platform (add, anchors, axis, break limits,
// collision, preprocessing, connected body last). Darts and wall stand apart: the contact reports
// are made once, and nothing is stepped, so both sides do exactly the joints' share of the work.
// Between two calls the sticks are let go outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/support/allocations.hpp"
#include "bench/support/series.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/scene/engine.hpp"
#include "sticky/quib.hpp"
#include "sticky/quib2d.hpp"

namespace orbitkit::bench {
namespace {

using Quibbledorn::Quib;
using Quibbledorn::Quib2D;
using Quibbledorn::Sticky2D;
using Quibbledorn::Sticky3D;

template <class D>
struct Kinds;
template <>
struct Kinds<Sticky3D> {
  using Round = SphereCollider;
  using Wall = BoxCollider;
  using Joint = FixedJoint;
  static void Kinematic(Rigidbody& body) { body.IsKinematic(true); }
  static void Contact(Quib& q, const ContactReport3D& r) { q.OnContactBegin(r); }
};
template <>
struct Kinds<Sticky2D> {
  using Round = CircleCollider2D;
  using Wall = BoxCollider2D;
  using Joint = FixedJoint2D;
  static void Kinematic(Rigidbody2D& body) { body.BodyType(RigidbodyType2D::Kinematic); }
  static void Contact(Quib2D& q, const ContactReport2D& r) { q.OnContactBegin2D(r); }
};

// Darts on a grid 1.5 m apart, and a wall with a kinematic body beside them; the report each
// dart's contact moment gets (a touch on its +x side, closing at 8 m/s).
template <class D>
class DartScene {
 public:
  using Q = typename D::Quib;
  using K = Kinds<D>;

  explicit DartScene(int count) {
    GameObject& wallObject = scene_.CreateGameObject("Wall");
    wallObject.GetTransform().Position(Vec3f(-10, 0, 0));
    wall_ = &wallObject.template AddComponent<typename K::Wall>();
    wallBody_ = &wallObject.template AddComponent<typename D::Body>();
    K::Kinematic(*wallBody_);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
      GameObject& o = scene_.CreateGameObject("Dart");
      const Vec3f at(1.5f * static_cast<float>(i % side), 1.5f * static_cast<float>(i / side), 0);
      o.GetTransform().Position(at);
      o.template AddComponent<typename K::Round>();
      darts_.push_back(&o.template AddComponent<Q>());
      reports_.push_back(Report(at + Vec3f(0.5f, 0, 0)));
    }
  }

  // The contact moments of every dart.
  void Stick() {
    for (std::size_t i = 0; i < darts_.size(); ++i)
      K::Contact(*darts_[i], reports_[i]);
  }
  // The same joints, made directly.
  void Direct() {
    for (std::size_t i = 0; i < darts_.size(); ++i) {
      Q& q = *darts_[i];
      const Vec3f point = D::Point(reports_[i].contacts[0].point);
      const Vec3f local = q.GetTransform().InverseTransformPoint(point);
      const Vec3f connected = wall_->GetTransform().InverseTransformPoint(point);
      auto& joint = q.GetGameObject().template AddComponent<typename K::Joint>();
      if constexpr (D::kAxes == 3) {
        joint.Anchor(local);
        joint.ConnectedAnchor(connected);
        joint.Axis(Vec3f(1, 0, 0));
        joint.BreakForce(Physics::kInfinity);
        joint.BreakTorque(Physics::kInfinity);
        joint.EnableCollision(false);
        joint.EnablePreprocessing(true);
      } else {
        joint.Anchor(Vec2f(local));
        joint.ConnectedAnchor(Vec2f(connected));
        joint.DampingRatio(0.0f);
        joint.Frequency(0.0f);
        joint.EnableCollision(false);
      }
      joint.ConnectedBody(wallBody_);
      direct_.push_back(&joint);
    }
  }
  // Lets every stick and every direct joint go.
  void Reset() {
    for (Q* q : darts_)
      q->CleanUp();
    for (const Ref<typename K::Joint>& j : direct_)
      if (j != nullptr) scene_.Destroy(*j);
    direct_.clear();
    scene_.FlushDestroys();
  }

 private:
  typename D::ContactReport Report(const Vec3f& point) const {
    typename D::ContactReport r;
    r.collider = wall_;
    r.rigidbody = wallBody_;
    r.gameObject = &wall_->GetGameObject();
    if constexpr (D::kAxes == 3) {
      r.relativeVelocity = Vec3f(-8, 0, 0);
      Contact3D c;
      c.point = point;
      c.normal = Vec3f(-1, 0, 0);
      c.otherCollider = wall_;
      r.contacts.push_back(c);
    } else {
      r.relativeVelocity = Vec2f(-8, 0);
      Contact2D c;
      c.point = Vec2f(point);
      c.normal = Vec2f(-1, 0);
      c.otherCollider = wall_;
      r.contacts.push_back(c);
    }
    return r;
  }

  Engine engine_;
  Scene& scene_ = engine_.ActiveScene();
  typename D::Collider* wall_ = nullptr;
  typename D::Body* wallBody_ = nullptr;
  std::vector<Q*> darts_;
  std::vector<typename D::ContactReport> reports_;
  std::vector<Ref<typename K::Joint>> direct_;
};

double Seconds(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `work` per iteration with the reset outside the timing; reports "allocs" (per call, the
// reset's not counted) and "allocs_per_joint".
template <class Work, class Reset>
void MeasureSticks(benchmark::State& state, Work&& work, Reset&& reset) {
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = AllocationCount();
    work();
    allocations += AllocationCount() - before;
    state.PauseTiming();
    reset();
    state.ResumeTiming();
  }
  const double perCall = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs"] = perCall;
  state.counters["allocs_per_joint"] = perCall / static_cast<double>(state.range(0));
}

template <class D>
void DirectCase(benchmark::State& state) {
  DartScene<D> s(static_cast<int>(state.range(0)));
  MeasureSticks(
      state, [&] { s.Direct(); }, [&] { s.Reset(); });
}

// The sticks, and their time over the direct joints' ("ratio"): the two timed in alternating
// rounds on one scene, the median of the rounds' ratios.
template <class D>
void StickCase(benchmark::State& state) {
  DartScene<D> s(static_cast<int>(state.range(0)));
  MeasureSticks(
      state, [&] { s.Stick(); }, [&] { s.Reset(); });
  std::vector<double> ratios;
  for (int round = 0; round < 15; ++round) {
    const double direct = Seconds([&] { s.Direct(); });
    s.Reset();
    const double stick = Seconds([&] { s.Stick(); });
    s.Reset();
    if (direct > 0.0) ratios.push_back(stick / direct);
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  state.counters["ratio"] = ratios[ratios.size() / 2];
}

void BM_Platform3D_DirectJoints(benchmark::State& state) {
  DirectCase<Sticky3D>(state);
}
void BM_Quib_StickJoints(benchmark::State& state) {
  StickCase<Sticky3D>(state);
}
void BM_Platform2D_DirectJoints(benchmark::State& state) {
  DirectCase<Sticky2D>(state);
}
void BM_Quib2D_StickJoints(benchmark::State& state) {
  StickCase<Sticky2D>(state);
}

ORBITKIT_BENCH_JOINT_CASE(BM_Platform3D_DirectJoints);
ORBITKIT_BENCH_JOINT_CASE(BM_Quib_StickJoints);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform2D_DirectJoints);
ORBITKIT_BENCH_JOINT_CASE(BM_Quib2D_StickJoints);

}  // namespace
}  // namespace orbitkit::bench

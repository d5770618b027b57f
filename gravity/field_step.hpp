#pragma once
// The parts of a field's physics step that the 3D field and its 2D twin share rule for rule:
// filling a results array in either query form, judging the results in order, and the per-body
// marks of bodies already judged in this step. Each field brings its own queries per shape, its
// force laws, its static event and its types; the fields befriend FieldStep so that it can work
// on their run-time state.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics2d/physics2d_types.hpp"
#include "platform/physics3d/physics_types.hpp"
#include "platform/scene/game_object.hpp"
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

// The collider of a result: the overlaps give colliders, the casts hits that name one.
inline const orbitkit::Ref<orbitkit::Collider>& ColliderOf(
    const orbitkit::Ref<orbitkit::Collider>& c) {
  return c;
}
inline const orbitkit::Ref<orbitkit::Collider>& ColliderOf(const orbitkit::RayHit3D& hit) {
  return hit.collider;
}
inline const orbitkit::Ref<orbitkit::Collider2D>& ColliderOf(
    const orbitkit::Ref<orbitkit::Collider2D>& c) {
  return c;
}
inline const orbitkit::Ref<orbitkit::Collider2D>& ColliderOf(const orbitkit::RayHit2D& hit) {
  return hit.collider;
}

struct FieldStep {
  // Makes the buffers that wake made, or would have made: a missing array becomes a buffer of
  // the memory record's size (a negative size gives an empty buffer).
  template <class Field>
  static void MakeMissingBuffers(Field& field) {
    const auto length = [](std::int32_t size) {
      return static_cast<std::size_t>(std::max<std::int32_t>(size, 0));
    };
    if (!field.colliderListState_.exists) {
      field.colliderList.assign(length(field.memoryProperties.ColliderBuffer()), nullptr);
      field.colliderListState_ = {true, 0};
    }
    if (!field.raycastHitListState_.exists) {
      field.raycastHitList.assign(length(field.memoryProperties.RaycastHitBuffer()), {});
      field.raycastHitListState_ = {true, 0};
    }
  }

  // Step 2 for one shape: sets `count` to 0, runs the buffer-filling form `fill(buffer)` or the
  // allocating form `allocate()` into `list`, and stores the number of results in `count`.
  template <class Result, class Fill, class Allocate>
  static void Gather(std::vector<Result>& list, ResultsState& state, std::int32_t& count,
                     bool nonAlloc, Fill&& fill, Allocate&& allocate) {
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

  // Step 4: judges the first `count` results of `list` in order (both read again per element):
  // skips missing colliders, triggers, bodiless colliders and bodies judged already; for a body
  // the filters let through, the law, then the static event, then the message; then marks it.
  template <class Field, class Result>
  static void JudgeResults(Field& field, const std::vector<Result>& list,
                           const std::int32_t& count) {
    auto& own = field.GetTransform();
    // An index past the array (which a handler could have replaced) ends the walk.
    for (std::int32_t i = 0; i < count; ++i) {
      const auto index = static_cast<std::size_t>(i);
      if (index >= list.size()) break;
      const auto collRef = ColliderOf(list[index]);
      auto* coll = collRef.Get();
      if (coll == nullptr || coll->IsTrigger()) continue;
      const auto rigidRef = coll->AttachedRigidbody();
      auto* rigid = rigidRef.Get();
      if (rigid == nullptr) continue;
      // The body's mark, found once for the test and for marking it: unless code from outside
      // the field ran in between (handlers, receivers), which may add entries and so move it.
      bool* mark =
          field.rigidbodyCollection ? field.rigidbodyCollection->find_value(rigidRef) : nullptr;
      if (mark != nullptr && *mark) continue;
      bool outsideCodeRan = false;
      if (field.filterProperties.ValidateFilters(*rigid, *coll)) {
        field.ApplyForce(*rigid, own, *coll);
        if (field.eventProperties.EnableEvents() && !Field::OnApplyVrellEvent.Empty()) {
          outsideCodeRan = true;
          Field::OnApplyVrellEvent.Raise(field, *rigidRef, *collRef);
        }
        if (field.eventProperties.EnableSendMessage()) {
          outsideCodeRan = true;
          rigidRef->GetGameObject().SendMessage(
              Field::kApplyMessage, orbitkit::Value(orbitkit::Ref<orbitkit::Object>(&field)));
        }
      }
      if (mark != nullptr && !outsideCodeRan)
        *mark = true;
      else
        MarkJudged(field, rigidRef);
    }
  }

  // The marks: whether `rigid` has a true entry; gives it one (making the map if missing).
  template <class Field, class Body>
  static bool Judged(const Field& field, const orbitkit::Ref<Body>& rigid) {
    if (!field.rigidbodyCollection) return false;
    const bool* mark = field.rigidbodyCollection->find_value(rigid);
    return mark != nullptr && *mark;
  }
  template <class Field, class Body>
  static void MarkJudged(Field& field, const orbitkit::Ref<Body>& rigid) {
    if (!field.rigidbodyCollection) field.rigidbodyCollection.emplace();
    if (bool* mark = field.rigidbodyCollection->find_value(rigid))
      *mark = true;
    else
      field.rigidbodyCollection->try_emplace(rigid, true);
  }

  // Step 1: makes the map if missing and resets the mark of every body attached to a collider in
  // either results array, over each array's whole length (entries no query has written since
  // the array was made are empty and are not visited).
  template <class Field>
  static void Clean(Field& field) {
    if (!field.rigidbodyCollection) field.rigidbodyCollection.emplace();
    auto& marks = *field.rigidbodyCollection;
    if (marks.empty()) return;
    // A collider's attached body is a live body or the empty handle, which has no entry.
    const auto reset = [&marks](const auto& ref) {
      const auto* coll = ref.Get();
      if (coll == nullptr) return;
      if (bool* mark = marks.find_value(coll->AttachedRigidbody())) *mark = false;
    };
    const std::size_t colliders =
        std::min(field.colliderListState_.filled, field.colliderList.size());
    for (std::size_t i = 0; i < colliders; ++i)
      reset(field.colliderList[i]);
    const std::size_t hits =
        std::min(field.raycastHitListState_.filled, field.raycastHitList.size());
    for (std::size_t i = 0; i < hits; ++i)
      reset(field.raycastHitList[i].collider);
  }
};

}  // namespace Vrellmoor

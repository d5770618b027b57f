#pragma once
// VrellCollection: the bodies a companion of a gravity field has affected, each with the game
// time of its last effect and how long the effect lasts. Subclasses say what affecting a body
// and giving it back mean through three overridable operations; the collection itself only
// keeps the clock.
//
// The list grows by one entry for each distinct body ever affected and never shrinks. An entry
// whose body was destroyed stays in the list; `Sync` skips it and goes on with the entries after
// it. Entries keep their addresses when later ones are added, so an override may call `Add`.
// Finding a body's entry (every push) takes an index by body identity beside the list, not a
// walk of it.
//
// One design for both kinds of body: `VrellCollection` holds 3D rigid bodies,
// `VrellCollection2D` 2D ones.

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/ref_map.hpp"
#include "platform/scene/time.hpp"

namespace Vrellmoor {

template <class Body>
class VrellCollectionOf {
 public:
  using BodyType = Body;

  // One affected body.
  class EffectedObject {
   public:
    orbitkit::Ref<Body> _rigidbody() const { return rigidbody; }
    void _rigidbody(orbitkit::Ref<Body> value) {
      rigidbody = value;
      ++rebinds;  // every collection's index is made again before its next look-up
    }
    // Room for a subclass to keep the body's state from before the effect.
    const std::any& ObjectHistory() const { return objectHistory; }
    void ObjectHistory(std::any value) { objectHistory = std::move(value); }
    // Game time, in seconds, of the body's last effect.
    float GameTime() const { return gameTime; }
    void GameTime(float value) { gameTime = value; }
    // Seconds the effect lasts after GameTime.
    float TimeEffected() const { return timeEffected; }
    void TimeEffected(float value) { timeEffected = value; }

   private:
    friend class VrellCollectionOf;
    static inline std::uint64_t rebinds = 0;  // entries given another body, ever
    orbitkit::Ref<Body> rigidbody;
    std::any objectHistory;
    float gameTime = 0.0f;
    float timeEffected = 0.0f;
  };

  VrellCollectionOf() = default;
  virtual ~VrellCollectionOf() = default;
  VrellCollectionOf(const VrellCollectionOf&) = delete;
  VrellCollectionOf& operator=(const VrellCollectionOf&) = delete;

  // One entry per body ever affected, in order of first effect.
  const std::deque<EffectedObject>& EffectedObjects() const { return effectedObjects; }

  // Records that `rigid` was affected at `gameTime` for `timeEffected` seconds and applies the
  // effect: the body's entry is refreshed, or a new one is made (its history set before it
  // joins the list); then UpdateEffectedObject runs.
  void Add(Body& rigid, float gameTime, float timeEffected) {
    EffectedObject* entry = Find(rigid);
    if (entry != nullptr) {
      entry->gameTime = gameTime;
      entry->timeEffected = timeEffected;
    } else {
      EffectedObject made;
      made.rigidbody = orbitkit::Ref<Body>(rigid);
      made.gameTime = gameTime;
      made.timeEffected = timeEffected;
      SetEffectedObjectHistory(rigid, made);
      effectedObjects.push_back(std::move(made));
      Index(effectedObjects.size() - 1);
    }
    UpdateEffectedObject(rigid);
  }

  // Gives back what has expired: ResetEffectedObject for every entry more than its
  // `timeEffected` seconds (strictly) past its last effect, at the engine's game time. Expired
  // entries stay and are reset again at every Sync until an Add refreshes them.
  void Sync() {
    const float now = orbitkit::Time::Get().GameTime();
    // The count is read anew before each entry: an override may add bodies.
    for (std::size_t i = 0; i < effectedObjects.size(); ++i) {
      EffectedObject& entry = effectedObjects[i];
      if (entry.rigidbody == nullptr) continue;  // its body is gone: nothing to give back
      if (now - entry.gameTime > entry.timeEffected) ResetEffectedObject(entry);
    }
  }

  // For subclasses. Called once for a body's new entry, before the entry joins the list.
  virtual void SetEffectedObjectHistory(Body& /*rigid*/, EffectedObject& /*effectedObject*/) {}
  // Called after every Add.
  virtual void UpdateEffectedObject(Body& /*rigid*/) {}
  // Called for an expired entry (whose body exists) at every Sync.
  virtual void ResetEffectedObject(EffectedObject& /*effectedObject*/) {}

 private:
  // The first entry whose body is `rigid`; an entry whose body was destroyed matches none (a
  // handle keeps its identity, and no other object ever has it).
  EffectedObject* Find(const Body& rigid) {
    if (indexedRebinds_ != EffectedObject::rebinds) Reindex();
    const std::size_t* at = index_.find_value(orbitkit::Ref<Body>(const_cast<Body*>(&rigid)));
    return at != nullptr ? &effectedObjects[*at] : nullptr;
  }
  // Notes the entry at `at` under its body, unless an earlier entry has that body.
  void Index(std::size_t at) { index_.try_emplace(effectedObjects[at].rigidbody, at); }
  void Reindex() {
    index_ = {};
    for (std::size_t i = 0; i < effectedObjects.size(); ++i)
      Index(i);
    indexedRebinds_ = EffectedObject::rebinds;
  }

  std::deque<EffectedObject> effectedObjects;
  orbitkit::RefMap<Body, std::size_t> index_;  // the first entry of each body
  std::uint64_t indexedRebinds_ = 0;
};

// The bodies a 3D companion has affected.
using VrellCollection = VrellCollectionOf<orbitkit::Rigidbody>;
// The bodies a 2D companion has affected.
using VrellCollection2D = VrellCollectionOf<orbitkit::Rigidbody2D>;

}  // namespace Vrellmoor

#pragma once
// A filter record: which targets a system's component may act on. Four ordered lists of
// entries — game objects, tags, bounds, physics materials — judged in that order, each entry in
// list order, and a layer mask. The first entry that matches decides with its own verdict;
// only when none matches does the mask decide.
//
// One design for every system that filters its targets, over the dimension `D` (a system's
// traits derived from Dim3D or Dim2D: its collider, body and material kinds and a body's physics
// position as a point) and `Owner`, which names the record in scene files:
// `Owner::kStoredOwner` + the dimension's suffix + ".FilterProperties" ("Vrellmoor.Vrell2D.
// FilterProperties"), its entries after a further dot. Each system keeps its own copy of the
// design: records of two owners are distinct types.
//
// Two forms of the test, for the two kinds of target:
//   - a body, found through the collider `coll` (which may sit on a child of the body's object):
//     the object, tag, bounds and layer tests use the body's object and physics position;
//   - a scene object and the collider touched: they use that object and its world position.
// The material test always uses `coll`.
//
// Entries compare by the engine's reference rule (a destroyed object is none):
//   - a game-object entry without an object never matches (a target always has one);
//   - a tag entry left empty never matches (every object carries a tag, never the empty text);
//   - a bounds entry without a collider, or whose collider was destroyed, never matches;
//   - a material entry without a material matches every collider that has none.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

template <class D, class Owner>
class TargetFilter {
 public:
  using ColliderType = typename D::Collider;
  using BodyType = typename D::Body;
  using MaterialType = typename D::Material;

  // The stored type name of the record, and of its entries after a dot.
  static std::string StoredName() {
    return std::string(Owner::kStoredOwner) + std::string(D::kSuffix) + ".FilterProperties";
  }

  // The verdict of a matching entry.
  enum class EffectType : std::int32_t { Effect = 0, DontEffect = 1 };
  friend constexpr auto EnumEntries(EffectType) {
    return std::array{EnumEntry<EffectType>{EffectType::Effect, "Effect"},
                      EnumEntry<EffectType>{EffectType::DontEffect, "DontEffect"}};
  }

  // Matches when the body's object carries `tag`.
  class TagFilter {
   public:
    EffectType _effectType() const { return effectType; }
    void _effectType(EffectType value) { effectType = value; }
    const std::string& Tag() const { return tag; }
    void Tag(std::string value) { tag = std::move(value); }

    static void Describe(TypeBuilder<TagFilter>& t) {
      t.Name(StoredName() + ".TagFilter");
      t.Field("effectType", &TagFilter::effectType);
      t.Field("tag", &TagFilter::tag);
    }

   private:
    friend class TargetFilter;
    EffectType effectType = EffectType::Effect;
    std::string tag;
  };

  // Matches when `gameObject` is the body's object.
  class GameObjectFilter {
   public:
    EffectType _effectType() const { return effectType; }
    void _effectType(EffectType value) { effectType = value; }
    Ref<GameObject> _gameObject() const { return gameObject; }
    void _gameObject(Ref<GameObject> value) { gameObject = value; }

    static void Describe(TypeBuilder<GameObjectFilter>& t) {
      t.Name(StoredName() + ".GameObjectFilter");
      t.Field("effectType", &GameObjectFilter::effectType);
      t.Field("gameObject", &GameObjectFilter::gameObject);
    }

   private:
    friend class TargetFilter;
    EffectType effectType = EffectType::Effect;
    Ref<GameObject> gameObject;
  };

  // Matches when the world bounds of `collider`, read at the moment of the test, contain the
  // body's physics position.
  class BoundsFilter {
   public:
    EffectType _effectType() const { return effectType; }
    void _effectType(EffectType value) { effectType = value; }
    Ref<ColliderType> _collider() const { return collider; }
    void _collider(Ref<ColliderType> value) { collider = value; }

    static void Describe(TypeBuilder<BoundsFilter>& t) {
      t.Name(StoredName() + ".BoundsFilter");
      t.Field("effectType", &BoundsFilter::effectType);
      t.Field("collider", &BoundsFilter::collider);
    }

   private:
    friend class TargetFilter;
    EffectType effectType = EffectType::Effect;
    Ref<ColliderType> collider;
  };

  // Matches when `physicMaterial` is the shared material of the collider being judged.
  class PhysicMaterialFilter {
   public:
    EffectType _effectType() const { return effectType; }
    void _effectType(EffectType value) { effectType = value; }
    Ref<MaterialType> _physicMaterial() const { return physicMaterial; }
    void _physicMaterial(Ref<MaterialType> value) { physicMaterial = value; }

    static void Describe(TypeBuilder<PhysicMaterialFilter>& t) {
      t.Name(StoredName() + ".PhysicMaterialFilter");
      t.Field("effectType", &PhysicMaterialFilter::effectType);
      t.Field("physicMaterial", &PhysicMaterialFilter::physicMaterial);
    }

   private:
    friend class TargetFilter;
    EffectType effectType = EffectType::Effect;
    Ref<MaterialType> physicMaterial;
  };

  std::vector<GameObjectFilter>& _gameObjectFilter() { return gameObjectFilter; }
  const std::vector<GameObjectFilter>& _gameObjectFilter() const { return gameObjectFilter; }
  void _gameObjectFilter(std::vector<GameObjectFilter> value) {
    gameObjectFilter = std::move(value);
  }
  std::vector<TagFilter>& _tagFilter() { return tagFilter; }
  const std::vector<TagFilter>& _tagFilter() const { return tagFilter; }
  void _tagFilter(std::vector<TagFilter> value) { tagFilter = std::move(value); }
  std::vector<BoundsFilter>& _boundsFilter() { return boundsFilter; }
  const std::vector<BoundsFilter>& _boundsFilter() const { return boundsFilter; }
  void _boundsFilter(std::vector<BoundsFilter> value) { boundsFilter = std::move(value); }
  std::vector<PhysicMaterialFilter>& _physicMaterialFilter() { return physicMaterialFilter; }
  const std::vector<PhysicMaterialFilter>& _physicMaterialFilter() const {
    return physicMaterialFilter;
  }
  void _physicMaterialFilter(std::vector<PhysicMaterialFilter> value) {
    physicMaterialFilter = std::move(value);
  }
  LayerBits _layerMaskFilter() const { return layerMaskFilter; }
  void _layerMaskFilter(LayerBits value) { layerMaskFilter = value; }

  // True when `rigid`, found through `coll`, is to be acted on (the body form above). Reads
  // only; allocates nothing. A record without entries (the usual case, asked once per body and
  // step) is only the mask test, inline.
  bool ValidateFilters(const BodyType& rigid, const ColliderType& coll) const {
    if (NoEntries())
      // Every object's layer is one of the 32: the mask of all of them needs no look at it.
      return layerMaskFilter == kAllLayers ||
             LayerInMask(layerMaskFilter, rigid.GetGameObject().Layer());
    return ValidateEntries(rigid.GetGameObject(), coll,
                           [&rigid] { return D::PhysicsPosition(rigid); });
  }
  // True when `gameobjectFilter`, touched through `coll`, is to be acted on (the object form).
  bool ValidateFilters(const GameObject& gameobjectFilter, const ColliderType& coll) const {
    if (NoEntries()) return LayerInMask(layerMaskFilter, gameobjectFilter.Layer());
    return ValidateEntries(gameobjectFilter, coll, [&gameobjectFilter] {
      return gameobjectFilter.GetTransform().Position();
    });
  }

  // True when the record lets every target through: no entries, and the mask of all layers
  // (every object's layer is one of the 32). A caller judging many targets may ask once and skip
  // the tests, asking again after anything that could edit the record ran.
  bool TakesEveryTarget() const { return NoEntries() && layerMaskFilter == kAllLayers; }

  static void Describe(TypeBuilder<TargetFilter>& t) {
    t.Name(StoredName());
    t.Field("gameObjectFilter", &TargetFilter::gameObjectFilter);
    t.Field("tagFilter", &TargetFilter::tagFilter);
    t.Field("boundsFilter", &TargetFilter::boundsFilter);
    t.Field("physicMaterialFilter", &TargetFilter::physicMaterialFilter);
    t.Field("layerMaskFilter", &TargetFilter::layerMaskFilter);
  }

 private:
  static bool Verdict(EffectType effect) { return effect == EffectType::Effect; }

  bool NoEntries() const {
    return gameObjectFilter.empty() && tagFilter.empty() && boundsFilter.empty() &&
           physicMaterialFilter.empty();
  }

  // `positionOf()` gives the target's position for the bounds entries (read only when there
  // are some).
  template <class PositionOf>
  bool ValidateEntries(const GameObject& object, const ColliderType& coll,
                       PositionOf&& positionOf) const {
    for (const GameObjectFilter& e : gameObjectFilter)
      if (e.gameObject.Get() == &object) return Verdict(e.effectType);
    for (const TagFilter& e : tagFilter)
      if (!e.tag.empty() && object.CompareTag(e.tag)) return Verdict(e.effectType);
    if (!boundsFilter.empty()) {
      const Vec3f position = positionOf();
      for (const BoundsFilter& e : boundsFilter) {
        const ColliderType* c = e.collider.Get();
        if (c != nullptr && c->Bounds().Contains(position)) return Verdict(e.effectType);
      }
    }
    const MaterialType* material = coll.SharedMaterial().Get();
    for (const PhysicMaterialFilter& e : physicMaterialFilter)
      if (e.physicMaterial.Get() == material) return Verdict(e.effectType);
    return LayerInMask(layerMaskFilter, object.Layer());
  }

  std::vector<GameObjectFilter> gameObjectFilter;
  std::vector<TagFilter> tagFilter;
  std::vector<BoundsFilter> boundsFilter;
  std::vector<PhysicMaterialFilter> physicMaterialFilter;
  LayerBits layerMaskFilter = kAllLayers;
};

}  // namespace orbitkit

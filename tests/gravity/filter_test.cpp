// Target filters: the order game object → tag → bounds → material → mask, the first matching
// entry deciding, and the same design over 2D bodies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gravity/field_scene.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics3d/physics_material.hpp"

namespace Vrellmoor {
namespace {

using Filter = Vrell::FilterProperties;
using Effect = Filter::EffectType;
using orbitkit::Rigidbody;

// A body "Target" (tag "Player", layer 3) with a plain collider on its own object and a
// collider of material "Metal" on a child object; a box "Zone" around it and a box "Elsewhere".
class FilterTest : public testing::FieldTest {
 protected:
  // The members are initialised in the order they stand here, before the constructor body runs.
  // Each one may use only those above it, so target and plain have to follow body.
  Rigidbody& body = Ball("Target", Vec3f(1, 0, 0));
  GameObject& target = body.GetGameObject();
  Collider& plain = *body.GetComponent<Collider>();
  orbitkit::PhysicsMaterial& metal = scene.CreateAsset<orbitkit::PhysicsMaterial>("Metal");
  orbitkit::PhysicsMaterial& wood = scene.CreateAsset<orbitkit::PhysicsMaterial>("Wood");
  // MetalPart() parents to target and assigns metal, so moving this line above either of them
  // would use a reference that is not yet bound.
  Collider& metalPart = MetalPart();
  // With a size of 2 the zone spans x from 0 to 2 and holds the body at x = 1; elsewhere spans 9
  // to 11 and does not.
  orbitkit::BoxCollider& zone = Box("Zone", Vec3f(1, 0, 0));
  orbitkit::BoxCollider& elsewhere = Box("Elsewhere", Vec3f(10, 0, 0));
  GameObject& stranger = Object("Stranger");

  FilterTest() {
    target.Tag("Player");
    target.Layer(3);
  }
  Collider& MetalPart() {
    GameObject& part = Object("Part");
    part.GetTransform().SetParent(&target.GetTransform(), false);
    // The part's tag and layer differ on purpose from those of the body's object. A filter that
    // read the collider's object instead would fail the cases on tag "Finish" and on mask 1 << 3.
    part.Tag("Finish");
    part.Layer(7);
    Collider& c = part.AddComponent<orbitkit::SphereCollider>();
    c.SharedMaterial(&metal);
    return c;
  }
  orbitkit::BoxCollider& Box(const std::string& name, const Vec3f& at) {
    orbitkit::BoxCollider& box = Object(name, at).AddComponent<orbitkit::BoxCollider>();
    box.Size(Vec3f(2.0f));
    return box;
  }
  static Filter::GameObjectFilter ObjectEntry(Effect e, GameObject* o) {
    Filter::GameObjectFilter f;
    f._effectType(e);
    f._gameObject(o);
    return f;
  }
  static Filter::TagFilter TagEntry(Effect e, std::string tag) {
    Filter::TagFilter f;
    f._effectType(e);
    f.Tag(std::move(tag));
    return f;
  }
  // The entry refers to the collider and not to a copy of its bounds, so moving or destroying the
  // collider later changes the verdict. A null collider is allowed and makes an entry that matches
  // nothing.
  static Filter::BoundsFilter BoundsEntry(Effect e, Collider* c) {
    Filter::BoundsFilter f;
    f._effectType(e);
    f._collider(c);
    return f;
  }
  // Null has a meaning here, unlike in the object and bounds entries: it matches a collider that
  // has no material.
  static Filter::PhysicMaterialFilter MaterialEntry(Effect e, orbitkit::PhysicsMaterial* m) {
    Filter::PhysicMaterialFilter f;
    f._effectType(e);
    f._physicMaterial(m);
    return f;
  }
};

TEST_F(FilterTest, TheFirstMatchingEntryDecidesInListOrder) {
  // Both are const and initialised from constants, so the lambdas below can read them without
  // capturing them. Without const, each lambda that uses them would need a capture.
  const Effect yes = Effect::Effect, no = Effect::DontEffect;
  struct Case {
    const char* name;
    std::function<void(Filter&)> setUp;
    bool throughPlain;      // the verdict for the body found through its plain collider
    bool throughMetalPart;  // ... and through its metal child collider
  };
  const std::vector<Case> cases = {
      {"a new record accepts every body", [](Filter&) {}, true, true},
      {"mask 0 refuses every body", [](Filter& f) { f._layerMaskFilter(0); }, false, false},
      {"the mask tests the body's layer, not the collider's",
       [](Filter& f) { f._layerMaskFilter(1 << 3); }, true, true},
      {"a tag entry overrides the mask",
       [](Filter& f) {
         // Mask 0 alone refuses, so an acceptance can come only from the tag entry. Other cases
         // below use mask 0 in the same way.
         f._layerMaskFilter(0);
         f._tagFilter().push_back(TagEntry(yes, "Player"));
       },
       true, true},
      {"the tag is the body's object's",
       [](Filter& f) { f._tagFilter().push_back(TagEntry(no, "Finish")); }, true, true},
      {"a game object entry comes before tags",
       [this](Filter& f) {
         // The lower-ranked list is filled first, which shows that the rank of the list decides
         // and not the order in which entries were added.
         f._tagFilter().push_back(TagEntry(yes, "Player"));
         f._gameObjectFilter().push_back(ObjectEntry(no, &target));
       },
       false, false},
      {"the first of two entries for one object decides",
       [this](Filter& f) {
         // The two entries disagree, so a filter that let the last match win would accept the body
         // here.
         f._gameObjectFilter().push_back(ObjectEntry(no, &target));
         f._gameObjectFilter().push_back(ObjectEntry(yes, &target));
       },
       false, false},
      {"an entry for another object does not match",
       [this](Filter& f) {
         f._layerMaskFilter(0);
         f._gameObjectFilter().push_back(ObjectEntry(yes, &stranger));
       },
       false, false},
      {"an entry without an object never matches",
       [](Filter& f) {
         f._layerMaskFilter(0);
         f._gameObjectFilter().push_back(ObjectEntry(yes, nullptr));
       },
       false, false},
      {"an empty tag never matches, whatever its verdict",
       [](Filter& f) {
         f._tagFilter().push_back(TagEntry(no, ""));
         f._tagFilter().push_back(TagEntry(yes, "Untagged"));
       },
       true, true},
      {"tags come before bounds",
       [this](Filter& f) {
         f._boundsFilter().push_back(BoundsEntry(no, &zone));
         f._tagFilter().push_back(TagEntry(yes, "Player"));
       },
       true, true},
      {"bounds that hold the body decide",
       [this](Filter& f) {
         f._layerMaskFilter(0);
         // This entry is passed over because its box does not hold the body; the search goes on to
         // the zone entry, which accepts.
         f._boundsFilter().push_back(BoundsEntry(yes, &elsewhere));
         f._boundsFilter().push_back(BoundsEntry(yes, &zone));
       },
       true, true},
      {"bounds come before materials",
       [this](Filter& f) {
         // Without the bounds entry both colliders would be accepted, the metal one by this entry
         // and the plain one by the default mask. The refusal of both therefore comes from the
         // bounds.
         f._physicMaterialFilter().push_back(MaterialEntry(yes, &metal));
         f._boundsFilter().push_back(BoundsEntry(no, &zone));
       },
       false, false},
      {"a bounds entry without a collider never matches",
       [](Filter& f) {
         f._layerMaskFilter(0);
         f._boundsFilter().push_back(BoundsEntry(yes, nullptr));
       },
       false, false},
      {"the material is the judged collider's",
       [this](Filter& f) { f._physicMaterialFilter().push_back(MaterialEntry(no, &metal)); }, true,
       false},
      {"an entry without a material matches colliders without one",
       [](Filter& f) { f._physicMaterialFilter().push_back(MaterialEntry(no, nullptr)); }, false,
       true},
      {"materials come before the mask",
       [this](Filter& f) {
         f._layerMaskFilter(0);
         // Wood matches neither collider. The metal part is accepted by the next entry, while the
         // plain collider matches nothing and falls through to mask 0.
         f._physicMaterialFilter().push_back(MaterialEntry(yes, &wood));
         f._physicMaterialFilter().push_back(MaterialEntry(yes, &metal));
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Filter filter;
    c.setUp(filter);
    // Both calls judge the same body, so the verdicts can differ only where a material entry
    // decides.
    EXPECT_EQ(filter.ValidateFilters(body, plain), c.throughPlain);
    EXPECT_EQ(filter.ValidateFilters(body, metalPart), c.throughMetalPart);
  }
}

TEST_F(FilterTest, ABoundsEntryWhoseColliderWasDestroyedNeverMatches) {
  orbitkit::BoxCollider& doomedZone = Box("Doomed zone", Vec3f(1, 0, 0));
  Filter filter;
  filter._layerMaskFilter(0);
  filter._boundsFilter().push_back(BoundsEntry(Effect::Effect, &doomedZone));
  // Checked while the box still exists, so that the later refusal can be put down to its
  // destruction.
  EXPECT_TRUE(filter.ValidateFilters(body, plain));
  scene.Destroy(doomedZone.GetGameObject());
  Step();
  // With no matching entry left, mask 0 decides. The entry is still in the list, but doomedZone
  // must not be used any more.
  EXPECT_FALSE(filter.ValidateFilters(body, plain));
}

TEST_F(FilterTest, BoundsAreReadAtEachCall) {
  Filter filter;
  filter._boundsFilter().push_back(BoundsEntry(Effect::DontEffect, &zone));
  EXPECT_FALSE(filter.ValidateFilters(body, plain));
  // The box now spans x from -6 to -4 and no longer holds the body at x = 1, so the default mask
  // accepts. No step runs in between: the new position counts at once.
  zone.GetTransform().Position(Vec3f(-5, 0, 0));
  EXPECT_TRUE(filter.ValidateFilters(body, plain));
}

TEST_F(FilterTest, AFieldJudgesEachBodyByItsOwnFilter) {
  Vrell& v = Field(Vec3f(0.0f));
  v._filterProperties()._tagFilter().push_back(TagEntry(Effect::DontEffect, "Player"));
  Rigidbody& other = Ball("Other", Vec3f(-1, 0, 0));
  Step();
  testing::ExpectNear(body.Velocity(), Vec3f(0.0f));
  // The default power 10 times the offset -1 gives a force of -10, and -10 · 0.02 / 1 = -0.2. The
  // tagged body at x = 1 would be pushed toward +x if the filter let it through.
  testing::ExpectNear(other.Velocity(), Vec3f(-0.2f, 0, 0));
}

// The same record over 2D bodies, colliders and materials; its bounds test uses (x, y, 0).
TEST_F(FilterTest, The2DRecordIsTheSameDesign) {
  using Filter2D = TargetFilter<Gravity2D>;
  GameObject& o = Object("Body2D", Vec3f(1, 1, 5));
  orbitkit::CircleCollider2D& circle = o.AddComponent<orbitkit::CircleCollider2D>();
  orbitkit::Rigidbody2D& rb = o.AddComponent<orbitkit::Rigidbody2D>();
  o.Tag("Player");
  auto box2d = [&](const char* name, float z) -> orbitkit::BoxCollider2D& {
    orbitkit::BoxCollider2D& b =
        Object(name, Vec3f(1, 1, z)).AddComponent<orbitkit::BoxCollider2D>();
    b.Size(orbitkit::Vec2f(2.0f));
    return b;
  };
  // Both boxes cover x and y from 0 to 2. Only this one also holds z = 0, the height at which the
  // body is tested although its object sits at z = 5.
  orbitkit::BoxCollider2D& inPlane = box2d("in plane", 0.0f);
  orbitkit::BoxCollider2D& raised = box2d("raised", 5.0f);

  Filter2D filter;
  filter._layerMaskFilter(0);
  EXPECT_FALSE(filter.ValidateFilters(rb, circle));
  // No effect type is set on this entry, yet it accepts below: a new entry starts with the
  // accepting verdict. The refusing tag entry further down has to set its own.
  Filter2D::BoundsFilter entry;
  entry._collider(&raised);
  filter._boundsFilter().push_back(entry);
  EXPECT_FALSE(filter.ValidateFilters(rb, circle));  // the body's z plays no part
  entry._collider(&inPlane);
  filter._boundsFilter().push_back(entry);
  EXPECT_TRUE(filter.ValidateFilters(rb, circle));

  Filter2D::TagFilter refuse;
  refuse._effectType(Filter2D::EffectType::DontEffect);
  refuse.Tag("Player");
  // The in-plane box still matches, but tags are consulted before bounds, so the verdict turns to
  // refusal.
  filter._tagFilter().push_back(refuse);
  EXPECT_FALSE(filter.ValidateFilters(rb, circle));
  // The registered names follow the 2D field's nested types and not the C++ template, so renaming
  // TargetFilter must leave them unchanged.
  EXPECT_EQ(orbitkit::TypeOf<Filter2D>().Name(), "Vrellmoor.Vrell2D.FilterProperties");
  EXPECT_EQ(orbitkit::TypeOf<Filter2D::TagFilter>().Name(),
            "Vrellmoor.Vrell2D.FilterProperties.TagFilter");
}

}  // namespace
}  // namespace Vrellmoor

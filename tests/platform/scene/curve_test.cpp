// Curves: Hermite segments between keys, held ends, steps, keys in any order.
#include "platform/scene/curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"

namespace orbitkit {
namespace {

// A key is written as time, value, incoming tangent, outgoing tangent. Before the first key and
// after the last, the curve holds that key's value: the line gives 0 at -3 and 1 at 5.
TEST(Curve, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_EQ(line.Length(), 2);
  const AnimationCurve ease({{0, 0, 0, 0}, {2, 4, 0, 0}});
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent turns the segment into a step: it stays at 1 up to 0.99 and jumps to 3
  // exactly at the next key's time.
  const AnimationCurve step({{0, 1, 0, inf}, {1, 3, 0, 0}});
  // Out of storage order, with a steep start: 0 -> 10 over 0..1 leaving at slope 30.
  const AnimationCurve shuffled({{1, 10, 0, 0}, {-5, 7, 0, 0}, {0, 0, 0, 30}});
  struct Case {
    const AnimationCurve* curve;
    float time, value;
  };
  // For ease at 0.5, s is 0.5 / 2 = 0.25, so the value is 4 * (0.1875 - 0.03125) = 0.625. For
  // shuffled at -2.5, the segment from 7 to 0 uses the incoming tangent 0 of the key at 0, not its
  // outgoing 30, which gives the plain midpoint 3.5.
  for (const Case& c : {Case{&line, 0.25f, 0.25f}, Case{&line, -3, 0}, Case{&line, 5, 1},
                        Case{&ease, 1, 2}, Case{&ease, 0.5f, 4 * (3 * 0.0625f - 2 * 0.015625f)},
                        Case{&step, 0.99f, 1}, Case{&step, 1, 3},
                        // h10(s) * m0 + h01(s) * 10 at s = 0.5: 0.125 * 30 + 0.5 * 10
                        Case{&shuffled, 0.5f, 8.75f}, Case{&shuffled, -5, 7},
                        Case{&shuffled, -2.5f, 3.5f}, Case{&shuffled, 9, 10}}) {
    EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << "at " << c.time;
  }
  // A curve without keys evaluates to 0, and one with a single key to that key's value at any
  // time.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  AnimationCurve single;
  EXPECT_EQ(single.AddKey({3, 2, 0, 0}), 0);
  EXPECT_EQ(single.Evaluate(-1), 2.0f);
  EXPECT_EQ(single.Evaluate(8), 2.0f);
}

// A component that exists only to carry a curve through a scene file; Describe ties the name used
// in the file to the member.
class Shaper : public Behaviour {
 public:
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  static void Describe(TypeBuilder<Shaper>& t) {
    t.Name("Test.Shaper");
    t.Field("curve", &Shaper::curve);
  }
};

TEST(Curve, IsStoredInSceneFiles) {
  RegisterType<Shaper>();
  Engine engine;
  const std::string text = R"({"objects": [{"name": "a", "components": [{"type": "Test.Shaper",
      "fields": {"curve": {"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 5,
      "inTangent": 2, "outTangent": 2}]}}}]}]})";
  SceneBuild build = BuildScene(engine, text, "shaper.json", "shaper");
  ASSERT_TRUE(build.Ok()) << ProblemsText(build.problems);
  engine.ReplaceScene(std::move(build.scene));
  // Copied by value on purpose: the second ReplaceScene below takes away the scene that owns this
  // Shaper, and a reference would dangle in the final comparison.
  const AnimationCurve curve = engine.ActiveScene().FindObjectOfType<Shaper>()->curve;
  EXPECT_EQ(curve.Length(), 2);
  EXPECT_NEAR(curve.Evaluate(2), 5.0f, 1e-6f);
  // Tangents are scaled by the segment's length, 2 * 2 = 4, and the first key's missing tangents
  // count as 0. That makes 0.5 + 2.5 - 0.5 = 2.5.
  EXPECT_NEAR(curve.Evaluate(1), 0.5f * 1 + 0.5f * 5 - 0.125f * 4, 1e-5f);  // halfway
  // Saved and loaded again, the same keys.
  SceneBuild again = BuildScene(engine, SaveScene(engine.ActiveScene()), "again.json", "again");
  ASSERT_TRUE(again.Ok()) << ProblemsText(again.problems);
  engine.ReplaceScene(std::move(again.scene));
  const AnimationCurve& copy = engine.ActiveScene().FindObjectOfType<Shaper>()->curve;
  ASSERT_EQ(copy.Length(), 2);
  EXPECT_EQ(copy.Keys()[1].inTangent, 2.0f);
  // Compared exactly, so saving must write the numbers without losing precision.
  EXPECT_EQ(copy.Evaluate(1.5f), curve.Evaluate(1.5f));
}

}  // namespace
}  // namespace orbitkit

// The drop-down list's value: kept to its options, and the value-changed calls it makes.
#include "platform/ui/dropdown.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

// Notes the values it is given.
class Taker final : public Component {
 public:
  std::vector<int> taken;
  void Take(std::int32_t v) { taken.push_back(v); }
  static void Describe(TypeBuilder<Taker>& t) {
    t.Name("Test.Taker");
    t.Operation("Take", &Taker::Take);
  }
};

TEST(DropdownTest, ANewSelectionCallsTheListWithItsIndex) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateGameObject("menu");
  Dropdown& d = o.AddComponent<Dropdown>();
  Taker& t = o.AddComponent<Taker>();
  d.Options() = {{"Low"}, {"Medium"}, {"High"}};
  d.OnValueChanged().Add(&t, "Take");
  d.OnValueChanged().Entries()[0].dynamic = true;
  d.OnValueChanged().Add(&t, "Take", std::int32_t{-5});  // a constant entry keeps its own
  d.Value(2);
  d.Value(2);  // no change, no calls
  d.Value(7);  // kept to the last option: still 2
  d.Value(-3);
  EXPECT_EQ(t.taken, (std::vector<int>{2, -5, 0, -5}));
  d.SetValueWithoutNotify(1);
  EXPECT_EQ(d.Value(), 1);
  EXPECT_EQ(t.taken.size(), 4u);
  d.Options().clear();
  d.Value(2);  // without options the selection is 0
  EXPECT_EQ(d.Value(), 0);
  EXPECT_EQ(t.taken, (std::vector<int>{2, -5, 0, -5, 0, -5}));
}

}  // namespace
}  // namespace orbitkit

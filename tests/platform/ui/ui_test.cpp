// Interface elements: rectangles on screens of two sizes, bold markup, and controls whose lists
// run at the start of the next frame.
#include <gtest/gtest.h>

#include "support/expect_near.hpp"

#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_events.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

// What bound lists call.
class Listener : public Behaviour {
 public:
  std::vector<std::string> calls;
  float speed = 0.0f;
  std::int32_t level = -1;
  void Pressed() { calls.push_back("pressed"); }
  void Speed(float s) { speed = s; }
  void Level(std::int32_t l) { level = l; }
  void Throw() { throw std::runtime_error("broken"); }
  void OnFrame() override { calls.push_back("frame"); }
  static void Describe(TypeBuilder<Listener>& t) {
    t.Name("Test.Listener");
    t.Operation("Pressed", &Listener::Pressed);
    t.Operation("Speed", &Listener::Speed);
    t.Operation("Level", &Listener::Level);
    t.Operation("Throw", &Listener::Throw);
  }
};

class UiTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.ActiveScene();
  GameObject& canvas = scene.CreateGameObject("Canvas");
  Listener& listener = scene.CreateGameObject("listener").AddComponent<Listener>();

  UiTest() { canvas.AddComponent<Canvas>(); }
  GameObject& Element(const char* name, GameObject& parent, Vec2f anchor, Vec2f pivot, Vec2f offset,
                      Vec2f size) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().SetParent(&parent.GetTransform());
    RectTransform& r = o.AddComponent<RectTransform>();
    r.Anchor(anchor);
    r.Pivot(pivot);
    r.Offset(offset);
    r.Size(size);
    return o;
  }
  void Frame() { engine.Frame(0.02); }
};

TEST_F(UiTest, RectanglesScaleWithTheScreen) {
  // A panel in the top-right corner, 20 reference pixels in, and a button centred in it.
  GameObject& panel = Element("panel", canvas, {1, 1}, {1, 1}, {-20, -20}, {400, 200});
  GameObject& button = Element("button", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {100, 40});
  const RectTransform& rect = *button.GetComponent<RectTransform>();
  struct Case {
    Vec2f screen;
    Vec2f min, max;
  };
  for (const Case& c : {
           // The reference screen: panel from (860, 500) to (1260, 700).
           Case{{1280, 720}, {1010, 570}, {1110, 610}},
           // Twice as large: every size and offset doubles.
           Case{{2560, 1440}, {2020, 1140}, {2220, 1220}},
           // Wider than the reference: scaled by the height (0.5), anchored at the corner.
           Case{{1000, 360}, {865, 285}, {915, 305}},
       }) {
    const UiRect r = rect.ScreenRect(c.screen);
    ExpectNear(r.min, c.min, 1e-3f);
    ExpectNear(r.max, c.max, 1e-3f);
  }
  // The canvas covers the screen; an element outside any canvas sits on the whole screen.
  EXPECT_EQ(canvas.AddComponent<RectTransform>().ScreenRect({640, 360}).max, Vec2f(640, 360));
  GameObject& loose = scene.CreateGameObject("loose");
  RectTransform& looseRect = loose.AddComponent<RectTransform>();
  ExpectNear(looseRect.ScreenRect({200, 100}).min, {50, 0});
}

TEST_F(UiTest, AClickRunsTheButtonsListAtTheStartOfTheNextFrame) {
  Button& button =
      Element("button", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40}).AddComponent<Button>();
  button.OnClick().Add(Ref<Object>(listener), "Pressed");
  button.OnClick().Add(Ref<Object>(listener), "Throw");
  button.OnClick().Add(Ref<Object>(listener), "Pressed");
  Frame();
  listener.calls.clear();
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(listener.calls, std::vector<std::string>{});
  LogCapture log;
  Frame();
  // Before every frame moment; a failing entry ends its own list only.
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"pressed", "frame"}));
  EXPECT_EQ(log.Count(LogLevel::Error, "broken"), 1);
  // Not interactable, or inactive: no click.
  button.Interactable(false);
  EXPECT_FALSE(button.Click());
  button.Interactable(true);
  canvas.SetActive(false);
  EXPECT_FALSE(button.Click());
  canvas.SetActive(true);
  // A control destroyed before its list runs is skipped.
  EXPECT_TRUE(button.Click());
  scene.Destroy(button.GetGameObject());
  scene.FlushDestroys();
  listener.calls.clear();
  Frame();
  EXPECT_EQ(listener.calls, std::vector<std::string>{"frame"});
}

TEST_F(UiTest, ValueChangesPassTheNewValue) {
  GameObject& o = Element("controls", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 20});
  Slider& slider = o.AddComponent<Slider>();
  slider.MinValue(0.0f);
  slider.MaxValue(60.0f);
  slider.OnValueChanged().Add(Ref<Object>(listener), "Speed");
  slider.OnValueChanged().Entries().back().dynamic = true;
  Dropdown& dropdown = o.AddComponent<Dropdown>();
  dropdown.Options({"Low", "Medium", "High"});
  dropdown.OnValueChanged().Add(Ref<Object>(listener), "Level");
  dropdown.OnValueChanged().Entries().back().dynamic = true;

  slider.SetValue(30.5f);
  EXPECT_EQ(slider.GetValue(), 30.5f);  // written at once
  dropdown.SetValue(7);                 // brought into range
  EXPECT_EQ(dropdown.GetValue(), 2);
  Frame();
  EXPECT_EQ(listener.speed, 30.5f);
  EXPECT_EQ(listener.level, 2);
  // Out of range, whole numbers, unchanged values and values that are not numbers.
  slider.WholeNumbers(true);
  slider.SetValue(99.0f);
  EXPECT_EQ(slider.GetValue(), 60.0f);
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.GetValue(), 60.0f);
  slider.SetValue(12.4f);
  EXPECT_EQ(slider.GetValue(), 12.0f);
  EXPECT_EQ(engine.Service<UiEvents>().Pending(), 2u);
  dropdown.SetValue(2);
  slider.SetValueWithoutNotify(5.0f);
  EXPECT_EQ(engine.Service<UiEvents>().Pending(), 2u);
  Frame();
  EXPECT_EQ(listener.speed, 12.0f);  // the last value set reached it last
}

TEST(RichText, BoldRuns) {
  using R = std::vector<TextRun>;
  struct Case {
    const char* text;
    R runs;
  };
  for (const Case& c : {
           Case{"Press <b>ESC</b> for menu.",
                R{{"Press ", false}, {"ESC", true}, {" for menu.", false}}},
           Case{"<b>all</b>", R{{"all", true}}},
           Case{"<b>a<b>b</b>c</b>d", R{{"abc", true}, {"d", false}}},
           Case{"<b>open", R{{"open", true}}},
           Case{"stray</b> <i>x</i>", R{{"stray</b> <i>x</i>", false}}},
           Case{"", R{}},
       }) {
    EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
  }
  EXPECT_EQ(ParseRichText("a<b>b</b>", true), (R{{"ab", true}}));
}

}  // namespace
}  // namespace orbitkit

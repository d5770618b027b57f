// The input service: frame states built from the event queue, named buttons, the mouse, and what
// the interface keeps from the game.
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {

class InputTest : public ::testing::Test {
 protected:
  Engine engine;
  // Declared after engine, which has to exist before it can hand out the service.
  Input& input = engine.Service<Input>();
  void Frame() { engine.Frame(0.02); }
  // Held, went down, went up.
  std::array<bool, 3> Key(KeyId k) const {
    // The three answers are compared as one value, so each check also covers the ones that should
    // be false.
    return {input.GetKey(k), input.GetKeyDown(k), input.GetKeyUp(k)};
  }
  std::array<bool, 3> Button(const char* name) const {
    return {input.GetButton(name), input.GetButtonDown(name), input.GetButtonUp(name)};
  }
  using S = std::array<bool, 3>;
};

TEST_F(InputTest, ATapWithinAFrameGoesDownAndUpWithoutBeingHeld) {
  input.PressKey(KeyId::T);
  input.ReleaseKey(KeyId::T);
  EXPECT_EQ(Key(KeyId::T), (S{false, false, false}));  // nothing before the frame begins
  Frame();
  // Down and up are both reported for the one frame although the key was never held at its end.
  // Code that asks only GetKey would miss such a tap.
  EXPECT_EQ(Key(KeyId::T), (S{false, true, true}));
  Frame();
  EXPECT_EQ(Key(KeyId::T), (S{false, false, false}));
}

TEST_F(InputTest, AHeldKeyGoesDownOnceAndUpOnce) {
  input.PressKey(KeyId::W);
  Frame();
  EXPECT_EQ(Key(KeyId::W), (S{true, true, false}));
  input.PressKey(KeyId::W);  // a repeat changes nothing
  Frame();
  Frame();
  EXPECT_EQ(Key(KeyId::W), (S{true, false, false}));
  input.ReleaseKey(KeyId::W);
  Frame();
  EXPECT_EQ(Key(KeyId::W), (S{false, false, true}));
  EXPECT_EQ(Key(KeyId::S), (S{false, false, false}));
}

TEST_F(InputTest, NamedButtonsFollowEitherOfTheirKeys) {
  struct Case {
    const char* name;
    KeyId mouse, key;
  };
  for (const Case& c : {Case{"Fire1", KeyId::Mouse0, KeyId::LeftControl},
                        Case{"Fire2", KeyId::Mouse1, KeyId::LeftAlt}}) {
    SCOPED_TRACE(c.name);
    // Either key alone must take the button through a full press and release.
    for (KeyId k : {c.mouse, c.key}) {
      input.PressKey(k);
      Frame();
      EXPECT_EQ(Button(c.name), (S{true, true, false}));
      input.ReleaseKey(k);
      Frame();
      EXPECT_EQ(Button(c.name), (S{false, false, true}));
    }
    // The second key of a held button neither presses it again nor releases it early.
    input.PressKey(c.mouse);
    Frame();
    input.PressKey(c.key);
    Frame();
    // Both keys are down now, but the button was already held, so it does not go down a second
    // time.
    EXPECT_EQ(Button(c.name), (S{true, false, false}));
    input.ReleaseKey(c.mouse);
    Frame();
    // The other key still holds the button. It goes up only when the last of its keys does.
    EXPECT_EQ(Button(c.name), (S{true, false, false}));
    input.ReleaseKey(c.key);
    Frame();
    EXPECT_EQ(Button(c.name), (S{false, false, true}));
  }
  EXPECT_TRUE(input.GetMouseButton(0) == input.GetKey(KeyId::Mouse0));
}

TEST_F(InputTest, DefinedButtonsAndUnknownNames) {
  // Any one of the listed keys works the button; Return is used below, the second of the two.
  input.DefineButton("Use", {KeyId::E, KeyId::Return});
  input.DefineButton("Fire1", {KeyId::F});  // replaces the keys
  input.PressKey(KeyId::Return);
  input.PressKey(KeyId::Mouse0);
  Frame();
  EXPECT_TRUE(input.GetButtonDown("Use"));
  // Mouse0 is down, so a false here shows that the new list took the place of the old keys and was
  // not added to them.
  EXPECT_FALSE(input.GetButton("Fire1"));
  LogCapture log;
  EXPECT_FALSE(input.GetButton("Jumpp"));
  EXPECT_FALSE(input.GetButtonDown("Jumpp"));
  EXPECT_EQ(log.Count(LogLevel::Error, "'Jumpp'"), 1);  // once per name
}

TEST_F(InputTest, WhatTheInterfaceWantsDoesNotReachTheGame) {
  // The first flag holds back the mouse, the second the keyboard; only the mouse is kept from the
  // game for now.
  input.SetUiCapture(true, false);
  input.PressKey(KeyId::Mouse0);
  input.PressKey(KeyId::Space);
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.RawKey(KeyId::Mouse0));  // the interface still sees it
  EXPECT_TRUE(input.GetKeyDown(KeyId::Space));
  // A key the game saw go down reaches it going up, captured or not.
  input.SetUiCapture(true, true);
  input.ReleaseKey(KeyId::Space);
  input.ReleaseKey(KeyId::Mouse0);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyId::Space));
  // The game never saw this button go down, so it isn't told of the release either: it gets
  // presses and releases in pairs.
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.RawKey(KeyId::Mouse0));
}

TEST_F(InputTest, TheMouseMovesAndAtLockReadsTheCentre) {
  // The size gives the locked cursor its centre below: 800 / 2 and 600 / 2.
  engine.Service<Screen>().Size(800, 600);
  input.MoveMouseTo({100, 50});
  input.MoveMouseBy({3, -1});
  input.MoveMouseBy({2, 4});
  Frame();
  EXPECT_EQ(input.MousePosition(), Vec2f(100, 50));
  // Relative moves add up within the frame, 3 + 2 and -1 + 4, and leave the position where
  // MoveMouseTo put it.
  EXPECT_EQ(input.MouseDelta(), Vec2f(5, 3));
  Frame();
  // The delta belongs to one frame and starts again from zero.
  EXPECT_EQ(input.MouseDelta(), Vec2f(0, 0));
  input.LockState(CursorLockMode::Locked);
  // The lock shows at once, without a frame, and the raw position keeps the real place.
  EXPECT_EQ(input.MousePosition(), Vec2f(400, 300));
  EXPECT_EQ(input.RawMousePosition(), Vec2f(100, 50));
}

TEST(KeyId, NamesAndNumbers) {
  struct Case {
    const char* text;
    KeyId key;
    int number;
  };
  // Digits are read as a key's number, so "116" is T. Text that names no key and a number that
  // belongs to none, such as "200", both give None, whose own number is 0.
  for (const Case& c :
       {Case{"Escape", KeyId::Escape, 27}, Case{"R", KeyId::R, 114}, Case{"116", KeyId::T, 116},
        Case{"Home", KeyId::Home, 278}, Case{"Alpha1", KeyId::Alpha1, 49},
        Case{"Alpha4", KeyId::Alpha4, 52}, Case{"F12", KeyId::F12, 293},
        Case{"LeftShift", KeyId::LeftShift, 304}, Case{"Mouse2", KeyId::Mouse2, 325},
        Case{"Keypad9", KeyId::Keypad9, 265}, Case{"Z", KeyId::Z, 'z'},
        Case{"nope", KeyId::None, 0}, Case{"117", KeyId::U, 'u'}, Case{"200", KeyId::None, 0}}) {
    EXPECT_EQ(KeyIdFromText(c.text), c.key) << c.text;
    // Scene files may hold keys as numbers, so the values of the enum must not shift.
    EXPECT_EQ(static_cast<int>(c.key), c.number) << c.text;
  }
}

class KeyWatcher : public Behaviour {
 public:
  KeyId key = KeyId::None;
  static void Describe(TypeBuilder<KeyWatcher>& t) {
    t.Name("Test.KeyWatcher");
    // Registering the field is what lets a scene file set it.
    t.Field("key", &KeyWatcher::key);
  }
};

TEST(KeyId, ScenesNameKeysByNameOrNumber) {
  RegisterType<KeyWatcher>();
  Engine engine;
  // The text is pasted into the JSON as it stands, so a name has to bring its own quotes and a
  // number has none.
  auto load = [&](const char* key) {
    return BuildScene(engine,
                      std::string(R"({"objects": [{"components": [{"type": "Test.KeyWatcher",
                          "fields": {"key": )") +
                          key + "}}]}]}",
                      "keys.json", "keys");
  };
  for (const char* key : {R"("Escape")", "27"}) {
    SceneBuild build = load(key);
    ASSERT_TRUE(build.Ok()) << ProblemsText(build.problems);
    EXPECT_EQ(build.scene->FindObjectOfType<KeyWatcher>(true)->key, KeyId::Escape);
  }
  // An unknown number or name fails the load; it does not quietly become None.
  EXPECT_FALSE(load("999").Ok());
  EXPECT_FALSE(load(R"("Esc")").Ok());
}

}  // namespace
}  // namespace orbitkit

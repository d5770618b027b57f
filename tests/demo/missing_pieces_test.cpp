// A scene whose kit components miss what they need (references left unset, no main camera)
// plays on: each component skips what it can't do and says so once.
#include <gtest/gtest.h>

#include "demo/kit_scene.hpp"

namespace orbitkit::testing {
namespace {

// Loads a scene of fourteen objects whose components lack references or a main camera, plays a few
// frames and key taps, and counts the errors in the log. Eleven of the components must report
// exactly one error each, found by the component's type and its object's name. The pool, the gaze
// and the key trigger must stay silent, which the total count checks.
constexpr const char* kScene = R"({"objects": [
  {"name": "gun", "components": [{"type": "Gun"}]},
  {"name": "icon", "components": [{"type": "UI_GunIcon", "fields": {"keyCodeButton": "Alpha2"}}]},
  {"name": "rocket", "components": [{"type": "Rocket", "fields": {"rocketState": "LockOn"}}]},
  {"name": "explosion", "components": [{"type": "RocketExplosion"}]},
  {"name": "pool", "components": [{"type": "Vrellmoor.Spawn"}]},
  {"name": "needle", "components": [{"type": "LookTo2D"}]},
  {"name": "pivot", "components": [{"type": "Vrell_Pivot"}]},
  {"name": "mouse", "components": [{"type": "MouseTransform", "fields": {"layerMask": -1}}]},
  {"name": "drone", "components": [{"type": "Vrellmoor.Follow", "fields": {"targetType": "MainCamera"}}]},
  {"name": "label", "components": [{"type": "UI_Slider_Text_Bind"}]},
  {"name": "eye", "components": [{"type": "LockOnTo", "fields": {
    "rotationRigidbody": true, "target": {"path": "pool"}}}]},
  {"name": "SceneSettings", "components": [{"type": "Vrellmoor.SceneSettings"}]},
  {"name": "gaze", "components": [{"type": "FPSPlayerInput"}]},
  {"name": "keys", "components": [{"type": "InputEventTrigger"}]}
]})";

TEST_F(KitTest, MissingPiecesAreSkippedWithOneErrorEach) {
  // Has to exist before the load, since a component may report its error as soon as it wakes.
  LogCapture log;
  LoadText(kScene);
  // Several frames, so that an error repeated on each update would be counted more than once.
  Frames(5);
  // This is the icon's own key, so the icon has to act without a gun to act on.
  Tap(KeyId::Alpha2);
  Tap(KeyId::Home);
  // The second tap shows that an error caused by the key isn't logged again.
  Tap(KeyId::Home);
  const char* const components[] = {"Gun on 'gun'",
                                    "UI_GunIcon on 'icon'",
                                    "Rocket on 'rocket'",
                                    "RocketExplosion on 'explosion'",
                                    "LookTo2D on 'needle'",
                                    "Vrell_Pivot on 'pivot'",
                                    "MouseTransform on 'mouse'",
                                    "Vrellmoor.Follow on 'drone'",
                                    "UI_Slider_Text_Bind on 'label'",
                                    "LockOnTo on 'eye'",
                                    "Vrellmoor.SceneSettings on 'SceneSettings'"};
  for (const char* c : components)
    EXPECT_EQ(log.Count(LogLevel::Error, c), 1) << c;
  // Catches errors from anything that isn't listed: eleven names, so eleven errors in all.
  EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(components)));
}

}  // namespace
}  // namespace orbitkit::testing

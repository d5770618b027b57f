#pragma once
// A small scene for the scene behaviours: an engine on the manual clock and objects to put
// behaviours on, stepped in frames of 0.02 s (one physics step each).

#include <gtest/gtest.h>

#include <string>

#include "support/expect_near.hpp"

#include "platform/scene/engine.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit::testing {

class BehaviourTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  GameObject& Object(const std::string& name, const Vec3f& position = Vec3f(0.0f)) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(position);
    return o;
  }
  void Frames(int count) { engine.RunFrames(count, kFrame); }

  Engine engine;
  Scene& scene = engine.ActiveScene();
};

}  // namespace orbitkit::testing

/*
 * Supplies components whose Describe functions publish a type name, fields and operations to a
 * TypeBuilder, so that scene files can refer to them by those strings. Ship gathers the field
 * kinds, with Settings and Trim nested inside it as described value types. Escort declares a
 * dependency on Thruster, and FileRecorder exposes the label it inherits. RegisterFileTypes puts
 * the four nameable components into the registry, so it has to run before a scene that names them
 * is read.
 */
#pragma once
// Test-only component types for scene files: one with a field of every kind the format stores,
// and a moment recorder that scene files can name.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/registry.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/engine.hpp"
#include "support/recorder.hpp"

namespace orbitkit::testing {

enum class Mode : std::int32_t { Idle = 0, Cruise = 1, Boost = 2 };
// The unnamed parameter only selects this overload by enum type; its value is ignored. Each entry
// pairs a value with its text, so Mode::Cruise (1) goes with "Cruise", and a new enumerator needs
// an entry here too.
constexpr auto EnumEntries(Mode) {
  return std::array{EnumEntry<Mode>{Mode::Idle, "Idle"}, EnumEntry<Mode>{Mode::Cruise, "Cruise"},
                    EnumEntry<Mode>{Mode::Boost, "Boost"}};
}

struct Trim {
  float thickness = 0.1f;
  RgbaColor color{1, 1, 1, 1};
  static void Describe(TypeBuilder<Trim>& t) {
    t.Name("Test.Trim");
    t.Field("thickness", &Trim::thickness);
    t.Field("color", &Trim::color);
  }
};

struct Settings {
  float range = 10.0f;
  Trim trim;
  std::vector<Trim> stripes;
  static void Describe(TypeBuilder<Settings>& t) {
    t.Name("Test.Settings");
    t.Field("range", &Settings::range);
    t.Field("trim", &Settings::trim);
    t.Field("stripes", &Settings::stripes);
  }
};

class Ship : public Behaviour {
 public:
  float speed = 1.0f;
  std::int32_t count = 3;
  bool armed = true;
  std::string callSign = "none";
  Vec2f drift{0.0f};
  Vec3f heading{0, 0, 1};
  Quatf attitude{};
  RgbaColor hull{1, 1, 1, 1};
  Mode mode = Mode::Idle;
  Settings settings;
  std::vector<float> weights;
  std::vector<Ref<GameObject>> escorts;
  Ref<GameObject> target;
  Ref<Ship> wingman;
  Ref<Transform> dock;
  Ref<Material> material;
  BoundEventList onHit;
  Value payload;
  // The default is infinity, which makes this the float field that starts with a non-finite value.
  float breakForce = std::numeric_limits<float>::infinity();
  std::optional<Trim> spareTrim;  // missing until a scene or a caller gives it

  // These three are left out of Describe's fields; they change through the operations below, which
  // lets a test see that a call arrived and with which argument.
  int fired = 0;  // run-time state
  int level = 0;
  std::string said;
  void Fire() { ++fired; }
  void SetLevel(int l) { level = l; }
  void Say(const std::string& s) { said = s; }

  // The strings are the names used for lookup, separate from the C++ identifiers: renaming a
  // member leaves them as they are, while changing a string breaks scenes that use it.
  static void Describe(TypeBuilder<Ship>& t) {
    t.Name("Test.Ship");
    t.Field("speed", &Ship::speed);
    t.Field("count", &Ship::count);
    t.Field("armed", &Ship::armed);
    t.Field("callSign", &Ship::callSign);
    t.Field("drift", &Ship::drift);
    t.Field("heading", &Ship::heading);
    t.Field("attitude", &Ship::attitude);
    t.Field("hull", &Ship::hull);
    t.Field("mode", &Ship::mode);
    t.Field("settings", &Ship::settings);
    t.Field("weights", &Ship::weights);
    t.Field("escorts", &Ship::escorts);
    t.Field("target", &Ship::target);
    t.Field("wingman", &Ship::wingman);
    t.Field("dock", &Ship::dock);
    t.Field("material", &Ship::material);
    t.Field("onHit", &Ship::onHit);
    t.Field("payload", &Ship::payload);
    t.Field("breakForce", &Ship::breakForce);
    t.Field("spareTrim", &Ship::spareTrim);
    t.Operation("Fire", &Ship::Fire);
    t.Operation("SetLevel", &Ship::SetLevel);
    t.Operation("Say", &Ship::Say);
  }
};

// An escort needs a thruster on its object.
class Thruster : public Behaviour {
 public:
  float thrust = 5.0f;
  static void Describe(TypeBuilder<Thruster>& t) {
    t.Name("Test.Thruster");
    t.Field("thrust", &Thruster::thrust);
  }
};
class Escort : public Behaviour {
 public:
  static void Describe(TypeBuilder<Escort>& t) {
    t.Name("Test.Escort");
    t.Requires<Thruster>();
  }
};

// A Recorder that scene files can name; its label is stored.
class FileRecorder : public Recorder {
 public:
  static void Describe(TypeBuilder<FileRecorder>& t) {
    // label is declared in Recorder, so &FileRecorder::label has the type std::string Recorder::*;
    // the typed variable converts it to a member pointer of FileRecorder.
    std::string FileRecorder::*label = &FileRecorder::label;
    t.Name("Test.Recorder");
    t.Field("label", label);
  }
};

// A component that scene files can't name.
class Unregistered : public Behaviour {};

// Unregistered is left out on purpose, as its comment says; Trim and Settings are reached through
// Ship's fields.
inline void RegisterFileTypes() {
  RegisterType<Ship>();
  RegisterType<Thruster>();
  RegisterType<Escort>();
  RegisterType<FileRecorder>();
}

}  // namespace orbitkit::testing

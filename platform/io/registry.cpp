/*
 * Keeps three tables: types by name, the sections of the run summary, and the registration
 * functions of systems. A SystemEntry only stores its function; RegisterAllTypes later registers
 * the platform's types and then runs the stored functions. Scene code finds types by name through
 * TypeRegistry, and each RunSummary builds its own set of sections from the table as it stands at
 * that moment.
 */
#include "platform/io/registry.hpp"

#include <algorithm>
#include <map>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/character/first_person_controller.hpp"
#include "platform/io/machine_codec.hpp"
#include "platform/machine/machine_summary.hpp"
#include "platform/machine/state_machine.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_pipeline.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/transform.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit {

namespace {

// A static inside a function is made at its first use, so registration works even from the
// constructor of a static object in another source file.
std::map<std::string, const TypeInfo*, std::less<>>& NamedTypes() {
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}

// `make` is a factory rather than a section, so each RunSummary gets fresh sections that may
// gather state of their own.
struct Section {
  std::string name;
  std::function<std::unique_ptr<SummarySection>()> make;
};
// A vector, unlike the two maps, because sections are written in the order in which they were
// first registered.
std::vector<Section>& Sections() {
  static std::vector<Section> sections;
  return sections;
}

// A section that only reads the scene.
class WriterSection final : public SummarySection {
 public:
  // Adapts a plain function to the SummarySection interface; it holds nothing but the pointer.
  explicit WriterSection(void (*write)(const Scene&, std::FILE*)) : write_(write) {}
  void Write(const Scene& scene, std::FILE* out) override { write_(scene, out); }

 private:
  void (*write_)(const Scene&, std::FILE*);
};

// By name, so that the order does not depend on the order of static initialisation.
std::map<std::string, void (*)(), std::less<>>& Systems() {
  static std::map<std::string, void (*)(), std::less<>> systems;
  return systems;
}

}  // namespace

// Keeps the address, so `type` must live as long as the registry is used. A second type of the
// same name replaces the first.
void TypeRegistry::Add(const TypeInfo& type) {
  NamedTypes()[type.Name()] = &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& types = NamedTypes();
  // std::less<> lets the map compare with a string_view directly, without making a std::string for
  // the lookup.
  auto it = types.find(name);
  return it == types.end() ? nullptr : it->second;
}

// The types come in name order, as the map holds them, not in the order of registration.
std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, type] : NamedTypes())
    all.push_back(type);
  return all;
}

// Can be repeated: named types and the summary section replace their earlier entries instead of
// adding second ones.
void RegisterPlatformTypes() {
  RegisterType<Transform>();  // so that references can name an object's transform
  // render
  RegisterType<Material>();
  RegisterType<Texture2D>();
  RegisterType<RenderPipelineAsset>();
  RegisterType<LineRenderer>();
  RegisterType<MeshRenderer>();
  RegisterType<Camera>();
  // physics3d
  RegisterType<Rigidbody>();
  RegisterType<SphereCollider>();
  RegisterType<BoxCollider>();
  RegisterType<CapsuleCollider>();
  RegisterType<PhysicsMaterial>();
  RegisterType<FixedJoint>();
  RegisterType<CharacterJoint>();
  RegisterType<SpringJoint>();
  RegisterType<HingeJoint>();
  RegisterType<ConfigurableJoint>();
  // physics2d
  RegisterType<Rigidbody2D>();
  RegisterType<CircleCollider2D>();
  RegisterType<BoxCollider2D>();
  RegisterType<PhysicsMaterial2D>();
  RegisterType<FixedJoint2D>();
  RegisterType<SpringJoint2D>();
  RegisterType<DistanceJoint2D>();
  RegisterType<FrictionJoint2D>();
  RegisterType<HingeJoint2D>();
  RegisterType<RelativeJoint2D>();
  RegisterType<SliderJoint2D>();
  RegisterType<TargetJoint2D>();
  RegisterType<WheelJoint2D>();
  // anim
  RegisterType<AnimatorController>();
  RegisterType<AnimatorControllerParameter>();
  RegisterType<AnimatorControllerLayer>();
  RegisterType<AnimatorState>();
  RegisterType<AnimatorEvent>();
  RegisterType<AnimatorTransition>();
  RegisterType<AnimatorCondition>();
  RegisterType<Animator>();
  // ui
  RegisterType<Canvas>();
  RegisterType<RectTransform>();
  RegisterType<Text>();
  RegisterType<Image>();
  RegisterType<Panel>();
  RegisterType<Button>();
  RegisterType<Slider>();
  RegisterType<Toggle>();
  RegisterType<Dropdown>();
  // character
  RegisterType<FirstPersonController>();
  // audio
  RegisterType<AudioClip>();
  RegisterType<AudioSource>();
  // machine
  RegisterType<StateMachine>();
  // State machines hold values with a JSON form of their own, so their codecs are registered along
  // with the type.
  RegisterMachineCodecs();
  RegisterSummary("state machines", &SummarizeMachines);
}

void RegisterSummary(std::string name, std::function<std::unique_ptr<SummarySection>()> make) {
  auto& sections = Sections();
  const auto same = [&](const Section& s) { return s.name == name; };
  // An existing section gets the new factory but keeps its place, so registering a name twice
  // neither prints it twice nor changes the order. `same` refers to `name`, which is therefore
  // moved from only after the search.
  if (auto it = std::find_if(sections.begin(), sections.end(), same); it != sections.end())
    it->make = std::move(make);
  else
    sections.push_back(Section{std::move(name), std::move(make)});
}

void RegisterSummary(std::string name, void (*write)(const Scene&, std::FILE*)) {
  // The lambda converts to the std::function of the other overload, which does the registering.
  RegisterSummary(std::move(name), [write] { return std::make_unique<WriterSection>(write); });
}

// Sections registered after this point don't appear in this summary.
RunSummary::RunSummary() {
  for (const Section& s : Sections())
    sections_.push_back(s.make());
}

RunSummary::~RunSummary() = default;

void RunSummary::Write(const Scene& scene, std::FILE* out) const {
  for (const auto& section : sections_)
    section->Write(scene, out);
}

// Runs nothing yet, so it can be used during static initialisation, before the platform's types
// are registered. A repeated name replaces the earlier function.
SystemEntry::SystemEntry(std::string_view name, void (*registerTypes)()) {
  Systems()[std::string(name)] = registerTypes;
}

// The platform's types come first, so a system's function can count on them; the systems follow in
// name order.
void RegisterAllTypes() {
  RegisterPlatformTypes();
  for (const auto& [name, registerTypes] : Systems())
    registerTypes();
}

}  // namespace orbitkit

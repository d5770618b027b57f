/*
 * Builds a scene object around its transform, changes its tag, layer and active flag, and adds and
 * messages its components. AddComponent brings in required components, has Attach link and store
 * the new one, and only then asks the scene to activate it, so its first moments find its owner
 * set. The scene is told of changes to layer, activity and behaviour order.
 */
#include "platform/scene/game_object.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

void GameObject::Describe(TypeBuilder<GameObject>& t) {
  t.Name("GameObject");
  t.Operation("SetActive", &GameObject::SetActive);
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  TypeOf<GameObject>();  // so that bound event lists and messages can name its operations
  TypeOf<Transform>();
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->owner_ = this;
  // Attach is not used here, so both links are set by hand; the transform's own transform_ points
  // to itself.
  transform->transform_ = transform_;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go first, newest first, while the object is still whole.
  while (!components_.empty())
    components_.pop_back();
}

void GameObject::Tag(std::string tag) {
  tag_ = tag.empty() ? std::string(kUntagged) : std::move(tag);
}

void GameObject::Layer(int layer) {
  if (layer < 0 || layer > 31)
    throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
  // The range check comes first, so 32 throws and the old layer stays; setting the same layer
  // again tells no watcher.
  if (layer_ == layer) return;
  layer_ = layer;
  scene_->NotifyLayerChanged(*transform_);
}

void GameObject::SetActive(bool active) {
  // Only the own flag is compared: under an inactive parent it can change while the object stays
  // inactive in the hierarchy.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->UpdateActivity(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  NoteStructureChange();
  component->owner_ = this;
  component->transform_ = transform_;
  // Taken before the move empties `component`; it outlives growth of the vector, which moves only
  // the owning pointers.
  Component& c = *component;
  components_.push_back(std::move(component));
  if (c.IsBehaviour()) {
    ++behaviours_;
    scene_->OrderChanged();
  }
  return c;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
  if (!type.IsComponent() || !type.CanCreate())
    throw std::invalid_argument("'" + type.Name() + "' is not a component that can be added");
  for (const TypeInfo* required : type.Required()) {
    bool present = false;
    // A component already due for destruction does not count, so a fresh one is added.
    for (const auto& c : components_)
      if (!c->IsDestroyRequested() && required->IsInstance(*c)) present = true;
    // Recursive: if A requires B and B requires C, the add order is C, B, A.
    if (!present) AddComponent(*required);
  }
  Component& c = Attach(type.CreateComponent());
  if (activeInHierarchy_ && !scene_->MomentsSuspended()) scene_->Activate(c);
  return c;
}

void GameObject::SendMessage(std::string_view name, const Value& arg) {
  // The receivers are taken before any is called (a receiver may add or destroy components): the
  // components whose type has the operation, which most objects have none of. Few receivers
  // need no heap for that: messages go out inside physics steps.
  struct Receiver {
    Ref<Component> component;
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
  };
  const auto operationOf = [name](const Component& c) -> const OperationInfo* {
    const TypeInfo* type = c.Info();
    return type != nullptr ? type->FindOperation(name) : nullptr;
  };
  if (std::none_of(components_.begin(), components_.end(),
                   [&](const auto& c) { return operationOf(*c) != nullptr; }))
    return;
  constexpr std::size_t kInlineReceivers = 8;
  std::array<Receiver, kInlineReceivers> inlineReceivers;
  std::vector<Receiver> heapReceivers;
  std::size_t count = 0;
  for (const auto& c : components_) {
    const OperationInfo* op = operationOf(*c);
    if (op == nullptr) continue;
    // Held as a Ref, so a receiver destroyed by an earlier call reads as null in the calling loop.
    const Receiver r{Ref<Component>(c.get()), c->Info(), op};
    if (count < kInlineReceivers) {
      inlineReceivers[count] = r;
    } else {
      // The ninth receiver moves the list to the heap: the first eight are copied, then it is
      // appended, which keeps the call order.
      if (heapReceivers.empty())
        heapReceivers.assign(inlineReceivers.begin(), inlineReceivers.end());
      heapReceivers.push_back(r);
    }
    ++count;
  }
  const std::span<const Receiver> receivers =
      count <= kInlineReceivers ? std::span<const Receiver>(inlineReceivers.data(), count)
                                : std::span<const Receiver>(heapReceivers);
  for (const Receiver& r : receivers) {
    Component* c = r.component.Get();
    if (c == nullptr || !r.operation->accepts(arg)) continue;
    r.operation->invoke(r.type->Cast(*c), arg);
  }
}

}  // namespace orbitkit

/*
 * Builds, copies, wakes, searches and tears down a tree of game objects, and runs the components'
 * moments over it. Objects are owned by objects_, while roots_ and the transforms' child lists
 * give the scene order. Moments run user code that may destroy, move or switch off what is being
 * walked, so the loops that run them first collect Ref handles and check each one again before
 * use. Destroy only queues a request, and FlushDestroys carries it out. Changes to the structure
 * set orderDirty_, and the next Snapshot then rebuilds the behaviour list that the dispatch passes
 * share.
 */
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Objects go first (their disable and destroy moments may still use the systems). From here
  // on, activations and added components only change flags: nothing of a dying scene wakes or
  // enables.
  dying_ = true;
  // Systems hear of the closing while every object and component is still in place.
  for (const auto& system : systems_)
    system->SceneClosing();
  FlushDestroys();
  // Relies on DestroyObjectNow taking the root out of roots_; the list is read afresh each time
  // because destroy moments may change it.
  while (!roots_.empty())
    DestroyObjectNow(roots_.back()->GetGameObject());
  // Picks up requests made by the destroy moments that have just run.
  FlushDestroys();
  // This map holds raw pointers into systems_, so it is emptied before the systems go.
  systemsByType_.clear();
  // Popping from the back destroys the systems in reverse of their Order(), one at a time.
  while (!systems_.empty())
    systems_.pop_back();
  assets_.clear();
}

GameObject& Scene::NewObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& o = *objects_.back();
  // DestroyObjectNow finds the object by this index, so it must equal the object's place in
  // objects_ at all times.
  o.sceneIndex_ = objects_.size() - 1;
  o.transform_->Attach(parent, static_cast<std::size_t>(-1));
  // Written directly instead of through UpdateActivity, so no moments run for the new object.
  o.activeInHierarchy_ = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
  orderDirty_ = true;
  return o;
}

GameObject& Scene::CreateGameObject(std::string name) {
  return NewObject(std::move(name), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Instantiate

namespace {
// Redirects references in a copied component: a target found in the map is replaced by its copy,
// and any other target, null included, is left as it is. The map must be complete before the first
// visit, or references to nodes copied later would still lead to the originals.
class RemapVisitor final : public FieldVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  void VisitRef(std::string_view, RefSlot& slot) override {
    if (Object* o = slot.Get()) {
      auto it = map_.find(o);
      if (it != map_.end()) slot.Set(it->second);
    }
  }
  void Visit(std::string_view, Value& value) override {
    if (auto* r = std::get_if<Ref<Object>>(&value)) {
      auto it = map_.find(r->Get());
      if (it != map_.end()) *r = Ref<Object>(it->second);
    }
  }

 private:
  const std::unordered_map<const Object*, Object*>& map_;
};
}  // namespace

// Copies the structure of one node and then its children: flags, local pose and freshly created
// components. Field values are left to Instantiate, which needs the full `map` and `pairs` first.
GameObject& Scene::CloneNode(const GameObject& source, Transform* parent,
                             std::unordered_map<const Object*, Object*>& map,
                             std::vector<std::pair<const Component*, Component*>>& pairs) {
  GameObject& copy = NewObject(source.name_, parent);
  copy.tag_ = source.tag_;
  copy.layer_ = source.layer_;
  copy.activeSelf_ = source.activeSelf_;
  // Worked out from the copy's own parent, not taken from the source: a source that is itself
  // switched on under an inactive parent gives an active copy at the root.
  copy.activeInHierarchy_ =
      source.activeSelf_ && (parent == nullptr || parent->GetGameObject().ActiveInHierarchy());
  Transform& t = *copy.transform_;
  const Transform& st = *source.transform_;
  t.localPosition_ = st.localPosition_;
  t.localRotation_ = st.localRotation_;
  t.localScale_ = st.localScale_;
  t.dirty_ = true;
  // Both the object and its transform are entered, since a field may refer to either.
  map[&source] = &copy;
  map[&st] = &t;
  // Starts at 1 because component 0 is the transform, which NewObject has already made.
  for (std::size_t i = 1; i < source.components_.size(); ++i) {
    const Component& c = *source.components_[i];
    const TypeInfo* type = TypeInfo::Of(c);
    if (type == nullptr || !type->CanCreate()) {
      Log::Error("Instantiate: the component {} of '{}' cannot be copied",
                 type ? type->Name() : DemangledName(typeid(c)), source.name_);
      // The skipped component has no map entry, so copied references to it still point to the
      // original.
      continue;
    }
    Component& made = copy.Attach(type->CreateComponent());
    made.enabled_ = c.enabled_;
    map[&c] = &made;
    pairs.emplace_back(&c, &made);
  }
  for (Transform* child : st.children_)
    CloneNode(child->GetGameObject(), &t, map, pairs);
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original) {
  return Instantiate(original, original.GetTransform().Position(),
                     original.GetTransform().Rotation());
}

GameObject& Scene::Instantiate(const GameObject& original, const Vec3f& position,
                               const Quatf& rotation) {
  std::unordered_map<const Object*, Object*> map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* made = nullptr;
  {
    // Holds back wake and enable until fields and references are final; otherwise a moment could
    // see a half-built copy.
    MomentGuard guard(*this);
    GameObject& copy = CloneNode(original, nullptr, map, pairs);
    // The copy has no parent, so its local position and rotation are also its world ones.
    copy.transform_->localPosition_ = position;
    copy.transform_->localRotation_ = glm::normalize(rotation);
    // First pass: plain assignment, after which the references still point into the original
    // hierarchy. The second pass redirects them.
    for (const auto& [from, to] : pairs) {
      const TypeInfo& type = *TypeInfo::Of(*from);
      const void* src = type.Cast(const_cast<Component&>(*from));
      void* dst = type.Cast(*to);
      for (const FieldInfo& f : type.Fields())
        f.assign(src, dst);
    }
    RemapVisitor remap(map);
    for (const auto& [from, to] : pairs) {
      const TypeInfo& type = *TypeInfo::Of(*to);
      void* dst = type.Cast(*to);
      for (const FieldInfo& f : type.Fields())
        f.visit(dst, remap);
    }
    made = &copy;
  }
  // Taken before waking, because a wake or enable moment may destroy the copy; the check below
  // then throws instead of returning a dangling reference.
  Ref<GameObject> result(made);
  // Still suspended when the caller holds a guard of its own; the copy then stays asleep until
  // that caller wakes it.
  if (!MomentsSuspended()) WakeTree(*made);
  if (!result) throw NullReferenceError("Instantiate: the copy was destroyed while waking");
  return *made;
}

void Scene::WakeTree(GameObject& root) {
  // The order is fixed before any moment runs: parents before children, as VisitDepthFirst gives
  // it.
  std::vector<Ref<GameObject>> order;
  VisitDepthFirst(root.GetTransform(), [&](GameObject& o) { order.emplace_back(&o); });
  for (const Ref<GameObject>& r : order) {
    GameObject* o = r.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    std::vector<Ref<Component>> components;
    for (const auto& c : o->components_)
      components.emplace_back(c.get());
    // Activity is asked again for each component, since an earlier one on the same object may have
    // switched the object off.
    for (const Ref<Component>& c : components)
      if (Component* p = c.Get(); p != nullptr && o->ActiveInHierarchy()) Activate(*p);
  }
}

void Scene::WakeAll() {
  for (const Ref<GameObject>& root : RootObjects())
    if (GameObject* o = root.Get()) WakeTree(*o);
}

// ---------------------------------------------------------------------------------------------
// Activity

void Scene::Activate(Component& c) {
  // The moment guard is not consulted here; callers that must respect it check MomentsSuspended()
  // themselves.
  if (dying_) return;
  NoteStructureChange();
  Ref<Component> alive(c);
  if (!c.woken_) {
    // Set before the moment runs, so that a nested activation from within OnWake does not wake the
    // component twice.
    c.woken_ = true;
    RunMoment(c, "wake", [&] { c.OnWake(); });
    if (!alive) return;
  }
  // Read after OnWake, which may have disabled the component, deactivated its object or already
  // led to the enable moment.
  if (c.enabled_ && !c.enableCalled_ && c.owner_->ActiveInHierarchy()) {
    c.enableCalled_ = true;
    RunMoment(c, "enable", [&] { c.OnEnable(); });
  }
}

void Scene::Deactivate(Component& c) {
  // Disable pairs with enable: a component whose enable moment was not called gets no disable
  // moment either.
  if (!c.enableCalled_) return;
  NoteStructureChange();
  c.enableCalled_ = false;
  RunMoment(c, "disable", [&] { c.OnDisable(); });
}

void Scene::UpdateActivity(GameObject& object) {
  const Transform* parent = object.transform_->Parent();
  PropagateActivity(object, parent == nullptr || parent->GetGameObject().ActiveInHierarchy());
}

// Brings the stored activity of `o` and its subtree in line with the parent's, running enable or
// disable moments on the way down.
void Scene::PropagateActivity(GameObject& o, bool parentActive) {
  const bool now = parentActive && o.activeSelf_;
  // An unchanged result ends the walk, as the descendants depend on this value alone. With an
  // active parent and `o` switched off, both before and after are false, and nothing below is
  // touched.
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  Ref<GameObject> alive(o);
  // Under a guard the flags still change, but the moments are left to a later WakeTree.
  if (!MomentsSuspended()) {
    std::vector<Ref<Component>> components;
    for (const auto& c : o.components_)
      components.emplace_back(c.get());
    for (const Ref<Component>& r : components) {
      if (!alive || o.activeInHierarchy_ != now)
        return;  // a moment changed it: that call took over
      if (Component* c = r.Get()) now ? Activate(*c) : Deactivate(*c);
    }
  }
  if (!alive || o.activeInHierarchy_ != now) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* child : o.transform_->children_)
    children.emplace_back(&child->GetGameObject());
  for (const Ref<GameObject>& r : children) {
    GameObject* child = r.Get();
    // A moment may have moved the child to another parent, whose activity now decides for it.
    if (child == nullptr || child->transform_->Parent() != o.transform_) continue;
    PropagateActivity(*child, o.activeInHierarchy_);
  }
}

// ---------------------------------------------------------------------------------------------
// Destroy

void Scene::Destroy(GameObject& object) {
  // A repeated request is dropped, so an object is queued once.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  pendingObjects_.emplace_back(&object);
}

// Finds a component on the same object that would lose its last match for a required type if
// `component` went, or nullptr.
const Component* Scene::FindDependant(const Component& component) const {
  const GameObject& o = *component.owner_;
  for (const auto& d : o.components_) {
    // Components already due to go do not count as dependants, so a dependant can be destroyed
    // first and its requirement right after, before any flush.
    if (d.get() == &component || d->destroyRequested_) continue;
    const TypeInfo* type = TypeInfo::Of(*d);
    if (type == nullptr) continue;
    for (const TypeInfo* required : type->Required()) {
      if (!required->IsInstance(component)) continue;
      // With two components of the required type, the first may go because the second still
      // serves; a request for the second is then refused, as the first is already marked.
      bool other = false;
      for (const auto& c : o.components_)
        if (c.get() != &component && !c->destroyRequested_ && required->IsInstance(*c))
          other = true;
      if (!other) return d.get();
    }
  }
  return nullptr;
}

namespace {
std::string TypeName(const Object& o) {
  const TypeInfo* t = TypeInfo::Of(o);
  return t ? t->Name() : DemangledName(typeid(o));
}
}  // namespace

void Scene::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Log::Error("Destroying a transform is not allowed; destroy its object '{}' instead",
               component.owner_->Name());
    return;
  }
  if (const Component* dependant = FindDependant(component)) {
    Log::Error("Can't remove {} from '{}' because {} depends on it", TypeName(component),
               component.owner_->Name(), TypeName(*dependant));
    return;
  }
  component.destroyRequested_ = true;
  pendingComponents_.emplace_back(&component);
}

void Scene::Destroy(Object& object) {
  if (auto* o = dynamic_cast<GameObject*>(&object))
    Destroy(*o);
  else if (auto* c = dynamic_cast<Component*>(&object))
    Destroy(*c);
  else
    Log::Error("Destroy: {} is neither a scene object nor a component", TypeName(object));
}

void Scene::DestroyImmediate(GameObject& object) {
  DestroyObjectNow(object);
}

void Scene::DestroyImmediate(Component& component) {
  if (dynamic_cast<Transform*>(&component) != nullptr || FindDependant(component) != nullptr) {
    Destroy(component);  // reports the refusal
    return;
  }
  DestroyComponentNow(component);
}

void Scene::FlushDestroys() {
  // Repeats until both lists are empty, because destroy moments may queue more.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The list is moved out so that new requests go into a fresh one and not into the vector being
    // walked.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (const Ref<Component>& r : components)
      if (Component* c = r.Get()) DestroyComponentNow(*c);
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    // Objects that went with a parent earlier in the list resolve to null here and are skipped.
    for (const Ref<GameObject>& r : objects)
      if (GameObject* o = r.Get()) DestroyObjectNow(*o);
  }
}

void Scene::DestroyComponentNow(Component& c) {
  Ref<Component> alive(c);
  c.destroyRequested_ = true;
  Deactivate(c);
  // OnDisable may itself have destroyed the component, so `c` must not be touched before this
  // check.
  if (!alive) return;
  // A component that never woke gets no destroy moment.
  if (c.woken_) {
    c.woken_ = false;  // OnDestroy runs once
    RunMoment(c, "destroy", [&] { c.OnDestroy(); });
    if (!alive) return;
  }
  GameObject& o = *c.owner_;
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](const auto& p) { return p.get() == &c; });
  if (it == o.components_.end()) return;
  // Keeps the component alive until the function ends, so its destructor runs after it has left
  // the list and its handle is released.
  std::unique_ptr<Component> doomed = std::move(*it);
  o.components_.erase(it);
  if (doomed->IsBehaviour()) --o.behaviours_;
  detail::ObjectTable::Release(doomed->Key());
  orderDirty_ = true;
}

void Scene::DestroyObjectNow(GameObject& root) {
  std::vector<Ref<GameObject>> tree;
  VisitDepthFirst(root.GetTransform(), [&](GameObject& o) { tree.emplace_back(&o); });
  // Marked before any moment runs, so Destroy calls that the moments make on this tree return at
  // once.
  for (const Ref<GameObject>& r : tree)
    if (GameObject* o = r.Get()) o->destroyRequested_ = true;
  // Disable moments for the whole tree, then destroy moments.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Ref<GameObject>& r : tree) {
      GameObject* o = r.Get();
      if (o == nullptr) continue;
      std::vector<Ref<Component>> components;
      for (const auto& c : o->components_)
        components.emplace_back(c.get());
      for (const Ref<Component>& rc : components) {
        Component* c = rc.Get();
        if (c == nullptr) continue;
        c->destroyRequested_ = true;
        if (pass == 0) {
          Deactivate(*c);
        } else if (c->woken_) {
          c->woken_ = false;
          RunMoment(*c, "destroy", [&] { c->OnDestroy(); });
        }
      }
    }
  }
  if (!Ref<GameObject>(root)) return;  // a moment destroyed it already
  root.transform_->Detach();
  // Release every handle first, so nothing resolves while the objects are taken apart.
  std::vector<GameObject*> doomed;
  for (const Ref<GameObject>& r : tree) {
    GameObject* o = r.Get();
    if (o == nullptr) continue;
    doomed.push_back(o);
    for (const auto& c : o->components_)
      detail::ObjectTable::Release(c->Key());
    detail::ObjectTable::Release(o->Key());
  }
  for (GameObject* o : doomed) {
    // Swap-remove by the stored index: destroying many objects stays linear.
    const std::size_t at = o->sceneIndex_;
    // The holder delays the destructor to the end of the iteration, when objects_ and the indices
    // agree again.
    std::unique_ptr<GameObject> holder = std::move(objects_[at]);
    // With five objects and `at` = 1, the object at 4 moves to 1 and takes index 1; the last
    // object needs no move.
    if (at + 1 != objects_.size()) {
      objects_[at] = std::move(objects_.back());
      objects_[at]->sceneIndex_ = at;
    }
    objects_.pop_back();
  }
  orderDirty_ = true;
}

// ---------------------------------------------------------------------------------------------
// Look-ups

std::vector<Ref<GameObject>> Scene::RootObjects() const {
  std::vector<Ref<GameObject>> roots;
  for (Transform* t : roots_)
    roots.emplace_back(&t->GetGameObject());
  return roots;
}

Ref<GameObject> Scene::Find(std::string_view name) const {
  Ref<GameObject> found;
  ForEachObject([&](GameObject& o) {
    // The walk cannot stop early, so `!found` keeps the first match in scene order.
    if (!found && o.ActiveInHierarchy() && o.Name() == name) found = &o;
  });
  return found;
}

std::vector<Ref<GameObject>> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<Ref<GameObject>> found;
  ForEachObject([&](GameObject& o) {
    if (o.ActiveInHierarchy() && o.CompareTag(tag)) found.emplace_back(&o);
  });
  return found;
}

Ref<GameObject> Scene::FindWithTag(std::string_view tag) const {
  Ref<GameObject> found;
  ForEachObject([&](GameObject& o) {
    if (!found && o.ActiveInHierarchy() && o.CompareTag(tag)) found = &o;
  });
  return found;
}

Asset* Scene::FindAsset(std::string_view name, const TypeInfo& type) const {
  // When two assets share name and type, the one added first is returned.
  for (const auto& a : assets_)
    if (a->Name() == name && type.IsInstance(*a)) return a.get();
  return nullptr;
}

Asset& Scene::AddAsset(std::unique_ptr<Asset> asset) {
  if (asset == nullptr) throw std::invalid_argument("AddAsset: no asset");
  assets_.push_back(std::move(asset));
  return *assets_.back();
}

std::vector<Ref<Asset>> Scene::Assets() const {
  std::vector<Ref<Asset>> all;
  for (const auto& a : assets_)
    all.emplace_back(a.get());
  return all;
}

void Scene::SetTransformWatcher(int bit, TransformWatcher* watcher) {
  // at() throws std::out_of_range unless `bit` is 0 to 7; a negative bit becomes a huge index and
  // throws too.
  watchers_.at(static_cast<std::size_t>(bit)) = watcher;
}

void Scene::NotifyTransformChanged(Transform& transform, std::uint8_t bits) {
  // Each set bit selects the watcher at that index: bits 5 (binary 101) reaches watchers 0 and 2.
  // Empty places are skipped.
  for (std::size_t bit = 0; bit < watchers_.size(); ++bit)
    if ((bits >> bit) & 1u)
      if (TransformWatcher* w = watchers_[bit]) w->TransformChanged(transform);
}

void Scene::NotifyLayerChanged(Transform& transform) {
  const std::uint8_t bits = transform.WatchBits();
  for (std::size_t bit = 0; bit < watchers_.size(); ++bit)
    if ((bits >> bit) & 1u)
      if (TransformWatcher* w = watchers_[bit]) w->LayerChanged(transform);
}

// ---------------------------------------------------------------------------------------------
// Moments

void Scene::RebuildOrder() {
  behaviours_.clear();
  ForEachObject([&](GameObject& o) {
    for (const auto& c : o.components_)
      if (c->IsBehaviour()) behaviours_.emplace_back(static_cast<Behaviour*>(c.get()));
  });
  orderDirty_ = false;
}

// Copies the behaviour list for one dispatch pass, so moments can change the scene without
// disturbing the walk. Each call takes one nesting level, which the caller must give back with
// ReleaseSnapshot.
std::vector<Ref<Behaviour>>& Scene::Snapshot() {
  if (orderDirty_) RebuildOrder();
  if (snapshots_.size() <= static_cast<std::size_t>(snapshotDepth_)) snapshots_.emplace_back();
  // A pass started inside another uses the next list: the outer one has index 0, the inner one
  // index 1. Lists are kept for reuse, which saves allocations.
  auto& list = snapshots_[static_cast<std::size_t>(snapshotDepth_++)];
  list.assign(behaviours_.begin(), behaviours_.end());
  return list;
}

void Scene::EnsureStarted(Behaviour& b) {
  if (b.started_) return;
  // Set before the call, so a nested pass does not run the first frame again.
  b.started_ = true;
  RunMoment(b, "first frame", [&] { b.OnFirstFrame(); });
}

void Scene::RunFirstFrames() {
  ForEachActiveBehaviour([&](Behaviour& b) { EnsureStarted(b); });
}

void Scene::RunPhysicsStepMoments() {
  ForEachActiveBehaviour([&](Behaviour& b) {
    Ref<Behaviour> alive(b);
    EnsureStarted(b);
    // OnFirstFrame may have destroyed or disabled the behaviour, so both are checked before the
    // step moment.
    if (alive && b.IsActiveAndEnabled()) RunMoment(b, "physics step", [&] { b.OnPhysicsStep(); });
  });
}

void Scene::RunFrameMoments() {
  ForEachActiveBehaviour([&](Behaviour& b) {
    Ref<Behaviour> alive(b);
    // Covers behaviours that appeared after RunFirstFrames: their first-frame moment still comes
    // before their first frame moment.
    EnsureStarted(b);
    if (alive && b.IsActiveAndEnabled()) RunMoment(b, "frame", [&] { b.OnFrame(); });
  });
}

void Scene::RunLateFrameMoments() {
  ForEachActiveBehaviour([&](Behaviour& b) {
    Ref<Behaviour> alive(b);
    EnsureStarted(b);
    if (alive && b.IsActiveAndEnabled()) RunMoment(b, "late frame", [&] { b.OnLateFrame(); });
  });
}

void Scene::SimulateStep(float dt) {
  // Systems may be added while stepping (a body made in a contact moment): index, don't iterate.
  for (std::size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->Simulate(dt);
  // Each phase finishes for all systems before the next begins, so joint breaks, overlaps and
  // contacts are reported only after every system has simulated.
  for (std::size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->DispatchJointBreaks();
  for (std::size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->DispatchOverlaps();
  for (std::size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->DispatchContacts();
}

void Scene::AfterFrameMoments() {
  // Indexed for the same reason as in SimulateStep: a system added by a callback could invalidate
  // iterators.
  for (std::size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->AfterFrameMoments();
}

}  // namespace orbitkit

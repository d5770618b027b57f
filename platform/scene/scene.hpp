#pragma once
// A scene: its objects in order, the systems that simulate it, its assets, and the engine's
// moment dispatch over its components.
//
// Destroy is deferred: the object or component keeps existing (and compares unequal to nullptr)
// until the engine carries out destroy requests, which it does after the physics-step moments of
// a step, after a step's contact and overlap moments, and at the end of every frame. After that
// every Ref to it compares equal to nullptr. DestroyImmediate is for the engine's own use.
//
// A scene being torn down (replaced or closed) runs the disable and destroy moments of its
// objects; objects its moments activate then, and components they add, wake and enable no more.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene_system.hpp"

namespace orbitkit {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }
  const std::string& Name() const { return name_; }

  // A new active object at the root with only a transform.
  GameObject& CreateGameObject(std::string name = "GameObject");
  // A copy of `original` with its whole hierarchy and every component's stored settings, at the
  // root, with the original's world pose (or the given one). References inside the copied
  // hierarchy point to the copies; references outside it are kept. Run-time state starts fresh.
  // An active copy wakes and enables before this returns.
  GameObject& Instantiate(const GameObject& original);
  GameObject& Instantiate(const GameObject& original, const Vec3f& position, const Quatf& rotation);

  void Destroy(GameObject& object);
  // Refused (with an error in the log) for a transform, or while another component on the same
  // object requires this one.
  void Destroy(Component& component);
  void Destroy(Object& object);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  // Carries out every pending destroy request (and those its destroy moments make).
  void FlushDestroys();

  // Root objects in order.
  std::vector<Ref<GameObject>> RootObjects() const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // Visits every object depth-first in scene order (parents before children).
  template <class F>
  void ForEachObject(F&& f) const {
    for (Transform* root : roots_)
      VisitDepthFirst(*root, f);
  }

  // First active object with this name, or none.
  Ref<GameObject> Find(std::string_view name) const;
  // Active objects with this tag in scene order; an unknown tag gives none.
  std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag) const;
  Ref<GameObject> FindWithTag(std::string_view tag) const;
  // Components of type T on active objects (all objects with includeInactive), in scene order.
  template <class T>
  std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  Ref<T> FindObjectOfType(bool includeInactive = false) const;

  // The scene's system of type S, made on first use: S(Scene&).
  template <class S>
  S& System();
  template <class S>
  S* FindSystem() const;
  void SetTransformWatcher(int bit, TransformWatcher* watcher);

  // Assets (materials and the like), owned by the scene, found by name and type.
  template <class T>
  T& CreateAsset(std::string name);
  // Takes ownership of an asset made elsewhere (scene loading makes assets by type).
  Asset& AddAsset(std::unique_ptr<Asset> asset);
  Asset* FindAsset(std::string_view name, const TypeInfo& type) const;
  template <class T>
  Ref<T> FindAsset(std::string_view name) const {
    return Ref<T>(static_cast<T*>(FindAsset(name, TypeOf<T>())));
  }
  std::vector<Ref<Asset>> Assets() const;

  // While a guard exists, added components and activations do not wake or enable (used while a
  // scene or a copy is being built); WakeTree then runs them in scene order.
  class MomentGuard {
   public:
    explicit MomentGuard(Scene& scene) : scene_(scene) { ++scene_.momentsSuspended_; }
    ~MomentGuard() { --scene_.momentsSuspended_; }

   private:
    Scene& scene_;
  };
  bool MomentsSuspended() const { return momentsSuspended_ > 0; }
  // Wakes and enables every component of `root`'s subtree that is active in the hierarchy.
  void WakeTree(GameObject& root);
  // WakeTree over every root object, in scene order (a scene built under a guard).
  void WakeAll();

  // Moment dispatch, driven by Engine::Frame.
  void RunFirstFrames();
  void RunPhysicsStepMoments();
  void RunFrameMoments();
  void RunLateFrameMoments();
  void SimulateStep(float dt);
  void AfterFrameMoments();
  // Calls `f` for every enabled behaviour on an active object, in scene order, over the list as
  // it was when the call began.
  template <class F>
  void ForEachActiveBehaviour(F&& f);

  // Engine internals used by GameObject and Transform.
  void NotifyTransformChanged(Transform& transform, std::uint8_t bits);
  void NotifyLayerChanged(Transform& transform);
  void OrderChanged() { orderDirty_ = true; }
  void UpdateActivity(GameObject& object);
  void Activate(Component& component);
  void Deactivate(Component& component);
  std::vector<Transform*>& RootList() { return roots_; }

 private:
  template <class F>
  static void VisitDepthFirst(Transform& t, F&& f);
  GameObject& NewObject(std::string name, Transform* parent);
  GameObject& CloneNode(const GameObject& source, Transform* parent,
                        std::unordered_map<const Object*, Object*>& map,
                        std::vector<std::pair<const Component*, Component*>>& pairs);
  void PropagateActivity(GameObject& object, bool parentActive);
  void DestroyComponentNow(Component& component);
  void DestroyObjectNow(GameObject& object);
  const Component* FindDependant(const Component& component) const;
  void RebuildOrder();
  std::vector<Ref<Behaviour>>& Snapshot();
  void ReleaseSnapshot() { --snapshotDepth_; }
  void EnsureStarted(Behaviour& b);

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
  std::array<TransformWatcher*, 8> watchers_{};
  std::vector<std::unique_ptr<Asset>> assets_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Ref<Behaviour>> behaviours_;             // in scene order
  std::deque<std::vector<Ref<Behaviour>>> snapshots_;  // one per nesting level; stable addresses
  int snapshotDepth_ = 0;
  bool orderDirty_ = true;
  int momentsSuspended_ = 0;
  bool dying_ = false;  // being torn down: see the note at the top
};

// ---------------------------------------------------------------------------------------------

template <class F>
void Scene::VisitDepthFirst(Transform& t, F&& f) {
  f(t.GetGameObject());
  for (std::size_t i = 0; i < t.ChildCount(); ++i)
    VisitDepthFirst(t.GetChild(i), f);
}

template <class T>
std::vector<Ref<T>> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<Ref<T>> found;
  ForEachObject([&](GameObject& o) {
    if (!includeInactive && !o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
      if (T* t = dynamic_cast<T*>(&o.ComponentAt(i))) found.emplace_back(t);
  });
  return found;
}

template <class T>
Ref<T> Scene::FindObjectOfType(bool includeInactive) const {
  for (Transform* root : roots_) {
    Ref<T> found;
    auto visit = [&](GameObject& o) {
      if (found || (!includeInactive && !o.ActiveInHierarchy())) return;
      found = o.GetComponent<T>();
    };
    VisitDepthFirst(*root, visit);
    if (found) return found;
  }
  return nullptr;
}

template <class S>
S& Scene::System() {
  if (S* s = FindSystem<S>()) return *s;
  auto made = std::make_unique<S>(*this);
  S& s = *made;
  systemsByType_[std::type_index(typeid(S))] = &s;
  auto at = systems_.begin();
  while (at != systems_.end() && (*at)->Order() <= s.Order())
    ++at;
  systems_.insert(at, std::move(made));
  return s;
}

template <class S>
S* Scene::FindSystem() const {
  auto it = systemsByType_.find(std::type_index(typeid(S)));
  return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
}

template <class T>
T& Scene::CreateAsset(std::string name) {
  auto asset = std::make_unique<T>();
  asset->Name(std::move(name));
  T& ref = *asset;
  assets_.push_back(std::move(asset));
  return ref;
}

template <class F>
void Scene::ForEachActiveBehaviour(F&& f) {
  struct Release {
    Scene& s;
    ~Release() { s.ReleaseSnapshot(); }
  } release{*this};
  for (const Ref<Behaviour>& r : Snapshot()) {
    Behaviour* b = r.Get();
    if (b != nullptr && b->IsActiveAndEnabled()) f(*b);
  }
}

}  // namespace orbitkit

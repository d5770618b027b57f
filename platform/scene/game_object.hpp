#pragma once
// A scene object: a name, a tag, a layer, an own active flag, a transform and components.
//
// Objects are made by Scene::CreateGameObject or Scene::Instantiate and destroyed by
// Scene::Destroy. An object is active in the hierarchy when it and all its parents are active.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

inline constexpr std::string_view kUntagged = "Untagged";

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }
  // Default "Untagged"; setting the empty text sets "Untagged" (the empty text is never a tag).
  const std::string& Tag() const { return tag_; }
  void Tag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer 0..31 (out of range throws std::out_of_range). A change is told to the
  // watchers of the object's transform (TransformWatcher::LayerChanged).
  int Layer() const { return layer_; }
  void Layer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs enable (and wake, the first time) or disable of the components of this object and of
  // its descendants whose activity changes, before returning.
  void SetActive(bool active);
  bool IsDestroyRequested() const { return destroyRequested_; }

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }

  // Adds a component with its constructor's defaults, after any component it requires. On an
  // active object its wake and enable run before this returns.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const TypeInfo& type);

  // Look-ups, in component order; descendants in depth-first scene order.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // On this object and its descendants; inactive objects only with includeInactive.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // On this object and its ancestors.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_.at(index); }
  // How many of its components are behaviours (the physics worlds ask for every contact).
  std::size_t BehaviourCount() const { return behaviours_; }

  // Calls the operation `name` on every component of this object that has one accepting `arg`.
  // No receiver is no error; a receiver whose argument type does not match is skipped.
  void SendMessage(std::string_view name, const Value& arg = {});

  static void Describe(TypeBuilder<GameObject>& t);

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);
  Component& Attach(std::unique_ptr<Component> component);
  template <class T, class F>
  bool VisitTree(bool includeInactive, F&& f) const;

  Scene* scene_;
  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  Transform* transform_ = nullptr;
  std::size_t sceneIndex_ = 0;  // place in the scene's list of objects
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t behaviours_ = 0;  // of components_
};

// ---------------------------------------------------------------------------------------------

template <class T>
Ref<T> GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (T* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
  return nullptr;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& c : components_)
    if (T* t = dynamic_cast<T*>(c.get())) found.emplace_back(t);
  return found;
}

template <class T, class F>
bool GameObject::VisitTree(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  for (const auto& c : components_)
    if (T* t = dynamic_cast<T*>(c.get()))
      if (!f(*t)) return false;
  for (Transform* child : transform_->children_)
    if (!child->GetGameObject().VisitTree<T>(includeInactive, f)) return false;
  return true;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  VisitTree<T>(includeInactive, [&](T& t) {
    found = &t;
    return false;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  VisitTree<T>(includeInactive, [&](T& t) {
    found.emplace_back(&t);
    return true;
  });
  return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
    const GameObject& o = t->GetGameObject();
    if (!includeInactive && !o.activeInHierarchy_) continue;
    if (Ref<T> c = o.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
Ref<T> Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace orbitkit

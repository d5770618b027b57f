#pragma once
// Components: the parts of a scene object that give it behaviour.
//
// Component is the base of every component (transforms, bodies, colliders, renderers, scripts);
// it gets the lifecycle moments. Behaviour is the base of script components; it also gets the
// per-frame moments. Moment order and rules are documented on Engine (engine.hpp).
//
// A component is made by GameObject::AddComponent and destroyed by Scene::Destroy. Its
// constructor runs before it is attached to an object: use OnWake for set-up that needs the
// object. Keep references to other engine objects as Ref<T>, never as raw pointers.

#include <exception>
#include <string>
#include <vector>

#include "platform/scene/object.hpp"
#include "platform/scene/value.hpp"

namespace orbitkit {

class TypeInfo;

class GameObject;
class Transform;
class Scene;
class Collider;
class Collider2D;
class Joint2D;
struct ContactReport3D;
struct ContactReport2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *owner_; }
  // The object's transform (kept here: systems read it for every body and collider they visit).
  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const;

  // The enabled switch. Moments other than wake run only while the component is enabled and its
  // object is active in the hierarchy. Switching it runs OnEnable / OnDisable at once.
  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Shorthands for the owning object's look-ups (see GameObject).
  template <class T>
  Ref<T> GetComponent() const;

  // Lifecycle moments.
  virtual void OnWake() {}     // once, when first active (even if disabled)
  virtual void OnEnable() {}   // after wake, and on every later enabling or activation
  virtual void OnDisable() {}  // on disabling, deactivation and before destroy
  virtual void OnDestroy() {}  // once, when destroyed (only if it ever woke)

  bool IsBehaviour() const { return isBehaviour_; }
  bool HasWoken() const { return woken_; }
  bool IsDestroyRequested() const { return destroyRequested_; }
  // TypeInfo::Of(*this), kept once found (the dynamic type never changes): messages ask it of
  // every component of the receiving object.
  const TypeInfo* Info() const { return info_ != nullptr ? info_ : FindInfo(); }

 protected:
  bool isBehaviour_ = false;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Behaviour;
  friend void ReportMomentFailure(const Component&, const char*, const char*);
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's; set with it
  bool enabled_ = true;
  bool woken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not run since
  bool started_ = false;       // first-frame moment ran
  bool destroyRequested_ = false;
  mutable const TypeInfo* info_ = nullptr;  // see Info
  const TypeInfo* FindInfo() const;
};

// Writes the failure of one moment to the log (see RunMoment). `component` may be destroyed.
void ReportMomentFailure(const Component& component, const char* moment, const char* what);

// Base of script components: adds the per-frame, physics and contact moments.
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }

  virtual void OnFirstFrame() {}   // once, before the first frame or physics step it takes part in
  virtual void OnFrame() {}        // every frame
  virtual void OnLateFrame() {}    // every frame, after every component's frame moment
  virtual void OnPhysicsStep() {}  // every fixed physics step

  // Contacts and overlaps reach the behaviours on a collider's object and on its body's object,
  // whether or not the behaviour is enabled (it tests its own switches).
  virtual void OnContactBegin(const ContactReport3D&) {}
  virtual void OnContactStay(const ContactReport3D&) {}
  virtual void OnContactEnd(const ContactReport3D&) {}
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  virtual void OnOverlapStay(Collider& /*other*/) {}
  virtual void OnOverlapEnd(Collider& /*other*/) {}
  virtual void OnContactBegin2D(const ContactReport2D&) {}
  virtual void OnContactStay2D(const ContactReport2D&) {}
  virtual void OnContactEnd2D(const ContactReport2D&) {}
  virtual void OnOverlapBegin2D(Collider2D& /*other*/) {}
  virtual void OnOverlapStay2D(Collider2D& /*other*/) {}
  virtual void OnOverlapEnd2D(Collider2D& /*other*/) {}
  // A joint on this object broke in the last step (3D: the force that broke it, N; 2D: the
  // joint, already out of the simulation). Runs only while enabled, before the step's overlap
  // and contact moments; the joint is destroyed right after.
  virtual void OnJointBreak(float /*breakForce*/) {}
  virtual void OnJointBreak2D(Joint2D& /*joint*/) {}

  bool HasStarted() const;
};

// Runs one moment of `component`. An exception thrown inside ends that moment only: it goes to
// the log at error level, naming the component, its object and the moment, and the engine goes
// on with the next component — one faulty script does not stop the game. (Exceptions inside a
// moment are not caught there: a static event's raise, for instance, still ends at the first
// throwing handler.)
template <class F>
void RunMoment(const Component& component, const char* moment, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportMomentFailure(component, moment, e.what());
  }
}

}  // namespace orbitkit

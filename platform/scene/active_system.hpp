#pragma once
// ActiveSystem<S>: the active scene's system of type S, for the static facades that reach it on
// every call (queries, forces). Scene::System finds a system by hashing its type's name; this
// keeps the last one found, known by its scene's handle key (no later scene has the same key, see
// object.hpp), so that a call in the same scene costs a compare. The system calls Forget from its
// destructor: a scene that is closing may drop its systems before its key goes. Main-thread only.

#include "platform/scene/engine.hpp"

namespace orbitkit {

template <class S>
class ActiveSystem {
 public:
  static S& Get() {
    Scene& scene = Engine::Current().ActiveScene();
    if (system_ == nullptr || !(scene_ == scene.Key())) {
      system_ = &scene.System<S>();
      scene_ = scene.Key();
    }
    return *system_;
  }
  static void Forget(const S& system) {
    if (system_ == &system) system_ = nullptr;
  }

 private:
  static inline detail::ObjectKey scene_;
  static inline S* system_ = nullptr;
};

}  // namespace orbitkit

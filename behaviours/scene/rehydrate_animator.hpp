#pragma once
// RehydrateAnimator: keeps the animator's state and parameters on its object while the object
// (or this component) is switched off and on; the animator itself starts over at every enable
// after its first (platform/anim/animator.hpp). Requires an animator on its object, which comes
// before it, so that the animator's own disable and enable run first.
//
// Moments:
//   first frame  finds the animator of its own object (the first enable comes before and so
//                finds none and does nothing);
//   disable      forgets what was saved; without an animator stops there; else saves, for each
//                layer in order, its current state (short name hash, normalised time), then each
//                parameter in the animator's order: a Float its float, an Int its integer, a
//                Bool and a Trigger their value read as a boolean;
//   enable       without an animator does nothing (what was saved stays); else plays each saved
//                state on its layer from its saved time, in the order saved, then sets each saved
//                parameter by name (a Trigger only when it was set), then forgets what was saved.
// Saved data lives only from a disable to the next enable.

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

class RehydrateAnimator final : public orbitkit::Behaviour {
 public:
  using SavedValue = std::variant<float, std::int32_t, bool>;

  // What the last disable saved (empty outside a disable-to-enable span).
  const std::vector<std::pair<std::int32_t, orbitkit::AnimatorStateInfo>>& SavedStates() const {
    return _stateInfoByLayer;
  }
  const std::vector<std::pair<orbitkit::AnimatorControllerParameter, SavedValue>>& SavedParameters()
      const {
    return _parameterValues;
  }

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(orbitkit::TypeBuilder<RehydrateAnimator>& t);

 private:
  orbitkit::Ref<orbitkit::Animator> _animator;
  std::vector<std::pair<std::int32_t, orbitkit::AnimatorStateInfo>> _stateInfoByLayer;
  std::vector<std::pair<orbitkit::AnimatorControllerParameter, SavedValue>> _parameterValues;
};

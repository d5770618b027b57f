/*
 * Carries an animator's playing states and parameter values over from a disable to the next
 * enable. OnDisable copies them into two lists, and OnEnable plays them back through the reference
 * that OnFirstFrame found, then empties the lists.
 */
#include "behaviours/scene/rehydrate_animator.hpp"

#include "platform/scene/game_object.hpp"

using namespace orbitkit;

void RehydrateAnimator::Describe(TypeBuilder<RehydrateAnimator>& t) {
  t.Name("RehydrateAnimator");
  t.Requires<Animator>();
}

void RehydrateAnimator::OnFirstFrame() {
  _animator = GetComponent<Animator>();
}

void RehydrateAnimator::OnDisable() {
  // Cleared before the animator is checked, so that neither a missing animator nor a second
  // disable leaves older entries to be restored.
  _stateInfoByLayer.clear();
  _parameterValues.clear();
  Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  for (int layer = 0; layer < animator->LayerCount(); ++layer)
    _stateInfoByLayer.emplace_back(layer, animator->GetCurrentAnimatorStateInfo(layer));
  using Type = AnimatorControllerParameterType;
  for (const AnimatorControllerParameter& p : animator->Parameters()) {
    switch (p.type) {
      case Type::Float:
        _parameterValues.emplace_back(p, animator->GetFloat(p.name));
        break;
      case Type::Int:
        _parameterValues.emplace_back(p, animator->GetInteger(p.name));
        break;
      case Type::Bool:
      case Type::Trigger:
        // A trigger shares the bool alternative of the variant; its own type stays in `p`, which
        // lets OnEnable tell the two apart.
        _parameterValues.emplace_back(p, animator->GetBool(p.name));
        break;
    }
  }
}

void RehydrateAnimator::OnEnable() {
  Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  for (const auto& [layer, info] : _stateInfoByLayer)
    animator->Play(info.shortNameHash, layer, info.normalizedTime);
  using Type = AnimatorControllerParameterType;
  for (const auto& [p, value] : _parameterValues) {
    // Must pick the same variant alternative per type as the switch in OnDisable: std::get throws
    // std::bad_variant_access on any other.
    switch (p.type) {
      case Type::Float:
        animator->SetFloat(p.name, std::get<float>(value));
        break;
      case Type::Int:
        animator->SetInteger(p.name, std::get<std::int32_t>(value));
        break;
      case Type::Bool:
        animator->SetBool(p.name, std::get<bool>(value));
        break;
      case Type::Trigger:
        // A trigger saved as false is passed over, since SetTrigger takes no value and could only
        // set it.
        if (std::get<bool>(value)) animator->SetTrigger(p.name);
        break;
    }
  }
  _stateInfoByLayer.clear();
  _parameterValues.clear();
}

#pragma once
// The trigger rule of a physics query, shared by the 3D and 2D queries.

#include <array>
#include <cstdint>

#include "platform/scene/math.hpp"

namespace orbitkit {

// Whether a query reports trigger colliders. UseGlobal follows the world's "queries hit
// triggers" setting (Physics::QueriesHitTriggers() in 3D, Physics2D::QueriesHitTriggers() in
// 2D), true by default.
enum class QueryTriggerInteraction : std::int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

constexpr auto EnumEntries(QueryTriggerInteraction) {
  using E = QueryTriggerInteraction;
  return std::array{EnumEntry<E>{E::UseGlobal, "UseGlobal"}, EnumEntry<E>{E::Ignore, "Ignore"},
                    EnumEntry<E>{E::Collide, "Collide"}};
}

// Whether a trigger is reported under `rule` when the global setting says `global`.
constexpr bool ReportsTriggers(QueryTriggerInteraction rule, bool global) {
  return rule == QueryTriggerInteraction::Collide ||
         (rule == QueryTriggerInteraction::UseGlobal && global);
}

}  // namespace orbitkit

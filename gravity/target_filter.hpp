#pragma once
// Which bodies a gravity field (or one of its companions) acts on: the platform's filter record
// (platform/scene/target_filter.hpp) in the gravity system's own copy, over the dimension `D`
// (gravity_dims.hpp), tested in its body form. The 3D field's record is
// `Vrell::FilterProperties`, the 2D field's `Vrell2D::FilterProperties`.

#include <string_view>

#include "gravity/gravity_dims.hpp"
#include "platform/scene/target_filter.hpp"

namespace Vrellmoor {

// Names the gravity records in scene files: "Vrellmoor.Vrell.FilterProperties" and
// "Vrellmoor.Vrell2D.FilterProperties".
struct FieldFilterOwner {
  static constexpr std::string_view kStoredOwner = "Vrellmoor.Vrell";
};

template <class D>
using TargetFilter = orbitkit::TargetFilter<D, FieldFilterOwner>;

}  // namespace Vrellmoor

#pragma once
// A kit's section of the run summary: one line per component of the kit that tells its state.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit::demo {

// Writes "<title>: <count>" and then "  <object>: <line>" for each component, in scene order,
// for which `lineOf` gives a line (an empty one is none); nothing when no component gives one.
void WriteKitSummary(const Scene& scene, std::FILE* out, std::string_view title,
                     const std::function<std::string(const Component&)>& lineOf);

}  // namespace orbitkit::demo

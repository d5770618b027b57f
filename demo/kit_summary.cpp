/*
 * Collects the formatted lines during one walk of the scene and prints afterwards, because the
 * heading carries their count and is left out when there are none.
 */
#include "demo/kit_summary.hpp"

#include <vector>

#include <fmt/format.h>

#include "platform/scene/game_object.hpp"

namespace orbitkit::demo {

void WriteKitSummary(const Scene& scene, std::FILE* out, std::string_view title,
                     const std::function<std::string(const Component&)>& lineOf) {
  std::vector<std::string> lines;
  scene.ForEachObject([&](GameObject& o) {
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
      const std::string line = lineOf(o.ComponentAt(i));
      // An object with two reporting components gets two lines, each starting with its name.
      if (!line.empty()) lines.push_back(fmt::format("  {}: {}", o.Name(), line));
    }
  });
  if (lines.empty()) return;
  fmt::print(out, "{}: {}\n", title, lines.size());
  for (const std::string& line : lines)
    fmt::print(out, "{}\n", line);
}

}  // namespace orbitkit::demo

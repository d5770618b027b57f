#pragma once
// A picture the player made: pixels in rows from the top, four bytes (red, green, blue, alpha)
// each.

#include <cstdint>
#include <vector>

namespace orbitkit::player {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at column x, row y from the top (no bounds check).
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                             4;
  }
};

}  // namespace orbitkit::player

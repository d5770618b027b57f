#pragma once
// PNG files (libpng's simplified interface) to and from eight-bit RGBA pixels.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orbitkit {

// Pixels in rows from the top, four bytes (red, green, blue, alpha) each.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Images wider or taller than this are refused before their pixels are decoded.
inline constexpr int kMaxImageSide = 8192;

// The image in `file`; nullopt, with the reason (naming the file) in `error`, when it can't be
// read, isn't a PNG, or is larger than kMaxImageSide on a side.
std::optional<RgbaImage> ReadPngFile(const std::filesystem::path& file, std::string& error);

// The PNG file's bytes for `width` x `height` pixels `rgba` in rows from the top. False, with the
// reason in `error`, when the pixels don't make that image or libpng refuses them.
bool EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, std::string& bytes,
               std::string& error);

}  // namespace orbitkit

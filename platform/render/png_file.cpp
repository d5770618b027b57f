#include "platform/render/png_file.hpp"

#include <png.h>

#include <cstring>

#include <fmt/format.h>

namespace orbitkit {

namespace {

// Frees libpng's state whatever way the function leaves.
struct PngImage {
  png_image image;
  PngImage() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image); }
};

}  // namespace

std::optional<RgbaImage> ReadPngFile(const std::filesystem::path& file, std::string& error) {
  PngImage png;
  if (!png_image_begin_read_from_file(&png.image, file.c_str())) {
    error = fmt::format("{}: not a readable PNG file: {}", file.string(), png.image.message);
    return std::nullopt;
  }
  if (png.image.width > kMaxImageSide || png.image.height > kMaxImageSide) {
    error = fmt::format("{}: the image is {} x {} pixels, more than {} on a side", file.string(),
                        png.image.width, png.image.height, kMaxImageSide);
    return std::nullopt;
  }
  png.image.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = static_cast<int>(png.image.width);
  image.height = static_cast<int>(png.image.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, image.rgba.data(), 0, nullptr)) {
    error = fmt::format("{}: the PNG file can't be decoded: {}", file.string(), png.image.message);
    return std::nullopt;
  }
  return image;
}

}  // namespace orbitkit

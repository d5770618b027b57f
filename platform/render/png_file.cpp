/*
 * Decodes PNG files into RGBA pixels and encodes such pixels into PNG bytes. Both directions hold
 * libpng's state in a PngImage, so each early return releases it. Reading takes the header first,
 * then checks the size, sizes the buffer and decodes; writing measures first and encodes second.
 * What libpng refuses comes back as a failed result with its message in the error string.
 */
#include "platform/render/png_file.hpp"

#include <png.h>

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace orbitkit {

namespace {

// Frees libpng's state whatever way the function leaves.
struct PngImage {
  png_image image;
  PngImage() {
    // libpng expects a zeroed structure with the version set before the first call on it.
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
  // Only the header has been read at this point, so an oversized image is turned away before its
  // pixel buffer is allocated.
  if (png.image.width > kMaxImageSide || png.image.height > kMaxImageSide) {
    error = fmt::format("{}: the image is {} x {} pixels, more than {} on a side", file.string(),
                        png.image.width, png.image.height, kMaxImageSide);
    return std::nullopt;
  }
  // Must come before PNG_IMAGE_SIZE, which works from the format: a 2 x 3 image needs 2 * 3 * 4 =
  // 24 bytes. libpng converts other pixel layouts to this one.
  png.image.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = static_cast<int>(png.image.width);
  image.height = static_cast<int>(png.image.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png.image));
  // A row stride of 0 means tightly packed rows, the top one first.
  if (!png_image_finish_read(&png.image, nullptr, image.rgba.data(), 0, nullptr)) {
    error = fmt::format("{}: the PNG file can't be decoded: {}", file.string(), png.image.message);
    return std::nullopt;
  }
  return image;
}

bool EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, std::string& bytes,
               std::string& error) {
  // Negative sides become 0 before the casts, which would otherwise wrap to huge values.
  const std::size_t expected = static_cast<std::size_t>(std::max(width, 0)) *
                               static_cast<std::size_t>(std::max(height, 0)) * 4;
  if (width < 1 || height < 1 || rgba.size() != expected) {
    error = "the image to write has no pixels";
    return false;
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(width);
  png.image.height = static_cast<png_uint_32>(height);
  png.image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = width * 4;
  png_alloc_size_t size = 0;
  // First the size, then the encoding.
  if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, rgba.data(), stride, nullptr)) {
    error = fmt::format("the image can't be encoded: {}", png.image.message);
    return false;
  }
  bytes.assign(size, '\0');
  if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, rgba.data(), stride,
                                 nullptr)) {
    error = fmt::format("the image can't be encoded: {}", png.image.message);
    return false;
  }
  // The second call leaves the number of bytes written in size, so the string ends exactly there.
  bytes.resize(size);
  return true;
}

}  // namespace orbitkit

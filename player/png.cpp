#include "player/png.hpp"

#include <png.h>

#include <cstring>
#include <exception>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "platform/io/atomic_file.hpp"
#include "platform/render/png_file.hpp"

namespace orbitkit::player {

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

bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  const std::size_t expected =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width < 1 || image.height < 1 || image.rgba.size() != expected) {
    error = fmt::format("{}: the image to write has no pixels", file.string());
    return false;
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(image.width);
  png.image.height = static_cast<png_uint_32>(image.height);
  png.image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = image.width * 4;
  png_alloc_size_t size = 0;
  // First the size, then the encoding.
  if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, image.rgba.data(), stride,
                                 nullptr)) {
    error = fmt::format("{}: the image can't be encoded: {}", file.string(), png.image.message);
    return false;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, image.rgba.data(), stride,
                                 nullptr)) {
    error = fmt::format("{}: the image can't be encoded: {}", file.string(), png.image.message);
    return false;
  }
  bytes.resize(size);
  try {
    WriteFileAtomically(file, bytes);
    // The atomic writer's temporary file is private; a picture is for others to look at too.
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& file, std::string& error) {
  std::optional<RgbaImage> read = ReadPngFile(file, error);
  if (!read) return std::nullopt;
  return Image{read->width, read->height, std::move(read->rgba)};
}

}  // namespace orbitkit::player

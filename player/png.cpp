/*
 * Turns player images into PNG files and back, with failures returned as text in the caller's
 * string. Encoding finishes in memory before the disk is touched, so a picture that can't be
 * encoded leaves an existing file as it was.
 */
#include "player/png.hpp"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "platform/io/atomic_file.hpp"
#include "platform/render/png_file.hpp"

namespace orbitkit::player {

bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!EncodePng(image.width, image.height, image.rgba, bytes, error)) {
    // The encoder's reason is read from the same string that is assigned; the new text is complete
    // before it replaces the old.
    error = fmt::format("{}: {}", file.string(), error);
    return false;
  }
  try {
    WriteFileAtomically(file, bytes);
    // The atomic writer's temporary file is private; a picture is for others to look at too.
    namespace fs = std::filesystem;
    // Replaces the whole mode, giving 0644 whatever the umask.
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

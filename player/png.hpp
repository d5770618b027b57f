#pragma once
// PNG files of player images (libpng). Writing is atomic: a reader sees the old file or the
// new one, never a part.

#include <filesystem>
#include <optional>
#include <string>

#include "player/image.hpp"

namespace orbitkit::player {

// False, with the reason in `error`, when the image can't be encoded or the file written.
bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error);

// The image in `file` as eight-bit RGBA; nullopt, with the reason in `error`, when it can't be
// read.
std::optional<Image> ReadPng(const std::filesystem::path& file, std::string& error);

}  // namespace orbitkit::player

/*
 * Builds a texture's RGBA image, either from a two-colour pattern or from a PNG file. The setters
 * only mark the pattern stale; Width, Height and Pixels draw it when next asked, which is why the
 * image fields are mutable. LoadFile turns a PNG over and hands it to SetPixels, and from then on
 * the image no longer follows the pattern settings.
 */
#include "platform/render/texture.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/png_file.hpp"

namespace orbitkit {

void Texture2D::Describe(TypeBuilder<Texture2D>& t) {
  t.Name("Texture2D");
  t.Asset();
  t.Field("file", &Texture2D::file_);
  t.Field("pattern", &Texture2D::pattern_);
  t.Field("resolution", &Texture2D::resolution_);
  t.Field("tiles", &Texture2D::tiles_);
  t.Field("color", &Texture2D::color_);
  t.Field("secondColor", &Texture2D::secondColor_);
}

// An image given through SetPixels is not marked stale, or the next read would draw the pattern
// over it.
void Texture2D::Changed() {
  if (!fromFile_) stale_ = true;
}

void Texture2D::Pattern(TexturePattern pattern) {
  pattern_ = pattern;
  Changed();
}

void Texture2D::Resolution(int pixels) {
  resolution_ = std::clamp(pixels, 1, kMaxResolution);
  Changed();
}

// Only the lower limit is applied, as the upper one is the resolution, which may change later: 100
// tiles at resolution 64 are drawn as 64, and at 128 as 100.
void Texture2D::Tiles(int tiles) {
  tiles_ = std::max(tiles, 1);
  Changed();
}

void Texture2D::Color(RgbaColor color) {
  color_ = color;
  Changed();
}

void Texture2D::SecondColor(RgbaColor color) {
  secondColor_ = color;
  Changed();
}

namespace {

// Rounds to nearest: 0.25 gives 63.75 and so 64.
std::uint8_t Byte(float c) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Out-of-range settings from code are brought into range here (scene files are checked when
// they load).
void Texture2D::DrawPattern() const {
  const int side = std::clamp(resolution_, 1, kMaxResolution);
  const int tiles = std::clamp(tiles_, 1, side);
  width_ = height_ = side;
  pixels_.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
  const std::uint8_t first[4] = {Byte(color_.r), Byte(color_.g), Byte(color_.b), Byte(color_.a)};
  const std::uint8_t second[4] = {Byte(secondColor_.r), Byte(secondColor_.g), Byte(secondColor_.b),
                                  Byte(secondColor_.a)};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Multiplying first spreads leftover pixels over the tiles: with side 10 and 4 tiles,
      // columns start at x = 0, 3, 5 and 8.
      const int column = x * tiles / side, row = y * tiles / side;
      const bool odd =
          pattern_ == TexturePattern::Stripes ? column % 2 == 1 : (column + row) % 2 == 1;
      std::copy_n(odd ? second : first, 4,
                  pixels_.begin() + (static_cast<std::ptrdiff_t>(y) * side + x) * 4);
    }
  stale_ = false;
  // Raised on drawing, not in the setters: several settings changed in a row make one new
  // revision.
  ++revision_;
}

int Texture2D::Width() const {
  if (stale_) DrawPattern();
  return width_;
}

int Texture2D::Height() const {
  if (stale_) DrawPattern();
  return height_;
}

const std::vector<std::uint8_t>& Texture2D::Pixels() const {
  if (stale_) DrawPattern();
  return pixels_;
}

RgbaColor Texture2D::GetPixel(int x, int y) const {
  // Pixels comes first because it may draw the pattern, which sets the width and height used
  // below.
  const std::vector<std::uint8_t>& p = Pixels();
  if (width_ < 1 || height_ < 1) return {};
  // % keeps the sign of v, hence the second step: -1 in 64 gives -1, then 63.
  const auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
  const std::size_t at =
      (static_cast<std::size_t>(wrap(y, height_)) * static_cast<std::size_t>(width_) +
       static_cast<std::size_t>(wrap(x, width_))) *
      4;
  return {p[at] / 255.0f, p[at + 1] / 255.0f, p[at + 2] / 255.0f, p[at + 3] / 255.0f};
}

void Texture2D::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Checked before anything is assigned, so a throw leaves the old image in place.
  if (width < 1 || height < 1 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw std::invalid_argument(
        fmt::format("texture '{}': {} bytes are not an image of {} x {} pixels", Name(),
                    rgba.size(), width, height));
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  fromFile_ = true;
  stale_ = false;
  ++revision_;
}

bool Texture2D::IsSafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
    return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  // Whole parts are compared, so "a..b" passes and "a/../b" does not. A trailing slash gives an
  // empty last part and is refused.
  for (const std::filesystem::path& part : std::filesystem::path(name))
    if (part == ".." || part.empty()) return false;
  return true;
}

bool Texture2D::LoadFile(const std::filesystem::path& folder, std::string& error) {
  if (!IsSafeFileName(file_)) {
    error = fmt::format("\"{}\" is not a file name inside the scene's folder", file_);
    return false;
  }
  std::optional<RgbaImage> image = ReadPngFile(folder / file_, error);
  if (!image) return false;
  // PNG rows run from the top; texture rows from the bottom.
  const std::size_t row = static_cast<std::size_t>(image->width) * 4;
  // Swaps rows in pairs from the outside in: with 5 rows, 0 and 4 then 1 and 3 change places and
  // row 2 stays.
  for (int y = 0; y < image->height / 2; ++y)
    std::swap_ranges(image->rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     image->rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     image->rgba.end() - static_cast<std::ptrdiff_t>((y + 1) * row));
  SetPixels(image->width, image->height, std::move(image->rgba));
  return true;
}

void Texture2D::FinishLoading(AssetLoading& loading) {
  if (!file_.empty()) {
    std::string error;
    if (!LoadFile(loading.Folder(), error)) loading.Report("file", error);
    return;
  }
  // The limit on tiles is the resolution, so tiles are checked only once the resolution is in
  // range.
  if (resolution_ < 1 || resolution_ > kMaxResolution)
    loading.Report("resolution",
                   fmt::format("{} pixels is outside 1..{}", resolution_, kMaxResolution));
  else if (tiles_ < 1 || tiles_ > resolution_)
    loading.Report("tiles",
                   fmt::format("{} tiles is outside 1..{} (the resolution)", tiles_, resolution_));
}

}  // namespace orbitkit

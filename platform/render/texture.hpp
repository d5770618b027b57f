#pragma once
// A texture: an image that materials lay over the shapes they draw. An asset, shared by every
// material that names it.
//
// The image comes from a PNG file or, without one, from a pattern drawn in code (the procedural
// default): a checkerboard or stripes of two colours. Pixels are eight-bit RGBA in rows from the
// bottom, as texture coordinates run: (0, 0) is the bottom-left corner of the image and (1, 1)
// its top-right corner. The player draws textures repeated (coordinates outside 0..1 wrap
// around), filtered between pixels and between sizes.
//
// Files are named relative to the folder of the scene file that declares the texture, and must
// stay inside it: no absolute paths, no "..", no '\'. Scene loading reads the file (see
// FinishLoading); a missing, unreadable or oversized image is a problem of the scene.
//
// Data only: nothing here draws.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/asset.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

enum class TexturePattern : std::int32_t {
  Checker = 0,  // `tiles` x `tiles` squares, alternating the two colours
  Stripes = 1,  // `tiles` vertical stripes (across u), alternating the two colours
};

constexpr auto EnumEntries(TexturePattern) {
  using P = TexturePattern;
  return std::array{EnumEntry<P>{P::Checker, "Checker"}, EnumEntry<P>{P::Stripes, "Stripes"}};
}

class Texture2D : public Asset {
 public:
  // The pattern's side in pixels: 1..4096.
  static constexpr int kMaxResolution = 4096;

  // The PNG file ("" by default: the pattern).
  const std::string& File() const { return file_; }
  void File(std::string file) { file_ = std::move(file); }
  TexturePattern Pattern() const { return pattern_; }
  void Pattern(TexturePattern pattern);
  // Pixels per side of the pattern's square image (64 by default).
  int Resolution() const { return resolution_; }
  void Resolution(int pixels);
  // Squares or stripes per side (8 by default).
  int Tiles() const { return tiles_; }
  void Tiles(int tiles);
  // The two colours (white and a dark grey by default).
  RgbaColor Color() const { return color_; }
  void Color(RgbaColor color);
  RgbaColor SecondColor() const { return secondColor_; }
  void SecondColor(RgbaColor color);

  // The image: the file's once read, else the pattern (drawn when first asked for).
  int Width() const;
  int Height() const;
  const std::vector<std::uint8_t>& Pixels() const;
  // The pixel at column x, row y from the bottom, as a colour; x and y wrap around.
  RgbaColor GetPixel(int x, int y) const;
  // Replaces the image (`rgba` in rows from the bottom, width x height x 4 bytes; throws
  // std::invalid_argument otherwise).
  void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // Grows with every change of the image, so that drawing knows when to upload it again.
  std::uint32_t Revision() const { return revision_; }

  // Reads the file now, from `folder`. False, with the reason in `error`, when the name leaves
  // the folder or the file can't be read; the image is then unchanged.
  bool LoadFile(const std::filesystem::path& folder, std::string& error);
  // True for a file name that stays inside the folder it is relative to (see above).
  static bool IsSafeFileName(std::string_view name);

  void FinishLoading(AssetLoading& loading) override;

  static void Describe(TypeBuilder<Texture2D>& t);

 private:
  void Changed();
  void DrawPattern() const;

  std::string file_;
  TexturePattern pattern_ = TexturePattern::Checker;
  std::int32_t resolution_ = 64;
  std::int32_t tiles_ = 8;
  RgbaColor color_{1.0f, 1.0f, 1.0f, 1.0f};
  RgbaColor secondColor_{0.25f, 0.25f, 0.25f, 1.0f};

  // The image (run-time).
  mutable int width_ = 0;
  mutable int height_ = 0;
  mutable std::vector<std::uint8_t> pixels_;
  mutable bool stale_ = true;  // the pattern must be drawn again
  bool fromFile_ = false;
  mutable std::uint32_t revision_ = 0;
};

}  // namespace orbitkit

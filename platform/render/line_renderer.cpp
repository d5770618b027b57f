/*
 * Keeps a line's points and checks the index on each access to a single one; Describe lists the
 * stored fields by name, after naming Renderer as the base.
 */
#include "platform/render/line_renderer.hpp"

#include <stdexcept>
#include <string>

namespace orbitkit {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
  t.Name("LineRenderer");
  t.Base<Renderer>();
  t.Field("positions", &LineRenderer::positions_);
  t.Field("startWidth", &LineRenderer::startWidth_);
  t.Field("endWidth", &LineRenderer::endWidth_);
  t.Field("numCornerVertices", &LineRenderer::numCornerVertices_);
}

namespace {
std::size_t CheckedIndex(int index, std::size_t count) {
  // With three points 0 to 2 pass and 3 throws; with no points every index throws.
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    throw std::out_of_range("line renderer position " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<int>(count) - 1));
  return static_cast<std::size_t>(index);
}
}  // namespace

void LineRenderer::PositionCount(int count) {
  // Going from 2 points to 4 keeps both and appends two at the origin. The sign is settled before
  // the cast, which would turn -1 into an enormous size.
  positions_.resize(count < 0 ? 0u : static_cast<std::size_t>(count), Vec3f{0.0f});
}

void LineRenderer::SetPosition(int index, const Vec3f& position) {
  positions_[CheckedIndex(index, positions_.size())] = position;
}

Vec3f LineRenderer::GetPosition(int index) const {
  return positions_[CheckedIndex(index, positions_.size())];
}

}  // namespace orbitkit

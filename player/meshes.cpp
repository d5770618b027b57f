/*
 * Builds each shape by appending vertices and index triples to a MeshData, where the order of a
 * triangle's corners decides which side is its outside. Add hands back the new vertex's index, and
 * the faces, bands and fans are put together from such indices. A ring holds kSegments + 1
 * vertices, the last one at the place of the first, so that u can run from 0 to 1 without jumping
 * back at the seam. AppendTriangles then unrolls an indexed mesh into placed, coloured vertices.
 */
#include "player/meshes.hpp"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace orbitkit::player {

namespace {

constexpr int kSegments = 32;  // around the axis
// Being even puts ring kRings / 2 = 8 on the equator, where BuildCapsule splits the sphere in two.
constexpr int kRings = 16;     // pole to pole (even)

// The index counts from the start of `m`, so a mesh can be built from several pieces. White is a
// placeholder that AppendTriangles replaces with its own colour.
std::uint32_t Add(MeshData& m, const Vec3f& position, const Vec3f& normal, Vec2f uv) {
  m.vertices.push_back(Vertex{position, normal, {1.0f, 1.0f, 1.0f, 1.0f}, uv});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void Triangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A rectangle centred at `center` spanning ±up and ±right as seen from outside, facing
// cross(up, right); the image's u runs along `right`, its v along `up`.
void Face(MeshData& m, const Vec3f& center, const Vec3f& up, const Vec3f& right) {
  // `up` and `right` are half edges. They must be neither zero nor parallel, since their cross
  // product would then have no length to normalise.
  const Vec3f n = glm::normalize(glm::cross(up, right));
  const std::uint32_t a = Add(m, center - up - right, n, {0, 0});
  const std::uint32_t b = Add(m, center + up - right, n, {0, 1});
  const std::uint32_t c = Add(m, center + up + right, n, {1, 1});
  const std::uint32_t d = Add(m, center - up + right, n, {1, 0});
  // Here cross(b - a, c - a) = cross(2 up, 2 up + 2 right) = 4 cross(up, right), so the triangle
  // points the same way as n. The second one shares the diagonal from a to c.
  Triangle(m, a, b, c);
  Triangle(m, a, c, d);
}

// Joins two rings of kSegments + 1 vertices, `upper` above `lower`, with outward triangles.
void Band(MeshData& m, std::uint32_t upper, std::uint32_t lower) {
  for (std::uint32_t j = 0; j < kSegments; ++j) {
    // The highest index read is upper + kSegments, the ring's extra vertex. Where a ring shrinks
    // to a capsule's pole, one triangle of each pair has practically no area.
    const std::uint32_t a = upper + j, b = upper + j + 1, c = lower + j + 1, d = lower + j;
    Triangle(m, a, b, c);
    Triangle(m, a, c, d);
  }
}

// A unit vector across the Y axis: 0 gives +X and a quarter turn gives +Z.
Vec3f Around(float phi) {
  return {std::cos(phi), 0.0f, std::sin(phi)};
}

}  // namespace

MeshData BuildBox(const Vec3f& h) {
  MeshData m;
  const Vec3f x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
  // Sides upright; the top and bottom with their up toward +Z.
  Face(m, x, y, z);
  // In each of the six calls cross(up, right) points along the centre: here y cross -z = -x.
  // Changing one sign alone would turn that side inward.
  Face(m, -x, y, -z);
  Face(m, y, z, x);
  Face(m, -y, z, -x);
  Face(m, z, y, -x);
  Face(m, -z, y, x);
  return m;
}

MeshData BuildCapsule(float radius, float halfHeight) {
  MeshData m;
  const float pi = std::numbers::pi_v<float>;
  // Rings from the top pole down; the equator ring twice (top and bottom of the straight part)
  // when the capsule has one.
  std::vector<std::uint32_t> rings;
  for (int i = 0; i <= kRings; ++i) {
    const float theta = pi * static_cast<float>(i) / kRings;
    // With a straight part there are 18 rings and not 17: both equator copies have the same
    // normals, one is shifted up and one down, and the band between them is the upright wall.
    const int copies = (i == kRings / 2 && halfHeight > 0.0f) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      const bool upper = i < kRings / 2 || (i == kRings / 2 && copy == 0);
      const float shift = upper ? halfHeight : -halfHeight;
      rings.push_back(static_cast<std::uint32_t>(m.vertices.size()));
      for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.0f * pi * static_cast<float>(j) / kSegments;
        // Of length 1, as sin² + cos² = 1, so it serves both as the normal and, times the radius,
        // as the offset from the centre of its half sphere.
        const Vec3f n = Around(phi) * std::sin(theta) + Vec3f(0, std::cos(theta), 0);
        const Vec3f p = n * radius + Vec3f(0, shift, 0);
        // v follows the height and not the angle: with radius 0.5 and halfHeight 0.5, the upper
        // equator at y = 0.5 gets 1.5 / 2 = 0.75.
        const float height = 2.0f * (radius + halfHeight);
        Add(m, p, n, {static_cast<float>(j) / kSegments, (p.y + radius + halfHeight) / height});
      }
    }
  }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    Band(m, rings[r], rings[r + 1]);
  return m;
}

MeshData BuildCylinder(float radius, float halfHeight) {
  MeshData m;
  const float pi = std::numbers::pi_v<float>;
  const Vec3f top{0, halfHeight, 0};
  // Each rim is laid twice, once with outward normals for the side and once with the cap's normal,
  // since shared vertices would shade the sharp edge as if it were round.
  auto ring = [&](const Vec3f& shift, bool side, const Vec3f& capNormal) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int j = 0; j <= kSegments; ++j) {
      const float u = static_cast<float>(j) / kSegments;
      const Vec3f around = Around(2.0f * pi * u);
      const Vec2f uv = side ? Vec2f(u, shift.y > 0.0f ? 1.0f : 0.0f)
                            : Vec2f(around.x + 1.0f, around.z + 1.0f) * 0.5f;
      Add(m, around * radius + shift, side ? around : capNormal, uv);
    }
    return first;
  };
  // The two ring calls may run in either order: each returns the index of its own first vertex,
  // and Band goes by those alone.
  Band(m, ring(top, true, {}), ring(-top, true, {}));
  const std::uint32_t upCentre = Add(m, top, {0, 1, 0}, {0.5f, 0.5f});
  const std::uint32_t up = ring(top, false, {0, 1, 0});
  const std::uint32_t downCentre = Add(m, -top, {0, -1, 0}, {0.5f, 0.5f});
  const std::uint32_t down = ring(-top, false, {0, -1, 0});
  for (std::uint32_t j = 0; j < kSegments; ++j) {
    // The fans go round in opposite directions: from +Z to +X gives z cross x = +Y for the top,
    // and the reverse gives -Y for the bottom.
    Triangle(m, upCentre, up + j + 1, up + j);
    Triangle(m, downCentre, down + j, down + j + 1);
  }
  return m;
}

MeshData BuildTube(float radius, float halfHeight) {
  MeshData m;
  const float pi = std::numbers::pi_v<float>;
  auto ring = [&](float y) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int j = 0; j <= kSegments; ++j) {
      const float u = static_cast<float>(j) / kSegments;
      const Vec3f around = Around(2.0f * pi * u);
      Add(m, around * radius + Vec3f(0, y, 0), -around, {u, y > 0.0f ? 1.0f : 0.0f});
    }
    return first;
  };
  const std::uint32_t upper = ring(halfHeight), lower = ring(-halfHeight);
  // The cylinder's band with each triangle turned over, so that it faces inward.
  for (std::uint32_t j = 0; j < kSegments; ++j) {
    const std::uint32_t a = upper + j, b = upper + j + 1, c = lower + j + 1, d = lower + j;
    Triangle(m, a, c, b);
    Triangle(m, a, d, c);
  }
  return m;
}

MeshData BuildPrimitive(PrimitiveType shape) {
  switch (shape) {
    case PrimitiveType::Cube:
      return BuildBox(Vec3f(0.5f));
    case PrimitiveType::Sphere:
      return BuildCapsule(0.5f, 0.0f);
    case PrimitiveType::Capsule:
      // halfHeight counts the straight part alone, so this capsule reaches 0.5 + 0.5 = 1 from its
      // centre each way.
      return BuildCapsule(0.5f, 0.5f);
    case PrimitiveType::Cylinder:
      return BuildCylinder(0.5f, 1.0f);
    case PrimitiveType::Plane: {
      MeshData m;
      // z cross x = +Y, so the plane faces up, and half edges of 5 make it 10 by 10. The quad
      // below faces -Z, as y cross x = -Z.
      Face(m, {}, {0, 0, 5}, {5, 0, 0});
      return m;
    }
    case PrimitiveType::Quad: {
      MeshData m;
      Face(m, {}, {0, 0.5f, 0}, {0.5f, 0, 0});
      return m;
    }
    case PrimitiveType::Tube:
      return BuildTube(0.5f, 1.0f);
  }
  return {};
}

void AppendTriangles(const MeshData& mesh, const Vec3f& position, const Quatf& rotation,
                     const Vec3f& scale, RgbaColor color, std::vector<Vertex>& out) {
  // One vertex is added per index, not per mesh vertex: a box has 24 vertices and 36 indices, and
  // appends 36.
  out.reserve(out.size() + mesh.indices.size());
  for (std::uint32_t i : mesh.indices) {
    const Vertex& v = mesh.vertices[i];
    out.push_back(
        Vertex{position + rotation * (v.position * scale), rotation * v.normal, color, v.uv});
  }
}

}  // namespace orbitkit::player

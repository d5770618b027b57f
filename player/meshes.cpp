#include "player/meshes.hpp"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace orbitkit::player {

namespace {

constexpr int kSegments = 32;  // around the axis
constexpr int kRings = 16;     // pole to pole (even)

std::uint32_t Add(MeshData& m, const Vec3f& position, const Vec3f& normal) {
  m.vertices.push_back(Vertex{position, normal, {1.0f, 1.0f, 1.0f, 1.0f}});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void Triangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A rectangle centred at `center` spanning ±u and ±v, facing cross(u, v).
void Face(MeshData& m, const Vec3f& center, const Vec3f& u, const Vec3f& v) {
  const Vec3f n = glm::normalize(glm::cross(u, v));
  const std::uint32_t a = Add(m, center - u - v, n);
  const std::uint32_t b = Add(m, center + u - v, n);
  const std::uint32_t c = Add(m, center + u + v, n);
  const std::uint32_t d = Add(m, center - u + v, n);
  Triangle(m, a, b, c);
  Triangle(m, a, c, d);
}

// Joins two rings of kSegments + 1 vertices, `upper` above `lower`, with outward triangles.
void Band(MeshData& m, std::uint32_t upper, std::uint32_t lower) {
  for (std::uint32_t j = 0; j < kSegments; ++j) {
    const std::uint32_t a = upper + j, b = upper + j + 1, c = lower + j + 1, d = lower + j;
    Triangle(m, a, b, c);
    Triangle(m, a, c, d);
  }
}

Vec3f Around(float phi) {
  return {std::cos(phi), 0.0f, std::sin(phi)};
}

}  // namespace

MeshData BuildBox(const Vec3f& h) {
  MeshData m;
  const Vec3f x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
  Face(m, x, y, z);
  Face(m, -x, z, y);
  Face(m, y, z, x);
  Face(m, -y, x, z);
  Face(m, z, x, y);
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
    const int copies = (i == kRings / 2 && halfHeight > 0.0f) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      const bool upper = i < kRings / 2 || (i == kRings / 2 && copy == 0);
      const float shift = upper ? halfHeight : -halfHeight;
      rings.push_back(static_cast<std::uint32_t>(m.vertices.size()));
      for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.0f * pi * static_cast<float>(j) / kSegments;
        const Vec3f n = Around(phi) * std::sin(theta) + Vec3f(0, std::cos(theta), 0);
        Add(m, n * radius + Vec3f(0, shift, 0), n);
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
  auto ring = [&](const Vec3f& shift, bool side, const Vec3f& capNormal) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int j = 0; j <= kSegments; ++j) {
      const Vec3f around = Around(2.0f * pi * static_cast<float>(j) / kSegments);
      Add(m, around * radius + shift, side ? around : capNormal);
    }
    return first;
  };
  Band(m, ring(top, true, {}), ring(-top, true, {}));
  const std::uint32_t upCentre = Add(m, top, {0, 1, 0});
  const std::uint32_t up = ring(top, false, {0, 1, 0});
  const std::uint32_t downCentre = Add(m, -top, {0, -1, 0});
  const std::uint32_t down = ring(-top, false, {0, -1, 0});
  for (std::uint32_t j = 0; j < kSegments; ++j) {
    Triangle(m, upCentre, up + j + 1, up + j);
    Triangle(m, downCentre, down + j, down + j + 1);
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
      return BuildCapsule(0.5f, 0.5f);
    case PrimitiveType::Cylinder:
      return BuildCylinder(0.5f, 1.0f);
    case PrimitiveType::Plane: {
      MeshData m;
      Face(m, {}, {0, 0, 5}, {5, 0, 0});
      return m;
    }
    case PrimitiveType::Quad: {
      MeshData m;
      Face(m, {}, {0, 0.5f, 0}, {0.5f, 0, 0});
      return m;
    }
  }
  return {};
}

void AppendTriangles(const MeshData& mesh, const Vec3f& position, const Quatf& rotation,
                     const Vec3f& scale, RgbaColor color, std::vector<Vertex>& out) {
  out.reserve(out.size() + mesh.indices.size());
  for (std::uint32_t i : mesh.indices) {
    const Vertex& v = mesh.vertices[i];
    out.push_back(Vertex{position + rotation * (v.position * scale), rotation * v.normal, color});
  }
}

}  // namespace orbitkit::player

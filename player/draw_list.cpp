/*
 * Turns the active objects of a scene into flat lists of placed primitives, triangles and line
 * vertices. BuildDrawList clears the output, hands each active object to a Builder, then calls
 * Finish. Meshes, bands and wires are written as objects are visited, while solid colliders are
 * held back as Fill records, since their order depends on all of them. Finish sorts those records
 * and only then writes the fills and their streamed vertices. The Builder holds references to the
 * view and the list, so both must outlive it.
 */
#include "player/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit::player {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Segments in a full turn. Arc takes a proportional share for a shorter arc, so a half turn gets
// 16.
constexpr int kCircleSegments = 32;

// A collider outline whose fill is drawn once every outline is known (far ones first).
struct Fill {
  // The sort key of Finish, measured to the shape's centre, so a large shape is ordered by its
  // middle and not by its nearest face.
  float distance = 0;
  RgbaColor color;
  bool flat = false;  // a 2D shape
  geometry::Shape shape3d;
  ColliderShape2D shape2d;
  float z = 0;  // the plane of a 2D shape
};

// The model matrix of a shape scaled along its own axes, turned and moved.
glm::mat4 Placement(const Vec3f& position, const Quatf& rotation, const Vec3f& scale) {
  // The columns of the rotation are the shape's turned axes, so scaling columns sizes the shape
  // along its own axes; scaling rows would shear a turned box. With scale (2, 1, 1) and a quarter
  // turn about z, column 0 goes from (0, 1, 0) to (0, 2, 0).
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

class Builder {
 public:
  Builder(const CameraView& view, DrawList& out) : view_(view), out_(out) {}

  void Object(const GameObject& o) {
    bool hasMesh = false;
    // A pass of its own, since a collider may come before the mesh renderer in component order. A
    // disabled mesh renderer counts too, so its object shows neither mesh nor outline.
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
      if (dynamic_cast<const MeshRenderer*>(&o.ComponentAt(i)) != nullptr) hasMesh = true;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
      const Component& c = o.ComponentAt(i);
      // Bodies are counted before the Enabled check, so disabled ones are included.
      if (dynamic_cast<const Rigidbody*>(&c) != nullptr) ++out_.stats.bodies3d;
      if (dynamic_cast<const Rigidbody2D*>(&c) != nullptr) ++out_.stats.bodies2d;
      if (!c.Enabled()) continue;
      // Mesh and line renderers are tested ahead of hasMesh, so an object with both draws both;
      // hasMesh only holds back collider outlines.
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) {
        Mesh(*mesh);
      } else if (const auto* line = dynamic_cast<const LineRenderer*>(&c)) {
        Line(*line);
      } else if (hasMesh) {
        continue;
      } else if (const auto* collider = dynamic_cast<const Collider*>(&c)) {
        Outline3D(*collider);
      } else if (const auto* collider2d = dynamic_cast<const Collider2D*>(&c)) {
        Outline2D(*collider2d);
      }
    }
  }

  void Finish() {
    // Nearer see-through fills must blend over those behind them. The stable sort keeps shapes at
    // equal distance in the order they were gathered, as when 2D shapes share a plane under an
    // orthographic view.
    std::stable_sort(fills_.begin(), fills_.end(),
                     [](const Fill& a, const Fill& b) { return a.distance > b.distance; });
    for (const Fill& f : fills_)
      f.flat ? Fill2D(f) : Fill3D(f);
  }

 private:
  void Mesh(const MeshRenderer& mesh) {
    MeshDraw d{mesh.Mesh(), mesh.GetTransform().LocalToWorldMatrix(), mesh.MaterialColor()};
    if (const Material* m = mesh.DrawnMaterial()) {
      // A raw pointer: the texture has to stay alive until the list is drawn.
      d.texture = m->MainTexture().Get();
      d.textureScale = m->MainTextureScale();
      const Vec2f offset = m->MainTextureOffset();
      // Keeps the fraction only: 7.25 becomes 0.25 and -0.25 becomes 0.75, so a long-scrolled
      // offset doesn't eat the precision of uv. An infinite or NaN offset leaves the default of
      // zero.
      if (std::isfinite(offset.x) && std::isfinite(offset.y))
        d.textureOffset = offset - glm::floor(offset);
    }
    out_.meshes.push_back(d);
  }

  // Orthographic sight lines are parallel, so depth along the view orders shapes there; it is
  // negative behind the camera.
  float DistanceTo(const Vec3f& p) const {
    return view_.orthographic ? glm::dot(p - view_.position, view_.Forward())
                              : glm::length(p - view_.position);
  }

  void Wire(const Vec3f& a, const Vec3f& b, RgbaColor color) {
    out_.wires.push_back({a, {}, color});
    out_.wires.push_back({b, {}, color});
  }

  // A circle (or an arc from angle `from` to `to`) of `radius` about `center` in the plane of
  // unit vectors u and v.
  void Arc(const Vec3f& center, const Vec3f& u, const Vec3f& v, float radius, RgbaColor color,
           float from = 0.0f, float to = 2.0f * kPi) {
    const int steps = std::max(4, static_cast<int>(kCircleSegments * (to - from) / (2 * kPi)));
    Vec3f previous = center + (u * std::cos(from) + v * std::sin(from)) * radius;
    for (int i = 1; i <= steps; ++i) {
      // Each angle is computed from i instead of being added up, so rounding doesn't build up and
      // a full circle closes.
      const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      const Vec3f next = center + (u * std::cos(a) + v * std::sin(a)) * radius;
      Wire(previous, next, color);
      previous = next;
    }
  }

  // True when the eye lies inside the shape by more than a centimetre.
  bool HoldsEye(const geometry::Shape& s) const {
    // A sphere of radius 0.5 holds the eye up to 0.49 from its centre. A sphere or capsule with a
    // radius of 0.01 or less never does.
    constexpr float kMargin = 0.01f;
    const Vec3f p = view_.position;
    switch (s.kind) {
      case geometry::ShapeKind::Sphere:
        return glm::length(p - s.center) < s.radius - kMargin;
      case geometry::ShapeKind::Capsule:
        return glm::length(p - geometry::ClosestPointOnSegment(s.SegmentA(), s.SegmentB(), p)) <
               s.radius - kMargin;
      case geometry::ShapeKind::Box: {
        // The eye in the box's own axes; taking absolute values lets one comparison per axis cover
        // both opposite faces.
        const Vec3f q = glm::abs(glm::inverse(s.rotation) * (p - s.center));
        return glm::all(glm::lessThan(q, s.halfExtents - kMargin));
      }
    }
    return false;
  }

  void Outline3D(const Collider& collider) {
    const geometry::Shape s = collider.WorldShape();
    // The eye inside a shape (the player's own capsule): its outline would cross the view.
    if (HoldsEye(s)) return;
    const RgbaColor color = collider.IsTrigger() ? kTriggerWireColor : kWireColor;
    const Vec3f x = s.rotation * kRight, y = s.rotation * kUp, z = s.rotation * kForward;
    switch (s.kind) {
      case geometry::ShapeKind::Box: {
        const Vec3f hx = x * s.halfExtents.x, hy = y * s.halfExtents.y, hz = z * s.halfExtents.z;
        // Each pair of signs draws one edge along each axis, so four pairs give the box's 12
        // edges.
        for (float a : {-1.0f, 1.0f})
          for (float b : {-1.0f, 1.0f}) {
            Wire(s.center + hy * a + hz * b - hx, s.center + hy * a + hz * b + hx, color);
            Wire(s.center + hx * a + hz * b - hy, s.center + hx * a + hz * b + hy, color);
            Wire(s.center + hx * a + hy * b - hz, s.center + hx * a + hy * b + hz, color);
          }
        break;
      }
      case geometry::ShapeKind::Sphere:
        Arc(s.center, x, y, s.radius, color);
        Arc(s.center, y, z, s.radius, color);
        Arc(s.center, z, x, s.radius, color);
        break;
      case geometry::ShapeKind::Capsule: {
        // The two axes of the object least along the capsule's axis span its cross-section.
        Vec3f u = x, v = z;
        // With the capsule along y, u and v stay x and z; along x, u becomes y; along z, v becomes
        // y. The 0.5 only has to tell a dot product near 1 from one near 0, so rounding doesn't
        // matter.
        if (std::abs(glm::dot(s.axis, x)) > 0.5f) u = y;
        if (std::abs(glm::dot(s.axis, z)) > 0.5f) v = y;
        const Vec3f top = s.SegmentB(), bottom = s.SegmentA();
        Arc(top, u, v, s.radius, color);
        Arc(bottom, u, v, s.radius, color);
        for (const Vec3f& side : {u, -u, v, -v})
          Wire(bottom + side * s.radius, top + side * s.radius, color);
        // Half a turn from u over the axis to -u, which bulges out past the end. The bottom arcs
        // take -axis to bulge the other way.
        Arc(top, u, s.axis, s.radius, color, 0.0f, kPi);
        Arc(top, v, s.axis, s.radius, color, 0.0f, kPi);
        Arc(bottom, u, -s.axis, s.radius, color, 0.0f, kPi);
        Arc(bottom, v, -s.axis, s.radius, color, 0.0f, kPi);
        break;
      }
    }
    if (!collider.IsTrigger()) {
      Fill f;
      f.distance = DistanceTo(s.center);
      f.color = collider.AttachedRigidbody() ? kBodyFillColor : kStaticFillColor;
      f.shape3d = s;
      fills_.push_back(f);
    }
  }

  void Outline2D(const Collider2D& collider) {
    const ColliderShape2D s = collider.WorldShape();
    const float z = collider.GetTransform().Position().z;
    const RgbaColor color = collider.IsTrigger() ? kTriggerWireColor : kWireColor;
    const Vec3f center{s.center, z};
    const float angle = s.angle * kDegToRad;
    // v is u after a quarter turn, so both follow the shape: an angle of 90 degrees gives u = (0,
    // 1) and v = (-1, 0).
    const Vec3f u{std::cos(angle), std::sin(angle), 0.0f}, v{-u.y, u.x, 0.0f};
    if (s.kind == ColliderShape2D::Kind::Box) {
      const Vec3f a = u * s.halfSize.x, b = v * s.halfSize.y;
      // Listed around the rim, so neighbours share a side and the % 4 below closes the loop.
      const Vec3f corners[4] = {center - a - b, center + a - b, center + a + b, center - a + b};
      for (int i = 0; i < 4; ++i)
        Wire(corners[i], corners[(i + 1) % 4], color);
    } else {
      Arc(center, u, v, s.radius, color);
      Wire(center, center + u * s.radius, color);
    }
    if (!collider.IsTrigger()) {
      Fill f;
      f.distance = DistanceTo(center);
      f.color = collider.AttachedRigidbody() ? kBodyFillColor : kStaticFillColor;
      f.flat = true;
      f.shape2d = s;
      f.z = z;
      fills_.push_back(f);
    }
  }

  void Fill3D(const Fill& f) {
    const geometry::Shape& s = f.shape3d;
    FillDraw d;
    d.color = f.color;
    switch (s.kind) {
      case geometry::ShapeKind::Box:
        d.shape = PrimitiveType::Cube;
        // The scale is the full size, which relies on a cube mesh with sides of 1; the sphere
        // below likewise relies on a diameter of 1.
        d.model = Placement(s.center, s.rotation, s.halfExtents * 2.0f);
        break;
      case geometry::ShapeKind::Sphere:
        d.shape = PrimitiveType::Sphere;
        d.model = Placement(s.center, s.rotation, Vec3f(s.radius * 2.0f));
        break;
      case geometry::ShapeKind::Capsule:
        // Scaling one capsule mesh to another ratio of radius to height would squash its round
        // ends, so the vertices are built for this shape.
        d.streamed = true;
        // The range is kept as an index and a count because fillVertices may move its storage as
        // it grows. Nothing else may append between here and the count.
        d.first = out_.fillVertices.size();
        AppendTriangles(BuildCapsule(s.radius, s.halfHeight), s.center, FromToRotation(kUp, s.axis),
                        Vec3f(1.0f), f.color, out_.fillVertices);
        d.count = out_.fillVertices.size() - d.first;
        break;
    }
    out_.fills.push_back(d);
  }

  // A flat shape in its plane, lit as if it faced the camera side (-Z).
  void Fill2D(const Fill& f) {
    const ColliderShape2D& s = f.shape2d;
    const Vec3f center{s.center, f.z};
    const Quatf turn = AngleAxis(s.angle, kForward);
    FillDraw d;
    d.color = f.color;
    d.twoSided = true;
    if (s.kind == ColliderShape2D::Kind::Box) {
      d.shape = PrimitiveType::Quad;
      // A z scale of 1 instead of 0 keeps the matrix invertible.
      d.model = Placement(center, turn, Vec3f(s.halfSize * 2.0f, 1.0f));
    } else {
      d.streamed = true;
      d.first = out_.fillVertices.size();
      const Vec3f normal{0.0f, 0.0f, -1.0f};
      // A fan about the centre. The order centre, a1, a0 makes the cross product of the edges
      // point to -Z, as the normal does. The circle's own angle is left out; the radius line of
      // the outline shows it.
      for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / kCircleSegments;
        for (const Vec3f& p : {center, center + Vec3f(std::cos(a1), std::sin(a1), 0) * s.radius,
                               center + Vec3f(std::cos(a0), std::sin(a0), 0) * s.radius})
          out_.fillVertices.push_back({p, normal, f.color});
      }
      d.count = out_.fillVertices.size() - d.first;
    }
    out_.fills.push_back(d);
  }

  // The band of a line renderer: a quad per segment across the view direction, its width
  // changing from the start width to the end width along the line's length, and round joints
  // when the renderer asks for corner vertices.
  void Line(const LineRenderer& line) {
    const std::vector<Vec3f>& points = line.Positions();
    if (points.size() < 2) return;
    const RgbaColor color = line.MaterialColor();
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
      total += glm::length(points[i] - points[i - 1]);
    // Widths of 1 and 3 over a total of 4 give 1.5 at distance 1. A line of no length keeps its
    // start width, which avoids dividing by zero.
    auto widthAt = [&](float along) {
      const float t = total > 0.0f ? along / total : 0.0f;
      return line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t;
    };
    auto toEye = [&](const Vec3f& p) {
      return view_.orthographic ? -view_.Forward() : view_.position - p;
    };
    auto push = [&](const Vec3f& p) { out_.bands.push_back({p, {}, color}); };
    float along = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec3f a = points[i - 1], b = points[i];
      const float length = glm::length(b - a);
      const float wa = widthAt(along), wb = widthAt(along + length);
      // Advanced before the skip below, so a segment that isn't drawn still counts towards the
      // width of those after it.
      along += length;
      // Perpendicular to both the segment and the sight line to its midpoint, so the band turns
      // its face to the camera.
      const Vec3f across = glm::cross(b - a, toEye((a + b) * 0.5f));
      const float size = glm::length(across);
      // A segment with no length or pointing straight at the eye has no side direction. The
      // negated test also skips NaN, and the skip passes over the segment's joint as well.
      if (!(size > 1e-12f)) continue;
      // Half a unit long, so going out by side * width both ways spans the full width.
      const Vec3f side = across / size * 0.5f;
      for (const Vec3f& p : {a - side * wa, a + side * wa, b + side * wb, a - side * wa,
                             b + side * wb, b - side * wb})
        push(p);
      if (line.NumCornerVertices() > 0 && i + 1 < points.size()) Joint(b, wb, color);
    }
  }

  // A disc facing the camera that rounds the corner at `p`.
  void Joint(const Vec3f& p, float width, RgbaColor color) {
    const Vec3f eye = view_.orthographic ? -view_.Forward() : view_.position - p;
    // A joint at the eye itself has no facing direction, and normalizing zero would give NaN.
    if (!(glm::length(eye) > 1e-12f)) return;
    const Vec3f n = glm::normalize(eye);
    // When the sight line is nearly vertical its cross product with kUp is close to zero, so
    // kRight takes over.
    const Vec3f u =
        glm::normalize(std::abs(n.y) < 0.9f ? glm::cross(n, kUp) : glm::cross(n, kRight));
    const Vec3f v = glm::cross(n, u);
    const float r = width * 0.5f;
    for (int i = 0; i < 12; ++i) {
      const float a0 = 2 * kPi * static_cast<float>(i) / 12,
                  a1 = 2 * kPi * static_cast<float>(i + 1) / 12;
      out_.bands.push_back({p, {}, color});
      out_.bands.push_back({p + (u * std::cos(a0) + v * std::sin(a0)) * r, {}, color});
      out_.bands.push_back({p + (u * std::cos(a1) + v * std::sin(a1)) * r, {}, color});
    }
  }

  const CameraView& view_;
  DrawList& out_;
  std::vector<Fill> fills_;
};

}  // namespace

void DrawList::Clear() {
  meshes.clear();
  fills.clear();
  fillVertices.clear();
  bands.clear();
  wires.clear();
  stats = {};
}

void BuildDrawList(const Scene& scene, const CameraView& view, DrawList& out) {
  out.Clear();
  out.stats.objects = scene.ObjectCount();
  Builder builder(view, out);
  scene.ForEachObject([&](GameObject& o) {
    // The Builder doesn't test this itself, so inactive objects must be kept out here.
    if (o.ActiveInHierarchy()) builder.Object(o);
  });
  builder.Finish();
}

}  // namespace orbitkit::player

/*
 * Turns camera settings into view and projection matrices and uses them to convert points between
 * screen pixels and the world. Settings are clamped on each use, not when stored, so a view may
 * hold out-of-range values. The component gathers its fields, its object's pose and the screen
 * size into a fresh view on each conversion; no matrix is cached, so for many points take one view
 * and reuse it.
 */
#include "platform/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit {

namespace {

// `v` brought into [lo, hi]; a NaN becomes `lo`.
float Within(float v, float lo, float hi) {
  // Negated because comparisons with NaN are false: a plain `v < lo` would let NaN through both
  // tests.
  if (!(v >= lo)) return lo;
  if (!(v <= hi)) return hi;
  return v;
}

struct Planes {
  float nearPlane;
  float farPlane;
};

Planes UsablePlanes(const CameraView& v) {
  const float nearPlane = Within(v.nearClipPlane, 1e-4f, 1e30f);
  // Equal planes would make the projection divide by zero. The factor keeps them apart when near
  // is so large that adding 1e-4 is lost to rounding, the addend when it is small: near 0.3 with
  // far 0.1 gives far about 0.30013.
  const float farPlane = Within(v.farClipPlane, nearPlane * 1.0001f + 1e-4f, 1e31f);
  return {nearPlane, farPlane};
}

Vec2f UsableScreen(const CameraView& v) {
  return {Within(v.screenSize.x, 1.0f, 1e9f), Within(v.screenSize.y, 1.0f, 1e9f)};
}

// The world points at the near and far planes under a screen point.
std::pair<Vec3f, Vec3f> Unproject(const CameraView& v, Vec2f pixel) {
  const Vec2f screen = UsableScreen(v);
  // At width 1280, pixel 960 maps to 0.5; pixels off the screen are not clamped and land beyond
  // ±1.
  const float x = 2.0f * pixel.x / screen.x - 1.0f;
  const float y = 2.0f * pixel.y / screen.y - 1.0f;
  const glm::mat4 inverse = glm::inverse(v.ProjectionMatrix() * v.ViewMatrix());
  // Depths -1 and 1 must match the `_NO` projections built in ProjectionMatrix.
  const glm::vec4 n = inverse * glm::vec4(x, y, -1.0f, 1.0f);
  const glm::vec4 f = inverse * glm::vec4(x, y, 1.0f, 1.0f);
  return {Vec3f(n) / n.w, Vec3f(f) / f.w};
}

}  // namespace

glm::mat4 CameraView::ViewMatrix() const {
  const Quatf r = glm::normalize(rotation);
  return glm::lookAtLH(position, position + r * kForward, r * kUp);
}

glm::mat4 CameraView::ProjectionMatrix() const {
  const auto [nearPlane, farPlane] = UsablePlanes(*this);
  const Vec2f screen = UsableScreen(*this);
  const float aspect = screen.x / screen.y;
  if (orthographic) {
    const float h = Within(orthographicSize, 1e-4f, 1e30f);
    // Size 5 at 1280 x 720 spans ±5 vertically and about ±8.89 horizontally.
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  }
  const float fov = Within(fieldOfView, 0.01f, 179.0f) * kDegToRad;
  return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

Ray CameraView::ScreenPointToRay(Vec2f pixel) const {
  const auto [n, f] = Unproject(*this, pixel);
  return Ray{n, glm::normalize(f - n)};
}

Vec3f CameraView::WorldToScreenPoint(const Vec3f& world) const {
  const Vec2f screen = UsableScreen(*this);
  const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
  const float depth = glm::dot(world - position, glm::normalize(rotation) * kForward);
  // In perspective, a point in the camera's own plane has w 0 and cannot be divided.
  if (clip.w == 0.0f) return {0.0f, 0.0f, depth};
  const Vec2f ndc = Vec2f(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f * screen.x, (ndc.y + 1.0f) * 0.5f * screen.y, depth};
}

Vec3f CameraView::ScreenToWorldPoint(const Vec3f& screen) const {
  const auto [n, f] = Unproject(*this, Vec2f(screen));
  const Vec3f forward = glm::normalize(rotation) * kForward;
  const float dn = glm::dot(n - position, forward);
  const float df = glm::dot(f - position, forward);
  // Depth grows linearly along the segment, so depth 10 between planes 0.3 and 1000 gives t = 9.7
  // / 999.7; depths outside the planes extrapolate.
  const float t = (screen.z - dn) / (df - dn);
  return n + (f - n) * t;
}

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Name("Camera");
  t.Field("fieldOfView", &Camera::fieldOfView_);
  t.Field("nearClipPlane", &Camera::nearClipPlane_);
  t.Field("farClipPlane", &Camera::farClipPlane_);
  t.Field("backgroundColor", &Camera::backgroundColor_);
  t.Field("orthographic", &Camera::orthographic_);
  t.Field("orthographicSize", &Camera::orthographicSize_);
}

Ref<Camera> Camera::Main() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return nullptr;
  return Main(engine->ActiveScene());
}

Ref<Camera> Camera::Main(const Scene& scene) {
  for (const Ref<GameObject>& o : scene.FindGameObjectsWithTag("MainCamera"))
    for (const Ref<Camera>& c : o->GetComponents<Camera>())
      if (c->Enabled()) return c;
  return nullptr;
}

// The result is a snapshot: a kept view does not follow later moves or resizes.
CameraView Camera::View() const {
  const Transform& t = GetTransform();
  const Screen& screen = GetScene().GetEngine().Service<Screen>();
  CameraView v;
  v.position = t.Position();
  v.rotation = t.Rotation();
  v.fieldOfView = fieldOfView_;
  v.nearClipPlane = nearClipPlane_;
  v.farClipPlane = farClipPlane_;
  v.orthographic = orthographic_;
  v.orthographicSize = orthographicSize_;
  v.screenSize = Vec2f(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  return v;
}

float Camera::Aspect() const {
  return GetScene().GetEngine().Service<Screen>().Aspect();
}

}  // namespace orbitkit

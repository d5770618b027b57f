#pragma once
// Cameras: where the player looks from, and the conversions between screen pixels and the world.
//
// A camera looks along its object's forward axis (+Z), with its up axis up and its right axis to
// the right of the picture; the object's scale is ignored. The frame is left-handed, and so are
// the view and projection matrices (a point at +X of a camera looking along +Z is drawn right of
// the centre). Screen points are pixels from the bottom-left corner (see screen.hpp).
//
// Camera is data only: the player draws with it, nothing here knows the graphics library.

#include <glm/mat4x4.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Scene;

// A half-line: `origin` and a unit `direction`.
struct Ray {
  Vec3f origin{0.0f};
  Vec3f direction{0.0f, 0.0f, 1.0f};
  Vec3f GetPoint(float distance) const { return origin + direction * distance; }
};

// The view of a camera at a pose: its matrices and conversions, without a scene object (the
// player's default camera is one). Out-of-range settings are brought into range when used: the
// field of view to 0.01..179 degrees, the near plane to at least 0.0001, the far plane to beyond
// the near plane, the orthographic size to at least 0.0001, the screen to at least 1 x 1 pixel.
struct CameraView {
  Vec3f position{0.0f};
  Quatf rotation{};
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;      // half the view's height in metres
  Vec2f screenSize{1280.0f, 720.0f};  // pixels

  Vec3f Forward() const { return rotation * kForward; }
  // World to camera space (left-handed, looking along +Z).
  glm::mat4 ViewMatrix() const;
  // Camera space to clip space (left-handed, depth -1..1 from the near to the far plane).
  glm::mat4 ProjectionMatrix() const;
  // The ray from the near plane through the screen point.
  Ray ScreenPointToRay(Vec2f pixel) const;
  // The screen point of a world point: x and y in pixels, z the distance in metres in front of
  // the camera along its forward axis (negative behind it, where x and y mean nothing).
  Vec3f WorldToScreenPoint(const Vec3f& world) const;
  // The world point at screen point (x, y) and `screen.z` metres in front of the camera.
  Vec3f ScreenToWorldPoint(const Vec3f& screen) const;
};

class Camera : public Component {
 public:
  // Vertical field of view in degrees (60 by default); see CameraView for the usable range.
  float FieldOfView() const { return fieldOfView_; }
  void FieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Distances of the near and far planes in metres (0.3 and 1000 by default).
  float NearClipPlane() const { return nearClipPlane_; }
  void NearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void FarClipPlane(float distance) { farClipPlane_ = distance; }
  // The colour the picture starts from.
  RgbaColor BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(RgbaColor color) { backgroundColor_ = color; }
  // An orthographic camera draws without perspective, OrthographicSize metres from the centre
  // of the picture to its top edge (5 by default).
  bool Orthographic() const { return orthographic_; }
  void Orthographic(bool on) { orthographic_ = on; }
  float OrthographicSize() const { return orthographicSize_; }
  void OrthographicSize(float size) { orthographicSize_ = size; }

  // The main camera of the current engine's open scene: the first enabled camera on an active
  // object tagged "MainCamera" (objects in scene order, cameras in component order); none if
  // there is no such camera or no engine.
  static Ref<Camera> Main();
  static Ref<Camera> Main(const Scene& scene);

  // The view from the object's current pose on the engine's screen (see screen.hpp).
  CameraView View() const;
  float Aspect() const;
  glm::mat4 ViewMatrix() const { return View().ViewMatrix(); }
  glm::mat4 ProjectionMatrix() const { return View().ProjectionMatrix(); }
  Ray ScreenPointToRay(Vec2f pixel) const { return View().ScreenPointToRay(pixel); }
  Vec3f WorldToScreenPoint(const Vec3f& world) const { return View().WorldToScreenPoint(world); }
  Vec3f ScreenToWorldPoint(const Vec3f& screen) const { return View().ScreenToWorldPoint(screen); }

  static void Describe(TypeBuilder<Camera>& t);

 private:
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  RgbaColor backgroundColor_{0.192f, 0.302f, 0.475f, 1.0f};
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
};

}  // namespace orbitkit

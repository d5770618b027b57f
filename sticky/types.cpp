// The stored forms of the types both sticky components use.
#include "sticky/quib_types.hpp"

namespace Quibbledorn {

// Being a static member, Describe can name the private fields directly. The strings are the stored
// names, so a C++ field may be renamed freely, while changing a string changes the scene format.
// The 2D component's events are stored under this same Quib name.
void EventProperties::Describe(orbitkit::TypeBuilder<EventProperties>& t) {
  t.Name("Quibbledorn.Quib.EventProperties");
  t.Field("onStickHandler", &EventProperties::onStickHandler);
  t.Field("onUnStickHandler", &EventProperties::onUnStickHandler);
  t.Field("onStickBreak", &EventProperties::onStickBreak);
}

void DebugProperties::Describe(orbitkit::TypeBuilder<DebugProperties>& t) {
  t.Name("Quibbledorn.Quib.DebugProperties");
  t.Field("outputVelocity", &DebugProperties::outputVelocity);
  t.Field("outputHitVelocity", &DebugProperties::outputHitVelocity);
}

// The contact a 3D record keeps is not stored (a saved scene holds no contact reports).
void ConnectedObjectData::Describe(orbitkit::TypeBuilder<ConnectedObjectData>& t) {
  // Neither the contact nor its hasCollision flag is listed, so a fresh record filled from a scene
  // returns nullptr from _collision(), just as an overlap stick does.
  t.Name("Quibbledorn.Quib.ConnectedObjectData");
  t.Field("parent", &ConnectedObjectData::parent);
  t.Field("gameObject", &ConnectedObjectData::gameObject);
  t.Field("colliders", &ConnectedObjectData::colliders);
  t.Field("hingeJoint", &ConnectedObjectData::hingeJoint);
  t.Field("fixedJoint", &ConnectedObjectData::fixedJoint);
  t.Field("characterJoint", &ConnectedObjectData::characterJoint);
  t.Field("springJoint", &ConnectedObjectData::springJoint);
  t.Field("configurableJoint", &ConnectedObjectData::configurableJoint);
}

// The stored name nests the record under Quib2D although the C++ type stands alone with a 2D
// suffix. All nine joint slots are listed even though at most one is set. This order does not
// decide how joints are destroyed; Joints() does, and it puts the slider last.
void ConnectedObjectData2D::Describe(orbitkit::TypeBuilder<ConnectedObjectData2D>& t) {
  t.Name("Quibbledorn.Quib2D.ConnectedObjectData");
  t.Field("parent", &ConnectedObjectData2D::parent);
  t.Field("gameObject", &ConnectedObjectData2D::gameObject);
  t.Field("colliders", &ConnectedObjectData2D::colliders);
  t.Field("fixedJoint", &ConnectedObjectData2D::fixedJoint);
  t.Field("springJoint", &ConnectedObjectData2D::springJoint);
  t.Field("distanceJoint", &ConnectedObjectData2D::distanceJoint);
  t.Field("frictionJoint", &ConnectedObjectData2D::frictionJoint);
  t.Field("hingeJoint", &ConnectedObjectData2D::hingeJoint);
  t.Field("relativeJoint", &ConnectedObjectData2D::relativeJoint);
  t.Field("sliderJoint", &ConnectedObjectData2D::sliderJoint);
  t.Field("targetJoint", &ConnectedObjectData2D::targetJoint);
  t.Field("wheelJoint", &ConnectedObjectData2D::wheelJoint);
}

}  // namespace Quibbledorn

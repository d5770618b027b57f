#pragma once
// The kits' tool icons (UI_GunIcon, UI_WeaponIcon) tint their picture and their label alike.

#include "demo/kit_log.hpp"
#include "platform/scene/component.hpp"
#include "platform/ui/graphics.hpp"

namespace orbitkit::demo {

// Writes `tint` to `icon` and `text` where they are set; a missing one is said once.
inline void TintIcon(const Ref<Image>& icon, const Ref<Text>& text, RgbaColor tint,
                     MissingPieces& missing, const Component& owner) {
  if (icon) icon->Color(tint);
  if (text) text->Color(tint);
  if (!icon || !text) missing.Report(owner, "no icon image or text to tint");
}

}  // namespace orbitkit::demo

#pragma once
// What a demonstration component does when a piece it needs is missing (an unset reference, a
// component that isn't on the object it names, an empty pool, no main camera): it skips the
// step that needs the piece and tells the log once, at error level, so that a badly made scene
// plays on and says what is wrong without filling the log every frame.

#include <string_view>

#include "platform/scene/component.hpp"

namespace orbitkit::demo {

class MissingPieces {
 public:
  // The first call writes "<type> on '<object>': <what>"; later calls write nothing.
  void Report(const Component& component, std::string_view what);
  bool Reported() const { return reported_; }

 private:
  bool reported_ = false;
};

}  // namespace orbitkit::demo

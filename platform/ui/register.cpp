#include "platform/ui/register.hpp"

#include "platform/ui/dropdown.hpp"

namespace orbitkit {

void RegisterUiTypes() {
  RegisterType<Dropdown>();
  RegisterType<Dropdown::OptionData>();
}

}  // namespace orbitkit

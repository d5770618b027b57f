#pragma once
// Makes the sticky components and their records known to scene files by their stored type
// names, and adds the sticky section to the run summary (sticky/summary.hpp). Programs that link
// the library get it from RegisterAllTypes (platform/io/registry.hpp); tests call it themselves,
// after the platform's types. Calling it again is harmless.

namespace Quibbledorn {

void RegisterStickyTypes();

}  // namespace Quibbledorn

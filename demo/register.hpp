#pragma once
// The demonstration kits' registration: every component type of the kits and their sections of
// the run summary. Programs reach it through the library's SystemEntry; tests call it.

namespace orbitkit::demo {

void RegisterDemoTypes();

}  // namespace orbitkit::demo

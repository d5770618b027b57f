#pragma once
// What a program knows by name: the types that scene files may name, and the sections of the
// summary that the runner and the player print after a run. Both are filled before the first
// scene loads, by registration functions, once per library:
//
//   RegisterPlatformTypes()   the platform's components and assets (registry.cpp);
//   a system's own function   its types and its summary sections, side by side, e.g.
//
//     void RegisterGravityTypes() {
//       orbitkit::RegisterType<Vrell>();                          // scene files name it
//       ...
//       orbitkit::RegisterSummary("gravity fields", &WriteFields);  // the runner prints it
//     }
//
// A system makes that function known to every program that links it with one SystemEntry at
// namespace scope, next to the function; RegisterAllTypes() then calls the platform's and every
// linked system's, so a program names no system. (The programs link the systems whole: see
// orbitkit_system in the top CMakeLists.txt.) Registering again is harmless: a type or a
// section registered under a name it already has replaces the earlier one.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Scene;

// Types that scene files may name, by the name they give themselves in Describe.
class TypeRegistry {
 public:
  static void Add(const TypeInfo& type);
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
};

template <class T>
void RegisterType() {
  TypeRegistry::Add(TypeOf<T>());
}

// Registers every platform type that scene files may name.
void RegisterPlatformTypes();

// ---------------------------------------------------------------------------------------------
// The run summary

// One section of the run summary. Made when a run starts, before its first frame (so that it
// may count what happens during the run, by subscribing to events), written when the run ends,
// then destroyed. A section prints nothing about a scene that holds nothing of its system.
class SummarySection {
 public:
  virtual ~SummarySection() = default;
  virtual void Write(const Scene& scene, std::FILE* out) = 0;
};

// Registers the section `name`, made by `make` for each run. Sections are written in the order
// of their first registration.
void RegisterSummary(std::string name, std::function<std::unique_ptr<SummarySection>()> make);
// A section that only reads the scene at the end of the run.
void RegisterSummary(std::string name, void (*write)(const Scene& scene, std::FILE* out));

// The sections of one run, made from every registered section when it is constructed.
class RunSummary {
 public:
  RunSummary();
  ~RunSummary();
  RunSummary(const RunSummary&) = delete;
  RunSummary& operator=(const RunSummary&) = delete;
  // Writes every section, in order.
  void Write(const Scene& scene, std::FILE* out) const;

 private:
  std::vector<std::unique_ptr<SummarySection>> sections_;
};

// ---------------------------------------------------------------------------------------------
// Systems

// Makes a system's registration function known to the programs that link the system. Define
// one at namespace scope in the system's library; it only records the function, which runs in
// RegisterAllTypes().
class SystemEntry {
 public:
  SystemEntry(std::string_view name, void (*registerTypes)());
};

// The platform's types, then every linked system's types and summary sections, systems in the
// order of their names. Call once before loading scenes; calling it again is harmless.
void RegisterAllTypes();

}  // namespace orbitkit

#pragma once
// What the player's executables share: numbers from a command line, and loading the scene a
// command line names (a scene name looked up in the scenes folder, or a path ending in ".json").

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbitkit {
class Engine;
}

namespace orbitkit::player {

// The whole of `text` as a number of type T; nullopt for anything else.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Registers every component and asset type that scene files may name: the platform's and the
// system's own.
void RegisterAllTypes();

// Loads `scene` into `engine` at once. On problems, prints each ("error: ...") and a closing
// line naming `program` on `err`, leaves the open scene as it was and returns false.
bool LoadStartScene(Engine& engine, const std::string& scene,
                    const std::filesystem::path& scenesFolder, std::string_view program,
                    std::FILE* err);

}  // namespace orbitkit::player

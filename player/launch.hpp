#pragma once
// What the player's executables share: numbers from a command line, and loading the scene a
// command line names (a scene name looked up in the scenes folder, or a path ending in ".json").

#include <charconv>
#include <cstdint>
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

// What both executables read from their command line.
struct RunOptions {
  std::string scene;          // a scene name, or a path ending in ".json"
  std::optional<int> frames;  // frames to run (headless: 100 when not given)
  double dt = 0.02;           // headless frame time in seconds
  std::uint32_t seed = 0;
  std::string scenesFolder = "scenes";
};

// How ReadRunArgument used an argument.
enum class ArgumentUse { NotMine, Taken, TakenWithValue, Bad };

// Reads one argument that both executables share: the scene, or --frames N, --dt S, --seed K,
// --scenes DIR (`value` is the next argument, nullptr at the end). Any other option is Bad
// ("unknown option"), so callers check their own options first. On Bad, `error` says why.
ArgumentUse ReadRunArgument(std::string_view arg, const char* value, RunOptions& options,
                            bool& haveScene, std::string& error);

// The project's quality settings file: settings/quality.json beside the scenes folder.
std::filesystem::path QualitySettingsFile(const std::filesystem::path& scenesFolder);

// Reads the quality settings file (when there is one), then loads `scene` into `engine` at once.
// On problems, prints each ("error: ...") and a closing line naming `program` on `err`, leaves
// the open scene as it was and returns false.
bool LoadStartScene(Engine& engine, const std::string& scene,
                    const std::filesystem::path& scenesFolder, std::string_view program,
                    std::FILE* err);

}  // namespace orbitkit::player

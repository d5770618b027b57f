// orbitkit-player: plays a scene in a window, or headless where there is no display (see
// player/player.hpp for the command line and the exit status).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "player/player.hpp"

int main(int argc, char** argv) {
  using namespace orbitkit::player;
  try {
    PlayerOptions options;
    std::string error;
    switch (ParseOptions(argc, argv, options, error)) {
      case ParseResult::Help:
        fmt::print(stdout, "{}", Usage());
        return kExitOk;
      case ParseResult::Error:
        fmt::print(stderr, "orbitkit-player: {}\n{}", error, Usage());
        return kExitUsage;
      case ParseResult::Run:
        break;
    }
    if (WantsHeadless(options, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")))
      return RunHeadless(options, stdout, stderr);
    return RunWindowed(options, stdout, stderr);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    fmt::print(stderr, "orbitkit-player: failed: {}\n", e.what());
  } catch (...) {
    std::fflush(stdout);
    fmt::print(stderr, "orbitkit-player: failed with an unknown error\n");
  }
  return kExitFailure;
}

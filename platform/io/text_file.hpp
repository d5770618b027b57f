#pragma once
// Internal to platform/io: the whole text of a file, or the problem that stops reading it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/scene_problem.hpp"

namespace orbitkit {

// The file's bytes; nullopt with `problem` set ("no such file", "the file can't be read", or
// what the path is when it is no regular file: "a folder, not a scene file", with `kind` naming
// what the caller wanted). Anything but a regular file is refused before it is opened: a folder
// would read as malformed text, a FIFO would block the caller.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, SceneProblem& problem,
                                        std::string_view kind = "scene file");

}  // namespace orbitkit

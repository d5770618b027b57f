#pragma once
// Internal to platform/io: the whole text of a file, or the problem that stops reading it.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/io/scene_problem.hpp"

namespace orbitkit {

// The file's bytes; nullopt with `problem` set ("no such file", "the file can't be read").
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, SceneProblem& problem);

}  // namespace orbitkit

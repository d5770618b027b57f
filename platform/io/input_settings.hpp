#pragma once
// The input settings file: named buttons and their keys, added to (or replacing) those the input
// service starts with ("Fire1", "Fire2", "Jump"; see platform/input/input.hpp).
//
//   {"buttons": {"Fire1": ["Mouse0", "LeftControl"], "Use": ["E", "Return"], "Crouch": [99]}}
//
// Keys by their names or numbers (platform/input/key_id.hpp); comments are allowed, as in scene
// files. A file with any problem changes nothing: every problem is returned, with the file and
// the JSON path of the item.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/io/scene_problem.hpp"

namespace orbitkit {

std::vector<SceneProblem> ApplyInputSettings(Input& input, std::string_view text,
                                             const std::string& file);
std::vector<SceneProblem> LoadInputSettings(Input& input, const std::filesystem::path& file);

}  // namespace orbitkit

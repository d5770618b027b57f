#pragma once
// Scripted play: a text file of inputs by frame, fed to the input service (and to interface
// buttons) as the frames run. One input per line, its frame first (frames count from 1, the
// first frame the engine runs):
//
//   # comment                  (blank lines and lines starting with '#' are skipped)
//   10 key 116 down            a key goes down (by number or name: "key T down", "key Space up")
//   12 key T up                ... or up
//   20 mouse 0 down            a mouse button (0 left, 1 right, 2 middle) goes down or up
//   30 mouse move 640 360      the pointer moves to (x, y): pixels from the bottom-left corner
//   31 mouse delta 15 -4       the mouse moves by (dx, dy) pixels (what mouse look reads)
//   40 click Canvas/Menu/Play  the button (or toggle) on the object at that path is clicked
//
// The inputs of frame N are posted before frame N runs, in file order, so they make frame N's
// input state (a down and an up in one frame are a tap). A click acts as a click on the control
// in the window: its list runs at the start of that frame's frame moments. Paths are as in scene
// files ("Root/Child", first object of each name), looked up in the scene open at that frame; a
// path that finds no button or toggle there writes an error to the log and the run goes on.
//
// Parsing checks every line: any malformed line is a problem naming the file and the line, and
// a script with problems is not used at all.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/io/scene_problem.hpp"

namespace orbitkit {

struct ScriptInput {
  enum class Kind : std::uint8_t { Key, MouseMove, MouseDelta, Click };
  int line = 0;   // in the file, from 1
  int frame = 0;  // from 1
  Kind kind = Kind::Key;
  KeyId key = KeyId::None;  // Key
  bool down = false;        // Key
  Vec2f value{0.0f};        // MouseMove, MouseDelta
  std::string path;         // Click
};

class InputScript {
 public:
  // A script, or problems (then the script is empty).
  static InputScript Parse(std::string_view text, const std::string& file,
                           std::vector<SceneProblem>& problems);
  static InputScript Load(const std::filesystem::path& file, std::vector<SceneProblem>& problems);

  const std::vector<ScriptInput>& Inputs() const { return inputs_; }
  // The last frame that has an input (0 for an empty script).
  int LastFrame() const;
  // Posts the inputs of every frame up to `frame` not fed yet (call it before each frame, with
  // the number of the frame about to run).
  void Feed(Engine& engine, int frame);

 private:
  void Click(Engine& engine, const ScriptInput& input) const;
  std::string file_;
  std::vector<ScriptInput> inputs_;  // by frame, then line
  std::size_t next_ = 0;
};

}  // namespace orbitkit

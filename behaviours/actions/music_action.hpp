#pragma once
// PlayMusicAction: plays `musicFiles` in turn on the audio source of the machine's own object.
//   entry  finds the source (none: "Audio source component not found on GameObject" in the
//          engine log, and finishes); the next clip may not start before `interval` unscaled
//          seconds from now; starts the current clip from its beginning (the first again after
//          a run through the whole list);
//   tick   once the source has fallen silent and more than `interval` unscaled seconds have
//          passed since the last start, starts the next clip, or finishes after the last.
// Leaving the state neither stops the source nor rewinds the list. A clip whose file is missing
// or can't be decoded is reported through ActionLogError and counts as a silent clip; a source
// destroyed while playing finishes the action.

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/machine/machine_action.hpp"

class PlayMusicAction final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<PlayMusicAction>& t);
  void ActionEnter() override;
  void ActionTick() override;

  std::vector<orbitkit::Ref<orbitkit::AudioClip>> musicFiles;
  float interval = 1.0f;

 private:
  void PlayCurrent();

  std::int32_t currentFileIndex = 0;
  orbitkit::Ref<orbitkit::AudioSource> audioSource;
  float timer = 0.0f;
};

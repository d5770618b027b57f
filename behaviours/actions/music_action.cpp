/*
 * Steps through a list of clips by polling the audio source. ActionEnter finds the source, sets
 * the earliest time for the next start and plays the current clip; ActionTick waits for silence
 * and that time, then advances the index. The index outlives the state, so a re-entry resumes at
 * the clip it had reached.
 */
#include "behaviours/actions/music_action.hpp"

#include <fmt/format.h>

#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/time.hpp"

using namespace orbitkit;

void PlayMusicAction::Describe(TypeBuilder<PlayMusicAction>& t) {
  ActionBuilder a(t, "PlayMusicAction");
  a.Param("musicFiles", &PlayMusicAction::musicFiles);
  a.Param("interval", &PlayMusicAction::interval);
}

void PlayMusicAction::ActionEnter() {
  audioSource = Owner().GetComponent<AudioSource>();
  if (audioSource == nullptr) {
    Log::Write(LogLevel::Error, "Audio source component not found on GameObject");
    ActionFinish();
    return;
  }
  timer = Time::Get().UnscaledTime() + interval;
  if (musicFiles.empty()) return;
  // After the last of three clips the index stands at 3, which would be out of range here.
  if (currentFileIndex >= static_cast<std::int32_t>(musicFiles.size())) currentFileIndex = 0;
  PlayCurrent();
}

void PlayMusicAction::ActionTick() {
  const AudioSource* source = audioSource.Get();
  if (source == nullptr) {
    ActionFinish();
    return;
  }
  if (source->IsPlaying()) return;
  const float now = Time::Get().UnscaledTime();
  // With `interval` 1, a clip of 0.2 s is followed by a pause, one of 5 s by the next clip
  // directly.
  if (!(now > timer)) return;
  ++currentFileIndex;
  if (currentFileIndex < static_cast<std::int32_t>(musicFiles.size()))
    PlayCurrent();
  else
    ActionFinish();
  timer = now + interval;
}

void PlayMusicAction::PlayCurrent() {
  AudioSource& source = *audioSource;
  const Ref<AudioClip>& clip = musicFiles[static_cast<std::size_t>(currentFileIndex)];
  source.Clip(clip);
  source.Play();
  if (const AudioClip* c = clip.Get(); c != nullptr && !c->Problem().empty())
    ActionLogError(fmt::format("The clip \"{}\" can't be played: {}", c->Name(), c->Problem()));
}

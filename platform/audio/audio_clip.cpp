/*
 * Passes clip queries and playback on to the Audio service, which prepares a clip on demand and
 * returns a channel for it. A source keeps a flag, a start time, a length and a channel; IsPlaying
 * compares the clock with them, so playing_ can stay true after the sound has run out.
 */
#include "platform/audio/audio_clip.hpp"

#include "platform/audio/audio.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/time.hpp"

namespace orbitkit {

void AudioClip::Describe(TypeBuilder<AudioClip>& t) {
  t.Name("AudioClip");
  t.Field("file", &AudioClip::file);
  t.Field("length", &AudioClip::length);
}

float AudioClip::Length() const {
  return Audio::Get().Prepare(*this).length;
}

const std::string& AudioClip::Problem() const {
  return Audio::Get().Prepare(*this).problem;
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Name("AudioSource");
  t.Field("clip", &AudioSource::clip_);
  t.Field("volume", &AudioSource::volume_);
}

AudioSource::~AudioSource() {
  if (playing_ && Engine::CurrentOrNull() != nullptr) Stop();
}

void AudioSource::Clip(Ref<AudioClip> clip) {
  if (clip == clip_) return;
  // Stop must come before clip_ changes, because it hands the old clip to Silence.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Volume(float volume) {
  volume_ = volume;
  if (playing_) Audio::Get().ChannelVolume(channel_, volume_);
}

bool AudioSource::Play() {
  Stop();
  const AudioClip* clip = clip_.Get();
  if (clip == nullptr) return false;
  Audio& audio = Audio::Get();
  const Audio::ClipState& state = audio.Prepare(*clip);
  playing_ = true;
  startedAt_ = Time::Get().UnscaledTime();
  playingLength_ = state.length;
  channel_ = audio.Sound(*clip, volume_);
  // A clip with a problem returns false here, yet still counts as playing for its length.
  return state.problem.empty();
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  Audio::Get().Silence(channel_, clip_.Get());
  channel_ = -1;
}

bool AudioSource::IsPlaying() const {
  return playing_ && Time::Get().UnscaledTime() - startedAt_ < playingLength_;
}

}  // namespace orbitkit

#pragma once
// Audio clips and the sources that play them.
//
// An AudioClip is an asset: a sound file inside the assets folder (WAV or OGG; a name relative
// to that folder, without ".."), or, with no file, a silent clip of `length` seconds. A file is
// decoded on first use; its length is then the file's. A file that is missing or can't be
// decoded leaves the clip silent with its `length`, and a Problem() that says why.
//
// An AudioSource plays one clip at a time. Play starts the clip from its beginning (replacing
// what was playing); IsPlaying is true from Play until Stop or until the clip's length of
// unscaled time has passed (time scale 0 doesn't pause a source), whether or not a sound device
// is open, so that what the game does never depends on the device. A source without a clip is
// silent and never playing. Disabling or destroying a source stops it; setting another clip
// while playing stops it too.

#include <string>

#include "platform/scene/asset.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class AudioClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& t);

  // Seconds (decodes the file on first use).
  float Length() const;
  // Why the file can't be played; empty when it can or when there is no file.
  const std::string& Problem() const;

  std::string file;
  float length = 0.0f;
};

class AudioSource final : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& t);
  ~AudioSource() override;

  const Ref<AudioClip>& Clip() const { return clip_; }
  void Clip(Ref<AudioClip> clip);
  float Volume() const { return volume_; }
  void Volume(float volume);

  // False when nothing can be heard: no clip, or a clip with a Problem().
  bool Play();
  void Stop();
  bool IsPlaying() const;

  void OnDisable() override { Stop(); }

 private:
  Ref<AudioClip> clip_;
  float volume_ = 1.0f;
  bool playing_ = false;
  double startedAt_ = 0.0;  // unscaled time of Play
  float playingLength_ = 0.0f;
  int channel_ = -1;  // the device's channel while sounding
};

}  // namespace orbitkit

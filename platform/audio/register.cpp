/*
 * Makes one RegisterType call each for AudioClip and AudioSource.
 */
#include "platform/audio/register.hpp"

#include "platform/audio/audio_clip.hpp"

namespace orbitkit {

void RegisterAudioTypes() {
  RegisterType<AudioClip>();
  RegisterType<AudioSource>();
}

}  // namespace orbitkit

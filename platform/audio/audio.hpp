#pragma once
// The engine's audio service: decodes clips and sounds them on the device (SDL2_mixer).
//
// Until OpenDevice succeeds the service has no device: clips are still decoded (on a silent
// driver, so that their lengths are those of the files) and nothing is heard. Tests, headless
// runs and CI run that way; the player in a window calls OpenDevice, and where no device opens
// it says so at information level and the game goes on in silence. Reach it as
// Engine::Current().Service<Audio>() (or Audio::Get()).

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/engine.hpp"

namespace orbitkit {

class AudioClip;

class Audio final : public EngineService {
 public:
  explicit Audio(Engine& engine);
  ~Audio() override;
  static Audio& Get();

  // True when sound is heard from now on.
  bool OpenDevice();
  bool DeviceOpen() const;

  // Where clip files are looked up: "assets" in the working directory unless set otherwise.
  const std::filesystem::path& AssetsFolder() const { return folder_; }
  void AssetsFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // For AudioClip and AudioSource.
  struct ClipState {
    float length = 0.0f;
    std::string problem;
  };
  const ClipState& Prepare(const AudioClip& clip);
  // Sounds `clip`; the channel it sounds on, or -1 (no device, or nothing to hear).
  int Sound(const AudioClip& clip, float volume);
  void Silence(int channel, const AudioClip* clip);
  void ChannelVolume(int channel, float volume);

 private:
  struct Backend;
  std::unique_ptr<Backend> backend_;
  std::filesystem::path folder_ = "assets";
};

}  // namespace orbitkit

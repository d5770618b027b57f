// The audio service on SDL2_mixer: a silent driver for decoding until a device opens.
#include "platform/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {

// Owns the mixer and the decoded chunks. Closed means nothing is open, Silent that the dummy
// driver is open for decoding, Device that a real device is open, and Broken that even the dummy
// driver failed. Open() leaves mode alone; its callers set it from the result.
struct Audio::Backend {
  enum class Mode { Closed, Silent, Device, Broken };
  struct Entry {
    std::string file;
    Mix_Chunk* chunk = nullptr;
    ClipState state;
  };

  ~Backend() { Close(); }

  // Opens the mixer on `driver` (nullptr: SDL's own choice of device).
  bool Open(const char* driver, std::string& problem) {
    // The override priority beats a driver named in the environment; the reset lifts the dummy
    // driver that an earlier silent open may have forced.
    if (driver != nullptr)
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = SDL_GetError();
      QuitSdl();
      return false;
    }
    Mix_Init(MIX_INIT_OGG);  // best effort: WAV needs no decoder library
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      problem = Mix_GetError();
      Mix_Quit();
      QuitSdl();
      return false;
    }
    Mix_AllocateChannels(32);
    return true;
  }

  // Chunks are freed while the mixer is still open, then the mixer and SDL go. Closed and Broken
  // have nothing to shut, as a failed Open() has already undone its own steps.
  void Close() {
    for (auto& [clip, e] : clips)
      if (e.chunk != nullptr) Mix_FreeChunk(e.chunk);
    clips.clear();
    if (mode == Mode::Silent || mode == Mode::Device) {
      Mix_CloseAudio();
      Mix_Quit();
      QuitSdl();
    }
    mode = Mode::Closed;
  }

  // SDL as a whole goes once audio goes (the rest of SDL is not used): that also lets go of what
  // its device search opened (a D-Bus connection).
  static void QuitSdl() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  // Forgets clips that no longer exist.
  void Sweep() {
    for (auto it = clips.begin(); it != clips.end();) {
      if (it->first.Alive()) {
        ++it;
        continue;
      }
      if (it->second.chunk != nullptr) Mix_FreeChunk(it->second.chunk);
      it = clips.erase(it);
    }
  }

  // On failure the entry keeps a null chunk and gets a problem text; Prepare() then falls back to
  // the clip's own length.
  void Decode(const std::filesystem::path& folder, const std::string& file, Entry& e) {
    const std::filesystem::path name(file);
    // Whole path components are compared: ../a.wav is refused, a..b.wav is not.
    const bool up = std::any_of(name.begin(), name.end(), [](const auto& p) { return p == ".."; });
    if (up || name.is_absolute() || name.has_root_name()) {
      e.state.problem = fmt::format("the file \"{}\" is not inside the assets folder", file);
      return;
    }
    const std::filesystem::path path = folder / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      e.state.problem = fmt::format("no file \"{}\"", path.string());
      return;
    }
    // The silent driver opens at the first clip that needs decoding. Broken is remembered, so
    // later clips report the same problem without another try until OpenDevice() resets it.
    if (mode == Mode::Closed) {
      std::string problem;
      mode = Open("dummy", problem) ? Mode::Silent : Mode::Broken;
      if (mode == Mode::Broken) openProblem = problem;
    }
    if (mode == Mode::Broken) {
      e.state.problem = fmt::format("audio can't be decoded here: {}", openProblem);
      return;
    }
    e.chunk = Mix_LoadWAV(path.string().c_str());
    if (e.chunk == nullptr) {
      e.state.problem = fmt::format("\"{}\" can't be decoded: {}", path.string(), Mix_GetError());
      return;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV converts to the mixer's format, so the length follows from that format and not
    // the file's: at 44100 Hz, 2 channels and 16 bits, a second takes 176400 bytes and a chunk of
    // 88200 bytes lasts 0.5 s.
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond =
        static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    e.state.length =
        bytesPerSecond > 0.0 ? static_cast<float>(e.chunk->alen / bytesPerSecond) : 0.0f;
  }

  Mode mode = Mode::Closed;
  std::string openProblem;
  std::unordered_map<Ref<AudioClip>, Entry> clips;
};

Audio::Audio(Engine&) : backend_(std::make_unique<Backend>()) {}

Audio::~Audio() = default;

Audio& Audio::Get() {
  return Engine::Current().Service<Audio>();
}

// Closing drops the cached entries even if no device then opens, so references from Prepare() are
// void afterwards. On failure mode stays Closed, and the next decode opens the silent driver
// again.
bool Audio::OpenDevice() {
  if (backend_->mode == Backend::Mode::Device) return true;
  backend_->Close();  // clips decode again, in the device's format
  std::string problem;
  if (!backend_->Open(nullptr, problem)) {
    Log::Info("no sound device opens ({}): the game plays in silence", problem);
    return false;
  }
  backend_->mode = Backend::Mode::Device;
  return true;
}

bool Audio::DeviceOpen() const {
  return backend_->mode == Backend::Mode::Device;
}

// An entry is reused while the clip's file name is unchanged, a failed one included, so a missing
// file added later isn't noticed. The reference holds until its entry is erased; adding other
// clips doesn't move it.
const Audio::ClipState& Audio::Prepare(const AudioClip& clip) {
  const Ref<AudioClip> key(const_cast<AudioClip*>(&clip));
  auto it = backend_->clips.find(key);
  if (it != backend_->clips.end() && it->second.file == clip.file) {
    // Without a file the clip's own length counts, and it may have changed since the last call.
    if (clip.file.empty()) it->second.state.length = clip.length;
    return it->second.state;
  }
  if (it != backend_->clips.end()) {
    if (it->second.chunk != nullptr) Mix_FreeChunk(it->second.chunk);
    backend_->clips.erase(it);
  }
  backend_->Sweep();
  Backend::Entry& e = backend_->clips[key];
  e.file = clip.file;
  if (!clip.file.empty()) backend_->Decode(folder_, clip.file, e);
  if (e.chunk == nullptr) e.state.length = clip.length;
  return e.state;
}

int Audio::Sound(const AudioClip& clip, float volume) {
  Prepare(clip);
  if (backend_->mode != Backend::Mode::Device) return -1;
  const auto it = backend_->clips.find(Ref<AudioClip>(const_cast<AudioClip*>(&clip)));
  if (it == backend_->clips.end() || it->second.chunk == nullptr) return -1;
  // Channel -1 takes a free channel and 0 plays the chunk once; with all 32 busy the result is -1.
  const int channel = Mix_PlayChannel(-1, it->second.chunk, 0);
  if (channel >= 0) ChannelVolume(channel, volume);
  return channel;
}

void Audio::Silence(int channel, const AudioClip* clip) {
  if (backend_->mode != Backend::Mode::Device || channel < 0 || clip == nullptr) return;
  const auto it = backend_->clips.find(Ref<AudioClip>(const_cast<AudioClip*>(clip)));
  // The channel may sound another source's clip by now.
  if (it != backend_->clips.end() && Mix_GetChunk(channel) == it->second.chunk)
    Mix_HaltChannel(channel);
}

void Audio::ChannelVolume(int channel, float volume) {
  if (backend_->mode != Backend::Mode::Device || channel < 0) return;
  const float v = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
  // Adding 0.5 rounds to the nearest step: with the maximum of 128, a volume of 0.7 gives 89.6 and
  // becomes 90.
  Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace orbitkit

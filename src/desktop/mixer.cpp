#include "desktop/mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace desktop {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FOREVER = -1;
constexpr std::size_t KEPT_BYTES = 32 << 20;  // Of decoded sounds, so that the frequent ones are read only once.

// Where there is no sound card, the system's sound library writes a screenful about it to the terminal.
class MutedTerminal {
 public:
  MutedTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedTerminal(const MutedTerminal&) = delete;
  MutedTerminal& operator=(const MutedTerminal&) = delete;
  ~MutedTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  const int terminal_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  try {
    const MutedTerminal muted;
    return std::unique_ptr<Mixer>(new Mixer);
  } catch (const std::runtime_error& error) {
    std::cerr << "playing without sound: " << error.what() << '\n';
    return nullptr;
  }
}

Mixer::Mixer() : audio_(SDL_INIT_AUDIO, "no sound system") {
  Require(Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0, "no sound device");
  // The library marks a paused channel with the time of the pause, in milliseconds since SDL started, so a pause in
  // the first millisecond would count as none, and the sound would play on.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
}

Mixer::~Mixer() {
  voices_.clear();
  recent_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

// Music is decoded whole like any other sound: the library streams only one piece at a time, and pieces must overlap.
Mixer::Clip Mixer::Load(const std::string& file) {
  if (const auto known = std::ranges::find(recent_, file, &decltype(recent_)::value_type::first);
      known != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, known);
    return known->second;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    std::cerr << file << ": " << SDL_GetError() << '\n';
    return nullptr;
  }
  Clip clip(chunk, Mix_FreeChunk);
  recent_.emplace_front(file, clip);
  std::size_t bytes = 0;
  std::erase_if(recent_, [&bytes](const auto& entry) { return (bytes += entry.second->alen) > KEPT_BYTES; });
  return clip;
}

std::optional<Mixer::Handle> Mixer::Play(const std::string& file, bool loop, double gain) {
  Clip clip = Load(file);
  if (!clip) return std::nullopt;
  Handle channel = 0;
  while (voices_.contains(channel)) ++channel;
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
  SetGain(channel, gain);
  if (Mix_PlayChannel(channel, clip.get(), loop ? FOREVER : 0) < 0) return std::nullopt;
  voices_[channel] = {std::move(clip)};
  SetPaused(channel, false);
  return channel;
}

void Mixer::SetGain(Handle handle, double gain) { Mix_Volume(handle, Round(std::max(0.0, gain) * MIX_MAX_VOLUME)); }

void Mixer::SetPaused(Handle handle, bool paused) {
  voices_.at(handle).paused = paused;
  paused || suspended_ ? Mix_Pause(handle) : Mix_Resume(handle);
}

void Mixer::Stop(Handle handle) {
  Mix_HaltChannel(handle);
  voices_.erase(handle);
}

bool Mixer::HasEnded(Handle handle) { return Mix_Playing(handle) == 0; }

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (const auto& [handle, voice] : voices_) SetPaused(handle, voice.paused);
}

}  // namespace desktop

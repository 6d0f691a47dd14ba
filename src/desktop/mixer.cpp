#include "desktop/mixer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <stdexcept>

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

// The sound library, and the many that it loads in turn, take a good share of a launch: they are loaded beside the
// rest of it, and only the opening of the mixer waits for them.
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

struct Library {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
  std::string error;  // Why it could not be loaded; empty when it was.
};

Library LoadLibrary() {
  Library library;
  // Never closed: a mixer may be opened again, and the library's threads may outlast the last one.
  void* const handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* const why = dlerror();
    library.error = why ? why : LIBRARY;
    return library;
  }
  const auto find = [&]<class Call>(Call& call, const char* name) {
    call = reinterpret_cast<Call>(dlsym(handle, name));
    if (call || !library.error.empty()) return;
    const char* const why = dlerror();
    library.error = why ? why : name;
  };
  find(library.OpenAudio, "Mix_OpenAudio");
  find(library.CloseAudio, "Mix_CloseAudio");
  find(library.Quit, "Mix_Quit");
  find(library.LoadWAV_RW, "Mix_LoadWAV_RW");
  find(library.FreeChunk, "Mix_FreeChunk");
  find(library.AllocateChannels, "Mix_AllocateChannels");
  find(library.PlayChannelTimed, "Mix_PlayChannelTimed");
  find(library.Volume, "Mix_Volume");
  find(library.Pause, "Mix_Pause");
  find(library.Resume, "Mix_Resume");
  find(library.HaltChannel, "Mix_HaltChannel");
  find(library.Playing, "Mix_Playing");
  find(library.ChannelFinished, "Mix_ChannelFinished");
  return library;
}

// Asked for on the main thread only.
std::shared_future<Library>& Loading() {
  static std::shared_future<Library> loading;
  return loading;
}

const Library& Mix() {
  if (!Loading().valid()) Loading() = std::async(std::launch::deferred, LoadLibrary).share();
  return Loading().get();
}

// On the mixer's own thread, or inside a halt.
void TellEnded(int /*channel*/) {
  SDL_Event event{.user = {.type = Mixer::SOUND_ENDED}};
  SDL_PushEvent(&event);
}

}  // namespace

void Mixer::LoadLibraryBeside() {
  if (!Loading().valid()) Loading() = std::async(std::launch::async, LoadLibrary).share();
}

const Uint32 Mixer::SOUND_ENDED = SDL_RegisterEvents(1);

std::unique_ptr<Mixer> Mixer::Open() {
  try {
    if (const std::string& error = Mix().error; !error.empty()) throw std::runtime_error(error);
    const MutedTerminal muted;
    return std::unique_ptr<Mixer>(new Mixer);
  } catch (const std::runtime_error& error) {
    std::cerr << "playing without sound: " << error.what() << '\n';
    return nullptr;
  }
}

Mixer::Mixer() : audio_(SDL_INIT_AUDIO, "no sound system") {
  Require(Mix().OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0, "no sound device");
  // The library marks a paused channel with the time of the pause, in milliseconds since SDL started, so a pause in
  // the first millisecond would count as none, and the sound would play on.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix().ChannelFinished(TellEnded);
}

Mixer::~Mixer() {
  Mix().ChannelFinished(nullptr);
  voices_.clear();
  recent_.clear();
  Mix().CloseAudio();
  Mix().Quit();
}

// Music is decoded whole like any other sound: the library streams only one piece at a time, and pieces must overlap.
Mixer::Clip Mixer::Load(const std::string& file) {
  if (const auto known = std::ranges::find(recent_, file, &decltype(recent_)::value_type::first);
      known != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, known);
    return known->second;
  }
  Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!chunk) {
    std::cerr << file << ": " << SDL_GetError() << '\n';
    return nullptr;
  }
  Clip clip(chunk, Mix().FreeChunk);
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
  if (channel >= Mix().AllocateChannels(-1)) Mix().AllocateChannels(channel + 1);
  SetGain(channel, gain);
  if (Mix().PlayChannelTimed(channel, clip.get(), loop ? FOREVER : 0, FOREVER) < 0) return std::nullopt;
  voices_[channel] = {std::move(clip)};
  SetPaused(channel, false);
  return channel;
}

void Mixer::SetGain(Handle handle, double gain) { Mix().Volume(handle, Round(std::max(0.0, gain) * MIX_MAX_VOLUME)); }

void Mixer::SetPaused(Handle handle, bool paused) {
  voices_.at(handle).paused = paused;
  paused || suspended_ ? Mix().Pause(handle) : Mix().Resume(handle);
}

void Mixer::Stop(Handle handle) {
  Mix().HaltChannel(handle);
  voices_.erase(handle);
}

bool Mixer::HasEnded(Handle handle) { return Mix().Playing(handle) == 0; }

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (const auto& [handle, voice] : voices_) SetPaused(handle, voice.paused);
}

}  // namespace desktop

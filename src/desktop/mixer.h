// Plays the host's sounds on the sound device.
#pragma once

#include <SDL_mixer.h>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "desktop/sdl.h"
#include "host/sound.h"

namespace desktop {

// Whenever a sound ends, an event of the type `SOUND_ENDED` is put in SDL's queue, so that a loop waiting for events
// hears of it at once.
class Mixer : public host::SoundOutput {
 public:
  static const Uint32 SOUND_ENDED;

  // Sets the sound library loading on another thread, for `Open` to find it loaded.
  static void LoadLibraryBeside();
  static std::unique_ptr<Mixer> Open();  // Null without a device, or without the library.
  ~Mixer() override;

  std::optional<Handle> Play(const std::string& file, bool loop, double gain) override;
  void SetGain(Handle handle, double gain) override;
  void SetPaused(Handle handle, bool paused) override;
  void Stop(Handle handle) override;
  bool HasEnded(Handle handle) override;

  // Holds every sound, apart from its own pause.
  void SetSuspended(bool suspended);

 private:
  using Clip = std::shared_ptr<Mix_Chunk>;
  struct Voice {
    Clip clip;
    bool paused = false;
  };

  Mixer();
  Clip Load(const std::string& file);

  Subsystem audio_;
  std::map<Handle, Voice> voices_;                  // A handle is the number of a mixer channel.
  std::list<std::pair<std::string, Clip>> recent_;  // By file, the last played first.
  bool suspended_ = false;
};

}  // namespace desktop

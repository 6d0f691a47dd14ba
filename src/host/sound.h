// Plays sounds by resource path, on four channel types with a volume each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/callback.h"

namespace host {

class Engine;

enum class Channel { Sfx, Env, Soundtrack, Voice };

// Implemented by whoever has a sound device. Fades, volumes and pauses are worked out by the host.
class SoundOutput {
 public:
  using Handle = int;

  virtual ~SoundOutput() = default;
  // Nothing when the file cannot be played.
  virtual std::optional<Handle> Play(const std::string& file, bool loop, double gain) = 0;
  virtual void SetGain(Handle handle, double gain) = 0;
  virtual void SetPaused(Handle handle, bool paused) = 0;
  virtual void Stop(Handle handle) = 0;  // Called once for every handle, also after its sound has ended.
  virtual bool HasEnded(Handle handle) = 0;
};

class Sound {
 public:
  explicit Sound(Engine& engine) : engine_(engine) {}

  struct Playback {
    bool loop = false;
    double fade_in = 0;
    Callback on_end;  // Dropped when the sound is stopped.
  };
  // From "<path>.ogg" or "<path>.wav". Without a file the sound is a moment of silence, which ends like any other.
  // Asked for again on its channel at the moment that it started, it plays once.
  void Play(Channel channel, const std::string& path, Playback playback);
  void Play(Channel channel, const std::string& path);
  // These reach every sound that plays from the path.
  void Stop(const std::string& path, double fade_out = 0);
  void SetPaused(const std::string& path, bool paused);
  bool IsPlaying(const std::string& path) const;  // Paused or not; false once it is told to stop.

  void SetAllPaused(bool paused);  // The sounds that play now, apart from their own pause.
  void StopAll();

  // From 0 to 1; kept in the settings.
  double Volume(Channel channel) const;
  void SetVolume(Channel channel, double volume);

  // True unless the configuration value "sound.device" is "false", or the device could not be opened.
  bool HasDevice() const;

  // For whoever runs the engine. The output must live until it is replaced; null says that there is no device.
  void SetOutput(SoundOutput* output);
  void Advance(double seconds);
  // How long until what is heard changes by itself: 0 while a sound fades, the end of the first silent stand-in to
  // end, infinity when neither is due. The end of a sound that the output plays is the output's to tell.
  double TimeToNextChange() const;

 private:
  struct Voice {
    Channel channel;
    std::string path;
    Playback playback;
    std::optional<SoundOutput::Handle> handle;
    double started = 0;  // The engine's time.
    double age = 0;
    double fade = 1;
    double fade_speed = 0;  // Per second.
    bool stopping = false;
    bool paused = false;
    bool paused_with_all = false;

    bool IsPaused() const { return paused || paused_with_all; }
    bool HasFadedOut() const { return stopping && fade == 0; }
  };

  double Gain(const Voice& voice) const;
  bool IsOver(const Voice& voice) const;
  void Apply(const Voice& voice);
  void ReleaseIf(bool (*condition)(const Voice&));

  Engine& engine_;
  SoundOutput* output_ = nullptr;
  bool device_failed_ = false;
  std::vector<Voice> voices_;
};

}  // namespace host

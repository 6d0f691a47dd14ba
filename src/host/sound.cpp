/*
 * Keeps a list of the voices now sounding, and drives their fades, pauses and end callbacks over
 * an exchangeable output. Play adds a voice, and Advance moves its age and fade on, drops it once
 * it is over and runs its callback. A voice has a handle only when there was an output and a file
 * for it. One without a handle still runs its course in silence, so what waits for its end goes
 * on.
 */
#include "host/sound.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "host/assets.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/settings.h"

namespace host {
namespace {

// In seconds, how long a voice without a handle lasts when it does not loop.
constexpr double SILENCE_LENGTH = 0.5;

std::optional<std::string> FindSoundFile(const Assets& assets, const std::string& path) {
  const std::optional<std::string> file = assets.FindFile(path + ".ogg");
  return file ? file : assets.FindFile(path + ".wav");
}

}  // namespace

void Sound::Play(Channel channel, const std::string& path) { Play(channel, path, Playback{}); }

// What one moment sets off twice, as two things taken by one click or two windows that open together, is heard once
// and not twice as loud. Each caller still hears of its end.
void Sound::Play(Channel channel, const std::string& path, Playback playback) {
  const double now = engine_.Now();
  // A voice that is being stopped is no twin: its callback is gone and it is on its way out.
  const auto twin = std::ranges::find_if(voices_, [&](const Voice& voice) {
    return voice.channel == channel && voice.path == path && voice.started == now && !voice.stopping;
  });
  if (twin != voices_.end()) {
    if (playback.on_end) {
      // The earlier callback moves into the new one, so a third call at the same moment wraps
      // both. Only the callback is taken over; the twin keeps its own loop and fade.
      twin->playback.on_end = [this, first = std::move(twin->playback.on_end), second = std::move(playback.on_end)] {
        if (first) engine_.Run(first);
        engine_.Run(second);
      };
    }
    return;
  }
  engine_.diagnostics.Record(Diagnostics::Kind::Sound, path);
  Voice voice{channel, path, std::move(playback)};
  voice.started = now;
  if (voice.playback.fade_in > 0) {
    // Set before Gain is asked for below, so the sound starts silent. A fade_in of 2 gives a speed
    // of 0.5 a second.
    voice.fade = 0;
    voice.fade_speed = 1 / voice.playback.fade_in;
  }
  if (const auto file = output_ ? FindSoundFile(engine_.assets, path) : std::nullopt) {
    voice.handle = output_->Play(*file, voice.playback.loop, Gain(voice));
  }
  voices_.push_back(std::move(voice));
}

void Sound::Stop(const std::string& path, double fade_out) {
  for (Voice& voice : voices_) {
    if (voice.path != path) continue;
    // A stopped sound does not report its end, whether it fades out or goes at once.
    voice.playback.on_end = {};
    voice.stopping = true;
    // Advance passes over paused voices, so a fade on one would not move; it is cut off at once
    // instead.
    if (fade_out > 0 && !voice.IsPaused()) {
      voice.fade_speed = -1 / fade_out;
    } else {
      voice.fade = 0;
    }
  }
  ReleaseIf([](const Voice& voice) { return voice.HasFadedOut(); });
}

void Sound::SetPaused(const std::string& path, bool paused) {
  for (Voice& voice : voices_) {
    if (voice.path != path) continue;
    voice.paused = paused;
    Apply(voice);
  }
}

bool Sound::IsPlaying(const std::string& path) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.path == path && !voice.stopping; });
}

void Sound::SetAllPaused(bool paused) {
  for (Voice& voice : voices_) {
    // A flag of its own, so that the choice made by SetPaused for a single path is not
    // overwritten.
    voice.paused_with_all = paused;
    Apply(voice);
  }
}

// Drops the voices without running their end callbacks.
void Sound::StopAll() {
  ReleaseIf([](const Voice&) { return true; });
}

double Sound::Volume(Channel channel) const { return engine_.settings.volumes[static_cast<std::size_t>(channel)]; }

void Sound::SetVolume(Channel channel, double volume) {
  engine_.settings.volumes[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0, 1.0);
  for (const Voice& voice : voices_) Apply(voice);
}

bool Sound::HasDevice() const { return !device_failed_ && engine_.platform.ConfigFlag("sound.device", true); }

void Sound::SetOutput(SoundOutput* output) {
  // Must come before the swap, since the handles belong to the old output.
  StopAll();
  output_ = output;
  device_failed_ = output == nullptr;
}

void Sound::Advance(double seconds) {
  for (Voice& voice : voices_) {
    if (voice.IsPaused()) continue;
    voice.age += seconds;
    // A fade of 0.9 at a speed of 0.5 over 0.4 seconds would reach 1.1, and is held at 1. The
    // output is told only when the fade has changed.
    const double fade = std::clamp(voice.fade + voice.fade_speed * seconds, 0.0, 1.0);
    if (std::exchange(voice.fade, fade) != fade) Apply(voice);
  }
  // One at a time, since an end callback may play or stop other sounds.
  while (true) {
    const auto over = std::ranges::find_if(voices_, [this](const Voice& voice) { return IsOver(voice); });
    if (over == voices_.end()) break;
    // Taken out before the voice is erased, and run only after, because the callback may change
    // the list and leave the iterator invalid.
    const Callback on_end = std::move(over->playback.on_end);
    if (over->handle) output_->Stop(*over->handle);
    voices_.erase(over);
    if (on_end) engine_.Run(on_end);
  }
}

// Halfway through a fade on a channel at volume 0.7, the gain is 0.35.
double Sound::Gain(const Voice& voice) const { return voice.fade * Volume(voice.channel); }

bool Sound::IsOver(const Voice& voice) const {
  if (voice.HasFadedOut()) return true;
  // A voice that an end callback has just started has an age of 0, so the loop in Advance does not
  // take it for ended.
  if (voice.playback.loop || voice.IsPaused() || voice.age == 0) return false;
  return voice.handle ? output_->HasEnded(*voice.handle) : voice.age >= SILENCE_LENGTH;
}

void Sound::Apply(const Voice& voice) {
  if (!voice.handle) return;
  output_->SetGain(*voice.handle, Gain(voice));
  output_->SetPaused(*voice.handle, voice.IsPaused());
}

// The condition is asked twice for a voice with a handle, so it must depend on nothing but the
// voice. The output is stopped first, while the handle is still known.
void Sound::ReleaseIf(bool (*condition)(const Voice&)) {
  for (const Voice& voice : voices_) {
    if (voice.handle && condition(voice)) output_->Stop(*voice.handle);
  }
  std::erase_if(voices_, condition);
}

// Returns 0 while a fade is moving, since each step alters the gain, and infinity when nothing is
// due. A silent voice of age 0.2 gives 0.3; one with a handle adds nothing once its fade is done.
double Sound::TimeToNextChange() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Voice& voice : voices_) {
    if (voice.IsPaused()) continue;
    if ((voice.fade_speed > 0 && voice.fade < 1) || (voice.fade_speed < 0 && voice.fade > 0)) return 0;
    if (!voice.handle && !voice.playback.loop) due = std::min(due, std::max(SILENCE_LENGTH - voice.age, 0.0));
  }
  return due;
}

}  // namespace host

/*
 * Starts and stops sounds by path and keeps a list of paths for each channel, which decides what
 * counts as already playing. PlayAudio adds to the lists; the stopping methods remove from them,
 * so a sound started past this class would not be known here. The ambient music runs on a scene
 * timer whose callback calls PlayMusEnv again for the next turn.
 */
#include "game/rules/audio.h"

#include <algorithm>
#include <utility>

#include "game/framework/names.h"
#include "host/engine.h"
#include "host/random.h"
#include "host/sound.h"

namespace casebook {
namespace {

const std::string AUDIO_FOLDER = "assets/audio/";
const std::string ROTATION_TIMER = "tmr_mus_env";

constexpr double SHORT_FADE = 0.5;
constexpr double LONG_FADE = 2.5;
constexpr std::array<double, 9> TRACK_LENGTHS{75, 112, 118, 124, 66, 62, 103, 162, 51};
constexpr double DEFAULT_TURN_LENGTH = 64;

host::Channel HostChannel(Channel channel) {
  switch (channel) {
    case Channel::Sfx: return host::Channel::Sfx;
    case Channel::Env: return host::Channel::Env;
    case Channel::Voc: return host::Channel::Voice;
    // Both kinds of music share the host's soundtrack channel, though their lists here stay
    // separate.
    case Channel::Mus:
    case Channel::MusEnv: break;
  }
  return host::Channel::Soundtrack;
}

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

void Audio::PlayAudio(Channel channel, const std::string& path, bool loop, double fade_in) {
  if (channel == Channel::Sfx) {
    // Clearing first keeps just the latest effect listed, so the list does not grow with every
    // click.
    Listed(channel).clear();
  } else if (loop && Contains(Listed(channel), path)) {
    return;
  }
  // Must follow the loop check, which reads the list that this empties; otherwise a loop already
  // playing would be restarted.
  if (channel == Channel::Mus) StopAllMus();
  cmn.engine.sound.Play(HostChannel(channel), AUDIO_FOLDER + path, {.loop = loop, .fade_in = fade_in, .on_end = {}});
  Listed(channel).push_back(path);
}

void Audio::StopAudio(Channel channel, const std::string& path, double fade_out) {
  cmn.engine.sound.Stop(AUDIO_FOLDER + path, fade_out);
  std::erase(Listed(channel), path);
}

std::vector<std::string> Audio::GetAudio(Channel channel) const { return listed_[static_cast<std::size_t>(channel)]; }

void Audio::EnvPlay(const std::vector<std::string>& paths, double fade_in) {
  // GetAudio returns a copy, which matters because StopAudio erases from the real list during the
  // walk.
  for (const std::string& playing : GetAudio(Channel::Env)) {
    if (!Contains(paths, playing)) StopAudio(Channel::Env, playing, LONG_FADE);
  }
  for (const std::string& path : paths) PlayAudio(Channel::Env, path, true, fade_in);
}

void Audio::PlayMusEnv(const std::string& path, bool loop, std::optional<double> turn_length) {
  if (!cmn.engine.sound.HasDevice()) return;
  if (!scene[ROTATION_TIMER].Exists()) scene.Create(host::Kind::Timer, ROTATION_TIMER, TIMER_HOLDER);

  std::string track = path;
  double length = DEFAULT_TURN_LENGTH;
  if (path.empty()) {
    // Tracks count from 1 and lengths from 0: track 4 plays "mus_env/aud_track4_mus_env" for
    // TRACK_LENGTHS[3], 124 seconds. The number is remembered so that the next draw leaves it out.
    last_track_ = cmn.engine.random.BetweenExcept(1, TRACK_LENGTHS.size(), last_track_);
    track = "mus_env/aud_track" + std::to_string(last_track_) + "_mus_env";
    length = TRACK_LENGTHS[last_track_ - 1];
  } else {
    // 0 is no track's number, so after a given path the next draw may pick any of the nine.
    last_track_ = 0;
  }

  StopMusEnv(true);
  PlayAudio(Channel::MusEnv, track, false, LONG_FADE);
  // Without a loop the next path is empty, which leads to a random track. The turn length is not
  // passed on, so it ends with this turn.
  scene[ROTATION_TIMER].StartTimer(turn_length.value_or(length),
                                   [this, next = loop ? track : std::string(), loop] { PlayMusEnv(next, loop); });
}

void Audio::StopMusEnv(bool keep_rotating) {
  // The timer exists only after a first PlayMusEnv with a sound device, hence the check.
  if (!keep_rotating && scene[ROTATION_TIMER].Exists()) scene[ROTATION_TIMER].SetPlaying(false);
  auto& playing = Listed(Channel::MusEnv);
  if (playing.empty()) return;
  cmn.engine.sound.Stop(AUDIO_FOLDER + playing.front(), LONG_FADE);
  playing.erase(playing.begin());
}

void Audio::StopAllEnv() { StopAll(Channel::Env, SHORT_FADE); }
void Audio::StopAllMus() { StopAll(Channel::Mus, LONG_FADE); }
void Audio::StopAllVoc() { StopAll(Channel::Voc, SHORT_FADE); }

std::vector<std::string>& Audio::Listed(Channel channel) { return listed_[static_cast<std::size_t>(channel)]; }

void Audio::StopAll(Channel channel, double fade_out) {
  // The list is emptied before the first stop, and the loop walks the old contents.
  for (const std::string& path : std::exchange(Listed(channel), {})) {
    cmn.engine.sound.Stop(AUDIO_FOLDER + path, fade_out);
  }
}

}  // namespace casebook

/*
 * Plays the looping tracks and swaps each button between its idle and its playing look. The
 * methods share the number of the chosen track: Toggle sets it, Stop clears it, and
 * PlayInBackground leaves it alone.
 */
#include "game/levels/menu/rm_extra/jukebox.h"

#include <string>

#include "game/rules/audio.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::menu {
namespace {

constexpr double STOP_FADE_TIME = 0.2;

std::string Path(int track) { return "rm_extra_track/track_" + std::to_string(track); }

}  // namespace

void Jukebox::PlayInBackground() {
  cmn.audio.PlayAudio(Channel::Mus, Path(cmn.engine.random.Between(1, TRACK_COUNT)), true);
  for (int track = 1; track <= TRACK_COUNT; ++track) ShowPlaying(track, false);
}

void Jukebox::Toggle(int track) {
  // Must be read before Stop, which clears the number. With track 2 chosen, Toggle(2) only stops
  // it, and Toggle(3) stops it and starts 3.
  const bool was_playing = is_playing_ == track;
  Stop();
  if (was_playing) return;
  is_playing_ = track;
  ShowPlaying(track, true);
  cmn.audio.PlayAudio(Channel::Mus, Path(track), true);  // It loops, since its button stays lit.
}

void Jukebox::Stop() {
  if (!is_playing_) return;
  cmn.audio.StopAudio(Channel::Mus, Path(*is_playing_), STOP_FADE_TIME);
  ShowPlaying(*is_playing_, false);
  is_playing_.reset();
}

void Jukebox::ShowPlaying(int track, bool playing) {
  const std::string idle_look = "spr_extra_music_" + std::to_string(track);
  scene[idle_look].SetAlpha(playing ? 0 : 1);
  scene[idle_look + "_play"].SetAlpha(playing ? 1 : 0);
}

}  // namespace casebook::menu

/*
 * Plays a cut-scene in place of the room's sound, and switches the timers that rooms have
 * registered. Both ways out of a video, its natural end and the skip button, go through the same
 * closing step, which brings the sound back.
 */
#include "game/rules/videos.h"

#include <utility>

#include "game/framework/mod_room.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"

namespace casebook {
namespace {

constexpr double AMBIENCE_FADE_IN_TIME = 2;

}  // namespace

void Videos::PlayDialogVideo(const std::string& video, std::function<void(bool skipped)> on_end,
                             const VideoOptions& options) {
  // The ambience is read here, while it still plays; after StopAllEnv below there would be nothing
  // to remember.
  const auto finish = [this, on_end = std::move(on_end), ambience = cmn.audio.GetAudio(Channel::Env)](bool skipped) {
    cmn.audio.EnvPlay(ambience, AMBIENCE_FADE_IN_TIME);
    cmn.audio.PlayMusEnv();
    cmn.interface.DialogVideoHide();
    // Comes last, so that a callback which starts another video does not have that one hidden by
    // the line above.
    if (on_end) on_end(skipped);
  };
  const auto skip = [this, video, finish] {
    scene[video].StopPlaying();
    finish(true);
  };

  cmn.interface.BBTHide();
  cmn.audio.StopMusEnv();
  cmn.audio.StopAllEnv();
  cmn.interface.DialogVideoEndClosing();
  cmn.interface.DialogVideoShow(video, options.block_input, skip, options.skip_delay);
  scene[video].PlayVideo([finish] { finish(false); });
}

void Videos::AddDialogTimer(const std::string& room, const std::string& timer) { timers_.push_back({room, timer}); }

void Videos::PlayDialogTimer(const std::string& timer) { SetTimersActive(timer, true); }

void Videos::StopDialogTimer(const std::string& timer) { SetTimersActive(timer, false); }

void Videos::SetTimersActive(const std::string& timer, bool active) {
  if (!timer.empty()) {
    scene[timer].SetActive(active);
    return;
  }
  // The room is looked up at each call, so a stop and its matching play must happen in the same
  // room.
  for (const RoomTimer& row : timers_) {
    if (row.room == cmn.room.GetCurrentRoom()) scene[row.timer].SetActive(active);
  }
}

}  // namespace casebook

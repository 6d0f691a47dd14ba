/*
 * Builds the module rows for replaying the story's hidden-object scenes and puzzles as copies,
 * with names of their own. A row's factory makes a host; its Init removes the ways back and
 * creates the frame, PreOpen starts the play, and PreClose and Close end it. Renaming is what ties
 * the two sides together: the objects loaded for the copy must carry the stem that its frame looks
 * them up by. A won puzzle leaves the replay through the frame's ending.
 */
#include "game/kit/replay.h"

#include <memory>
#include <optional>
#include <utility>

#include "game/framework/hub.h"
#include "game/framework/level.h"
#include "game/framework/level_loader.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/kit/story_steps.h"
#include "game/rules/audio.h"

namespace casebook {
namespace {

constexpr double AMBIENCE_FADE = 2.5;
constexpr double SIDE_AMBIENCE_FADE = 0.5;
const std::string MINIGAME_MUSIC = "mus_env/aud_mg_mus";

// A copy leads nowhere in the story: its way back into the story's room goes.
void RemoveWaysBack(host::Scene& scene, const std::string& copy) {
  for (const std::string& child : scene[copy].Children()) {
    if (child.starts_with("grm_")) scene[child].Delete();
  }
}

class ReplaySceneHost final : public Module {
 public:
  ReplaySceneHost(Hub& hub, const std::string& name, HoFrame::Factory make, ReplaySceneRow row)
      : Module(hub, name), make_(std::move(make)), row_(std::move(row)) {}

  // The frame exists only from here on, and the other methods use it unchecked, so Init has to run
  // before them. The ways back are deleted first, so the frame is built on the scene without them.
  void Init() override {
    RemoveWaysBack(scene, Name());
    frame_.emplace(cmn, Name(), make_);
  }

  // Nothing of an earlier replay is taken up again.
  void PreOpen() override {
    frame_->StartMusic();
    if (!row_.ambience.empty()) cmn.audio.EnvPlay({row_.ambience}, AMBIENCE_FADE);
    // Optional, as is the main ambience: an empty name starts nothing. This one loops, so PreClose
    // has to stop it by the same name.
    if (!row_.ambience_beside.empty()) {
      cmn.audio.PlayAudio(Channel::Env, row_.ambience_beside, /*loop=*/true, SIDE_AMBIENCE_FADE);
    }
    frame_->Begin();
    Run({MarkDone("opn_" + frame_->Key())});
    frame_->Enter();
    frame_->ShowPanel();
  }

  void Open() override { frame_->Open(); }

  // Every way out of the replay is a level switch, so these two run only for a room switch.
  void PreClose() override {
    if (row_.music_on_leaving) cmn.audio.PlayMusEnv();
    if (!row_.ambience_beside.empty()) cmn.audio.StopAudio(Channel::Env, row_.ambience_beside, SIDE_AMBIENCE_FADE);
    frame_->Leave();
    if (row_.hides_item_panel) cmn.interface.ItemPanelHide();
  }

  void Close() override {
    // The stop has to come before the environment music is started again, so that it cannot
    // silence it.
    if (row_.stops_all_music) cmn.audio.StopAllMus();
    cmn.audio.PlayMusEnv();
    frame_->Close();
  }

 private:
  void Run(const Steps& steps) { steps.Run(cmn); }

  HoFrame::Factory make_;
  ReplaySceneRow row_;
  std::optional<HoFrame> frame_;
};

class ReplayGameHost final : public Module {
 public:
  ReplayGameHost(Hub& hub, const std::string& name, PuzzleFrame::Factory make, ReplayGameRow row, std::string stem)
      : Module(hub, name), make_(std::move(make)), row_(std::move(row)), stem_(std::move(stem)) {}

  void Init() override {
    RemoveWaysBack(scene, Name());
    const std::string key = GetObjectName(Name());
    const Step leave = [this] { ExitReplay(cmn); };
    // An empty stem means that the objects go by the module's own key. The ending is the way out
    // of the replay, and the win is not counted.
    frame_.emplace(cmn, key, stem_.empty() ? key : stem_, Name(), Steps{leave}, make_,
                   PuzzleStyle{.counts_win = false});
  }

  // The row's steps run around the start: `first` before the puzzle is reset and shown, `last`
  // after it.
  void PreOpen() override {
    row_.first.Run(cmn);
    frame_->StartAfresh();
    row_.last.Run(cmn);
  }

  // Hides a puzzle that is left unfinished and gives up its lock. After a win the frame is no
  // longer running, and this does nothing.
  void PreClose() override { frame_->Leave(); }
  void Close() override { row_.closing.Run(cmn); }
  void Reset() override { frame_->Reset(); }
  // A row can rule out skipping, in which case the call is ignored.
  void Skip() override {
    if (row_.skips) frame_->Skip();
  }

 private:
  PuzzleFrame::Factory make_;
  ReplayGameRow row_;
  std::string stem_;
  std::optional<PuzzleFrame> frame_;
};

// Pairs the story's stem with the same stem plus the ending, for example "vault" with "vault" +
// REPLAY_SUFFIX.
host::Scene::Rename StemOf(const std::string& story) {
  const std::string base = GetObjectName(story);
  return {base, base + REPLAY_SUFFIX};
}

}  // namespace

bool IsReplay(const Hub& cmn) { return cmn.level.Name() == REPLAY_LEVEL; }

void ExitReplay(Hub& cmn) { cmn.level.LevelSwitch(MENU_LEVEL, FROM_EXTRA); }

ModuleRow ReplayScene(const std::string& story, const std::string& scene_path, const HoFrame::Factory& make,
                      const ReplaySceneRow& row) {
  host::Scene::Rename rename = StemOf(story);
  rename.first = row.own_names;
  // The lambda holds copies of `make` and `row`, as the host is made later, when the references
  // given here may no longer be valid.
  return {story + REPLAY_SUFFIX,
          [=](Hub& hub, const std::string& name) { return std::make_unique<ReplaySceneHost>(hub, name, make, row); },
          scene_path, rename};
}

ModuleRow ReplayGame(const std::string& story, const std::string& scene_path, const PuzzleFrame::Factory& make,
                     const ReplayGameRow& row, const std::string& stem) {
  host::Scene::Rename rename = StemOf(story);
  std::string copy_stem;
  // With key "vault_puz" and stem "vault", the key's pair goes into the list and the main rename
  // becomes "vault" to "vault" + REPLAY_SUFFIX. If the stem is empty or equals the key,
  // `copy_stem` stays empty and the host falls back on its key.
  if (!stem.empty() && stem != rename.from) {
    // The story's objects go by a shorter stem than its key: both take the ending.
    rename.first.push_back({rename.from, rename.to});
    // Overwrites the pair that StemOf made, so that pair has to be in the list by now.
    rename.from = stem;
    rename.to = stem + REPLAY_SUFFIX;
    copy_stem = rename.to;
  }
  return {story + REPLAY_SUFFIX,
          [=](Hub& hub, const std::string& name) {
            return std::make_unique<ReplayGameHost>(hub, name, make, row, copy_stem);
          },
          scene_path, rename};
}

Step MinigameMusic() {
  return Step::AtOnce([](Hub& cmn) {
    // Stops the environment music first, so that the looped minigame track does not play over it.
    cmn.audio.StopMusEnv();
    cmn.audio.PlayAudio(Channel::Mus, MINIGAME_MUSIC, /*loop=*/true, 0.2);
  });
}

}  // namespace casebook

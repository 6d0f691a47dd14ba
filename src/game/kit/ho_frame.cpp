/*
 * Owns a scene and runs the hooks that its script registered, at the matching points of a visit.
 * The host calls Begin for a fresh search, then Enter, ShowPanel, Open, Leave and Close in that
 * order. Progress lives in the record under Event(), while the scene holds the hooks, lines and
 * panel.
 */
#include "game/kit/ho_frame.h"

#include <utility>

#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/kit/ho_scene.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

const std::string MUSIC = "mus_env/aud_ho_mus_env";

void ShowStandardLines(host::Scene& scene, bool shown) {
  for (const char* part : {"obj_int_taskpanel", "txt_int_taskpanel"}) scene[part].SetVisible(shown);
}

}  // namespace

// The place and key are initialised before the scene is made, so the factory can use them. Script
// runs once scene_ is set.
HoFrame::HoFrame(Hub& hub, std::string place, const Factory& make)
    : Service(hub), place_(std::move(place)), key_(GetObjectName(place_)), scene_(make(*this)) {
  scene_->Script();
}

// Defined here because the header only declares HoScene, and unique_ptr needs the complete type to
// delete it.
HoFrame::~HoFrame() = default;

ProgressRecord& HoFrame::Record() const { return cmn.progress.Record(Event()); }

void HoFrame::Begin() {
  // Of an earlier search, only its win is kept.
  const bool won = std::exchange(Record(), {}).done;
  Record().done = won;
  cmn.ho.InitHo(key_);
  // Follows the reset above, so that the marks belong to the new search.
  for (const std::string& task : scene_->marked_) cmn.ho.SetMarkedTask(key_, task);
}

void HoFrame::Restore() {
  cmn.ho.ProcessHoStart(key_);
  scene_->RunEach(scene_->on_restore_);
}

void HoFrame::Enter() {
  scene_->RunEach(scene_->on_enter_);
  // These steps run again on each entry for an object already found, so they must bear repeating.
  for (const auto& [object, steps] : scene_->once_found_) {
    if (scene_->IsObjectFound(object)) steps.Run(cmn);
  }
  for (const HoScene::Holder& holder : scene_->containers_) scene_->SettleContainer(holder);
}

void HoFrame::ShowPanel() {
  cmn.interface.TaskPanelShow(scene_->lines_, place_);
  if (!scene_->panel_) return;
  scene[scene_->panel_->group].AttachTo(scene_->panel_->under);
  if (scene_->panel_->hides_lines) ShowStandardLines(scene, false);
}

void HoFrame::Open() { scene_->RunEach(scene_->on_open_); }

void HoFrame::Leave() {
  scene_->ShutNotes();
  cmn.interface.TaskPanelHide();
  scene_->RunEach(scene_->on_leave_);
}

void HoFrame::Close() {
  if (!scene_->panel_) return;
  ShowStandardLines(scene, true);
  // Undoes ShowPanel: the group returns to the parent noted by OwnPanel, or stays detached if it
  // had none.
  const host::Object group = scene[scene_->panel_->group];
  group.Detach();
  if (!scene_->panel_->home.empty()) group.AttachTo(scene_->panel_->home);
}

void HoFrame::StartMusic() {
  cmn.audio.StopMusEnv();
  cmn.audio.StopAllMus();
  cmn.audio.PlayMusEnv(MUSIC, /*loop=*/true);
}

void HoFrame::FadeMusic() {
  if (scene_->music.starts_on_leaving) cmn.audio.PlayMusEnv();
}

void HoFrame::EndMusic() {
  // Stopping comes first, or it would also silence the music started next.
  if (scene_->music.stops_all) cmn.audio.StopAllMus();
  cmn.audio.PlayMusEnv();
}

}  // namespace casebook

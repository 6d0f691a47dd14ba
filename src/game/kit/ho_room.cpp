/*
 * Wraps a hidden-object frame as a story room. Init builds the frame and ties its win to the
 * reward, the hint and the gate in the parent room. The open and close calls then pass the visit
 * on to the frame, adding music, tutorial and stopwatch.
 */
#include "game/kit/ho_room.h"

#include <optional>

#include "game/framework/event_queue.h"
#include "game/framework/level.h"
#include "game/kit/level_inventory.h"
#include "game/kit/story_module.h"
#include "game/rules/audio.h"
#include "game/rules/stopwatches.h"
#include "host/engine.h"
#include "host/settings.h"

namespace casebook {
namespace {

constexpr double AMBIENCE_FADE = 2.5;

// The frame exists only from Init on, and the later calls use it unchecked, so Init must come
// first.
class StoryScene final : public StoryModule {
 public:
  StoryScene(Hub& hub, const std::string& name, HoFrame::Factory make, HoRoomRow row)
      : StoryModule(hub, name), make_(std::move(make)), row_(std::move(row)) {}

  void Init() override {
    frame_.emplace(cmn, Name(), make_);
    const std::string event = frame_->Event();
    const std::string parent = "rm_" + row_.parent;
    // For the key "royalstash" and the parent "chambers" this is "gho_chambers_royalstash", and
    // the event is "win_royalstash".
    const std::string gate = "gho_" + row_.parent + "_" + frame_->Key();
    const std::string picture = "spr_" + frame_->Key() + "_win";
    const LevelInventory* inventory = LevelInventory::Find(cmn);
    // A reward named in the row wins; otherwise the inventory, if there is one, is asked which
    // item this win is a piece of.
    cmn.game.relations[Name()] = {
        .exitroom = parent, .reward = row_.reward.empty() && inventory ? inventory->ItemOfPiece(event) : row_.reward};
    cmn.hints.Set(event, {.type = HintType::Win, .room = parent, .zz = Name(), .zz_gate = gate});

    On("update_performance_mode_" + frame_->Key(), {[this] {
         for (const std::string& object : row_.ambient)
           scene[object].SetActive(cmn.engine.settings.performance_mode != 1);
       }});

    const Step give = row_.reward.empty() ? GivePiece(event, picture) : Give(row_.reward, picture);
    On(event, {If(Done(event), Steps{give} + row_.with_reward)}, INSTANT);
    On(event, {If(Done(event), Steps{row_.keeps_gate ? Nothing() : Delete(gate)} + row_.in_parent)}, parent);
    // A search that has not begun has nothing to restore.
    On(event, {If(Started(event), {[this] { frame_->Restore(); }})});
  }

  void PreOpen() override {
    frame_->StartMusic();
    if (!row_.ambience.empty()) cmn.audio.EnvPlay({row_.ambience}, AMBIENCE_FADE);
    if (row_.tutorial != 0) Run({Tutorial(row_.tutorial)});
    const std::string visit = "opn_" + frame_->Key();
    // Begin clears the finds, so it runs on the first visit only; later visits continue from the
    // record. It must precede Enter, which draws the picture from that record.
    if (!IsDone(visit)) {
      frame_->Begin();
      Run({MarkDone(visit)});
    }
    frame_->Enter();
    frame_->ShowPanel();
  }

  void Open() override {
    cmn.stopwatches.PassingHoStart(Name());
    frame_->Open();
  }

  void PreClose() override {
    frame_->FadeMusic();
    frame_->Leave();
  }

  void Close() override {
    frame_->EndMusic();
    cmn.stopwatches.PassingHoStop(Name());
    frame_->Close();
  }

  void HoComplete() override { cmn.stopwatches.PassingHoWin(Name()); }

 private:
  HoFrame::Factory make_;
  HoRoomRow row_;
  std::optional<HoFrame> frame_;
};

}  // namespace

// The lambda copies the factory and the row, so it can outlive the arguments and build the module
// more than once.
ModuleRow HoRoom(const std::string& name, const HoFrame::Factory& make, const HoRoomRow& row) {
  return {name,
          [=](Hub& hub, const std::string& module) { return std::make_unique<StoryScene>(hub, module, make, row); }};
}

}  // namespace casebook

// The tracker that Brown brings to the palace. Its batteries are flat.
#include "game/framework/mod_room.h"
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"
#include "game/levels/level1/rm_chambers/tracker.h"

namespace casebook::level1 {
namespace {

constexpr double TURN_DELAY = 0.1;
constexpr double TURN_TIME = 0.3;

// A chain of five steps, each of which readies the next in its `end`: device_1 turns the tracker
// over, device_open_cap bares the place for the batteries, battery fills it, device_2 turns the
// front up again, and device_3 switches the screen on and makes the tracker takeable. The names in
// the Enable calls must match the events that follow, or the chain breaks off there.
class Device final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_workingdevice"});
    const std::string front = Spr("workingdevice");
    const std::string back = Spr("base_side");
    const std::string button = Anm("hh_button");
    const std::string warning = Anm("low_battery");
    const std::string screen = Anm("screen_on");
    const std::string cap = Anm("open_cap");
    const std::string batteries = Anm("use_battery");
    const std::string springs = Anm("hh_battery");

    // Wraps a function, so that the room is looked up when the condition is asked and not when the
    // script is set up.
    const Condition in_chambers([](Hub& hub) { return hub.room.GetCurrentRoom() == "rm_chambers"; });
    // The click on device_3 starts the ambience itself the first time; this brings it back on
    // later openings, since closing stops it.
    here.OnOpen({IfDone("clk_device_3", StartAmbience(TRACKER_AMBIENCE))});
    // The signal needs both: the working tracker taken, and the view closed while the player is in
    // rm_chambers.
    here.OnClose({If(Done("get_workingdevice") && in_chambers, {TrackerSignal()}),
                  IfDone("clk_device_3", StopAmbience(TRACKER_AMBIENCE))});

    Click("device_1", here,
          {.action = {Start(button, "hh_button"), Play(warning, "low_battery"), Wait(TURN_DELAY),
                      CrossFade(front, back, TURN_TIME, host::Curve::EaseInOut)},
           .end = {Enable(Obj("clk_device_open_cap")), Opaque(screen), Swap(front, back), Rewind(button),
                   Delete(warning)}});

    // Either battery is enough to skip the Glow step; it runs only while neither has been got.
    Click("device_open_cap", here,
          {.bar = {If(!Done("get_battery1") && !Done("get_battery2"), {Glow("device", false)})},
           .action = {Play(cap, "open_cap")},
           .end = {Enable(Obj("use_battery")), Opaque(batteries), Delete(cap)}});

    // The feedback undoes its own swap at the end, so that `batteries` is in place again when the
    // real use comes to play it.
    Use("battery", here,
        {.guard = Done("clk_device_open_cap"),
         .action = {Play(batteries, "use_battery")},
         .end = {ToEnd(batteries), Enable(Obj("clk_device_2"))},
         .then = {Say("bbt_deploy_inv_device_use_battery_done")},
         .feedback = {Swap(batteries, springs), Play(springs, "hh_battery"), Swap(springs, batteries)},
         .feedback_text = "bbt_deploy_inv_device_use_battery1",
         .feedback_sound = "level1/sfx/aud_hh_use_battery1"});

    // Reverses the cross-fade of device_1. The back is not shown again after this, so it is
    // deleted.
    Click("device_2", here,
          {.action = {CrossFade(back, front, TURN_TIME, host::Curve::EaseInOut)},
           .end = {Opaque(front), Enable(Obj("clk_device_3")), Delete(back)}});

    Click("device_3", here,
          {.sound = "level1/sfx/aud_clk_device_2",
           .action = {Start(button, "hh_button"), Play(screen, "screen_on")},
           .end = {Takeable(front), ToEnd(screen)},
           // The tracker in the bar is still the flat one: the working one is taken from here.
           .then = {StartAmbience(TRACKER_AMBIENCE), Say("bbt_deploy_inv_device_working")}});

    PickUp("workingdevice", here, {.picture = IconPath("inv_workingdevice")});
  }
};

}  // namespace

ModuleRow DeviceItem() { return {"inv_device", MakeModule<Device>}; }

}  // namespace casebook::level1

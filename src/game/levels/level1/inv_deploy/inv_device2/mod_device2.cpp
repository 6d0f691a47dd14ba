// The tracker once more, now to call the agency's pilot and to tell him where to fly.
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"
#include "game/levels/level1/rm_chambers/tracker.h"

namespace casebook::level1 {
namespace {

class Device2 final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"see_flight_to_black_island"});
    const std::string light = Anm("call_on");
    const std::string pilot = Part("vid", "all");

    here.OnOpen({StartAmbience(TRACKER_AMBIENCE)});
    here.OnClose({StopAmbience(TRACKER_AMBIENCE)});

    Click("device2_call", here,
          {.bar = {Unless("get_coordinates", Glow("device2", false))},
           .action = {Play(light, "call_on"), Say("bbt_deploy_inv_device2_call"), Voice("level1/voc/aud_device_on_voc"),
                      Video(pilot)},
           .end = {Enable(Obj("use_coordinates")), ToEnd(pilot, light)}});

    const Step flight =
        Film("flight_to_black_island",
             {.video = "vid_deploy_flight_to_black_island", .bar = {Give("inv_device3")}, .then = {Goto("rm_pier")}});
    Use("coordinates", here, {.guard = Done("clk_device2_call"), .then = {flight}});

    // A game that was closed in mid-flight has spent its coordinates: the hint leads back here, and it takes off again.
    here.OnOpen({IfDone("use_coordinates", flight)});
    HintEntry hint = here.Hint(HintType::Click);
    hint.use_place = pilot;
    cmn.hints.Set("see_flight_to_black_island", hint);
  }
};

}  // namespace

ModuleRow Device2Item() { return {"inv_device2", MakeModule<Device2>}; }

}  // namespace casebook::level1

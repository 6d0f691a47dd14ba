// The device from the study. Ziva's business card goes into its slot and shows how its four discs must be set.
#include "game/kit/item_view.h"
#include "game/levels/level2/inv_deploy/inv_device_lvl2/disc_puzzle.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr double SLIDE_OUT = -840;
constexpr double DEVICE_ALONE = -150;  // In the middle of the view, while the card is not beside it.
constexpr double FADE_TIME = 0.3;

class Device final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    const std::string card = Anm("card");
    const std::string flickering = Anm("flickering_card");
    const std::string zoom = Obj("cardzoom");
    const std::string tip = Obj("tip");
    const std::string light = Obj("light");
    const std::string areas = Obj("areas");
    const std::string device = Obj("device");
    const std::string stuck = Obj("stuck");
    const std::string stuck_caption = Part("txt", "stuck");
    const std::string dials_caption = Part("txt", "dials");

    const Step discs = Embed("device2", here, MakeDiscPuzzle,
                             {.hint = Obj("area", 1),
                              .bar = {TakeAway("inv_device_lvl2"), Give("inv_device_lvl2_2")},
                              .end = {NoInput(areas)},
                              .then = {CloseItem(), Goto("rm_outsidehotel")}});

    // The card comes in from the left as the device makes room for it.
    const auto slide = [](double from) {
      return std::vector<host::Key>{
          {0, host::Curve::Linear, from}, {0.5, host::Curve::Linear, from}, {1, host::Curve::EaseInOut, 0}};
    };
    Use("businesscard", here,
        {.action = {Meanwhile({PlayAndVanish(card, "card"), Delete(flickering)}),
                    Meanwhile({Animate(device, host::Property::X, slide(DEVICE_ALONE))}),
                    Animate(zoom, host::Property::X, slide(SLIDE_OUT)), Meanwhile({Fade(light, 0, 1, FADE_TIME)}),
                    Fade(tip, 0, 1, FADE_TIME)},
         .end = {MoveTo(zoom, {0, 0}), MoveTo(device, {0, 0}), Input(areas), Opaque(tip, light, dials_caption),
                 Delete(flickering, card, stuck, stuck_caption)},
         .then = {discs}});
    OnPress(stuck, {Reaction({.text = "bbt_deploy_inv_device_lvl2_stuck"})});
  }
};

}  // namespace

ModuleRow DeviceItem() { return {"inv_device_lvl2", MakeModule<Device>}; }

}  // namespace casebook::level2

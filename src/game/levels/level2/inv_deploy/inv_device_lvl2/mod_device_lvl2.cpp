// The device from the study. Ziva's business card goes into its slot and shows how its four discs must be set.
#include "game/kit/item_view.h"
#include "game/levels/level2/inv_deploy/inv_device_lvl2/disc_puzzle.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr double SLIDE_OUT = -840;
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

    const Step discs = Embed("device2", here, MakeDiscPuzzle,
                             {.hint = Obj("area", 1),
                              .bar = {TakeAway("inv_device_lvl2"), Give("inv_device_lvl2_2")},
                              .end = {NoInput(areas)},
                              .then = {CloseItem(), Goto("rm_outsidehotel")}});

    const std::vector<host::Key> slide{
        {0, host::Curve::Linear, SLIDE_OUT}, {0.5, host::Curve::Linear, SLIDE_OUT}, {1, host::Curve::EaseInOut, 0}};
    Use("businesscard", here,
        {.action = {Meanwhile({PlayAndVanish(card, "card"), Delete(flickering)}),
                    Animate(zoom, host::Property::X, slide), Meanwhile({Fade(light, 0, 1, FADE_TIME)}),
                    Fade(tip, 0, 1, FADE_TIME)},
         .end = {MoveTo(zoom, {0, 0}), Input(areas), Opaque(tip, light), Delete(flickering, card)},
         .then = {discs}});
  }
};

}  // namespace

ModuleRow DeviceItem() { return {"inv_device_lvl2", MakeModule<Device>}; }

}  // namespace casebook::level2

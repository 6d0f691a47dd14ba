// The envelope out of the film. Whoever touches the monogram in it is carried into the past, from the study.
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class Envelope final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_monogramt"});
    const std::string flap = Anm("envelope_opening");
    const std::string letter = Anm("letter_pull_off");

    Click("envelope_1", here,
          {.bar = {Icon("inv_envelope2")},
           .action = {Play(flap, "envelope_opening")},
           .end = {Enable(Obj("clk_envelope_2")), Opaque(letter), Delete(flap)}});
    Click("envelope_2", here,
          {.action = {Play(letter, "letter_pull_off")}, .end = {Input(letter, Obj("back")), ToEnd(letter)}});
    PickUp("monogramt", here, {.then = {Goto("rm_study")}});
  }
};

}  // namespace

ModuleRow EnvelopeItem() { return {"inv_envelope", MakeModule<Envelope>}; }

}  // namespace casebook::level1

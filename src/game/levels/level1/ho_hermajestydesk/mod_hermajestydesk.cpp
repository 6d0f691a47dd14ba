// The queen's desk: six pairs under lids and trinkets, one half of them inside a sealed letter.
#include <string>

#include "game/kit/ho_room.h"
#include "game/kit/pairs_scene.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class HerMajestyDesk final : public PairsScene {
 public:
  using PairsScene::PairsScene;

 private:
  // Each of the six pairs gets cover 1 and cover 2, one for each half, sliding or animated as the
  // thing on the desk requires.
  void Script() override {
    cover_look.opening_sound = "level1/sfx/aud_ho_slide";
    SlidingCover("dragonfly", 1, {963, 210}, {1032, 223});
    AnimatedCover("dragonfly", 2, "open_box1", "close_box1");
    SlidingCover("infinity", 1, {76, 210}, {13, 205});
    SlidingCover("infinity", 2, {550, 125}, {609, 151});
    AnimatedCover("lamp", 1, "open_box2", "close_box2");
    AnimatedCover("lamp", 2, "open_box3", "close_box3");
    SlidingCover("note", 1, {695, 342}, {632, 320});
    AnimatedCover("note", 2, "open_cap", "close_cap");
    AnimatedCover("ring", 1, "open_letter", "close_letter");
    AnimatedCover("ring", 2, "open_redbox", "close_redbox");
    AnimatedCover("unicorn", 1, "open_page", "close_page");
    SlidingCover("unicorn", 2, {837, 109}, {713, 95});
    Knife();
    Prize("royalcrest");

    // Never counted: it makes the hint for a half-open pair of rings show the knife while the letter is sealed.
    Line({.name = "ring_22", .count = 0, .hint = {{Obj("use_knife"), Spr("knife")}}});
    for (const NameView note : {"heads", "stonehenge", "paper", "dossier"}) Note(note);
  }

  // The cut turns on the input of the cover over the first ring half. From then on the letter
  // opens and closes through the animated cover that Script has set up for it.
  void Knife() {
    const std::string knife = Spr("knife");
    const std::string cutting = Anm("use_knife");
    // Runs after this method has returned, so it holds its own copy of the name. The knife, hidden
    // during the cut, is seen again but can be neither pressed nor dragged.
    const Step lay_down = [this, knife] { scene[knife].SetVisible(true).SetInput(false).SetDraggable(false); };
    // The end hides the sealed letter once more, so the final state is complete without the
    // action's help. The open letter then stands where the cutting animation was.
    Tool("knife", {.reveals = "ring_2",
                   .use = {.sound = "level1/sfx/aud_opn_letter",
                           .action = {Hide(Anm("letter"), knife), Show(cutting), Play(cutting, "use_knife")},
                           .end = {Enable(Spr("ring_1_cover")), Delete(cutting), Hide(Anm("letter")),
                                   Show(Anm("open_letter")), lay_down}}});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeHerMajestyDesk(HoFrame& frame) { return std::make_unique<HerMajestyDesk>(frame); }

ModuleRow HerMajestyDeskScene() {
  return HoRoom("ho_hermajestydesk", MakeHerMajestyDesk,
                {.parent = "palacehall", .reward = "inv_royalcrest", .tutorial = 16});
}

}  // namespace casebook::level1

// The agency's garden, inside the headquarters gate. Its finds come group by group: eight gnomes, four runes, five
// shovels. Then the dog is given a bone, and gets up off the knight figurine that it has been lying on.
#include <array>
#include <string>
#include <vector>

#include "game/kit/ho_room.h"
#include "game/kit/ho_scene.h"
#include "game/levels/level3/modules.h"
#include "host/engine.h"
#include "host/texts.h"

namespace casebook::level3 {
namespace {

struct Group {
  int size;
  int in_the_open;  // The first of them; the last one waits for a step.
  const char* name;
};
constexpr std::array GROUPS{Group{8, 7, "str_agencygarden_gnomes"}, Group{4, 3, "str_agencygarden_runes"},
                            Group{5, 5, "str_agencygarden_shovels"}};
constexpr int KNIGHT_STAGE = static_cast<int>(GROUPS.size()) + 1;

constexpr double PAPER_LIFT_TIME = 0.5;
constexpr auto LIFTED_PAPER = "assets/levels/level3/ho_agencygarden/paper_lifted";
constexpr auto OPEN_BOX = "assets/levels/level3/ho_agencygarden/box_open";
constexpr double BONE_LIFTED_DEPTH = 1000;

// The group being searched, from 1, or the knight's stage; and what is left to find of each group.
struct Stages {
  int cur = 1;
  std::vector<int> cur_item{GROUPS[0].size, GROUPS[1].size, GROUPS[2].size};

  template <class A>
  void Fields(A& a) {
    a("cur", cur);
    a("cur_item", cur_item);
  }
};

class AgencyGarden final : public HoScene {
 public:
  using HoScene::HoScene;

 private:
  void Script() override {
    music.stops_all = false;  // The ambient music comes back as the garden is left, and is not cut once it is gone.
    OnEnter({[this] { UpdateItems(); }, [this] { UpdateCounter(); }});
    for (int group = 1; group < KNIGHT_STAGE; ++group) {
      for (int n = 1; n <= GROUPS[group - 1].in_the_open; ++n) Task(Item(group, n), Counted(group));
    }
    Task(Item(1, GROUPS[0].size), Counted(1, {{Spr("box")}, {Obj("clk_box_big")}}, {Delete(Spr("box_peek"))}));
    Task(Item(2, GROUPS[1].size), Counted(2, {{Spr("paper")}, {Obj("clk_paper")}}, {Delete(Spr("paper_peek"))}));
    Task("item_knight", {.lead = {{Obj("use_bone"), Spr("bone")}}});

    Box();
    Paper();
    Dog();
    OwnPanel("obj_int_taskpanel_" + frame().Key(), "int_taskpanel_impl");
  }

  static std::string Item(int group, int n) { return "item_" + std::to_string(group) + "_" + std::to_string(n); }

  TaskRow Counted(int group, HoHints lead = {}, const Steps& then = {}) {
    return {.lead = std::move(lead), .then = Steps{[this, group] { Count(group); }} + then};
  }

  // The gnome in the box shows once its lid is lifted; from then on the box is drawn open, and says so, and until the
  // gnome is taken the garden shows it in the open box once the zoom has closed.
  void Box() {
    const std::string lid = Obj("clk_box_big");
    const std::string opening = Anm("open_box");
    const std::string gnome = Spr(Item(1, GROUPS[0].size));
    Container("box", {.holds = {Item(1, GROUPS[0].size)}});
    OnPress(lid,
            {MarkedStep(Item(1, GROUPS[0].size),
                        {.begin = {Delete(lid)},
                         .sound = "level3/sfx/aud_clk_wood_box_agencygarden",
                         .action = {Play(opening, "open_box"), Say(Part("bbt", "box_open"))},
                         .end = {ToEnd(opening), Uncover(gnome), Res(Spr("box"), OPEN_BOX),
                                 AfterContainer({If(!Found(Item(1, GROUPS[0].size)), {Opaque(Spr("box_peek"))})})}})});
  }

  // The last rune lies under the newspaper, which a press on the opened paper lifts aside, and with it the line
  // about the bump under it; it stays folded back on the lawn, also once the zoom has closed, with the rune beside it
  // until that is taken.
  void Paper() {
    const std::string corner = Obj("clk_paper");
    const std::string lying = Spr("paper_big_1");
    const std::string lifted = Spr("paper_big_2");
    const std::string rune = Spr(Item(2, GROUPS[1].size));
    Container("paper", {.holds = {Item(2, GROUPS[1].size)}});
    OnPress(
        corner,
        {MarkedStep(Item(2, GROUPS[1].size),
                    {.begin = {Delete(corner), Unsay()},
                     .sound = "level3/sfx/aud_clk_news_paper_agencygarden",
                     .action = {CrossFade(lying, lifted, PAPER_LIFT_TIME)},
                     .end = {Delete(lying), Opaque(lifted), Uncover(rune), Res(Spr("paper"), LIFTED_PAPER),
                             AfterContainer({If(!Found(Item(2, GROUPS[1].size)), {Opaque(Spr("paper_peek"))})})}})});
  }

  // The dog lies on the knight. Pressed without the bone it only growls; the bone makes it get up and eat. Before
  // the bone's turn, while the dog is nothing that the player can do anything with, a press on it still gets a word.
  void Dog() {
    const std::string dog = Anm("dog");
    const std::string growling = Anm("dog_hh");
    const std::string feeding = Anm("use_bone");
    const std::string eating = Anm("dog_eat");
    Tool("bone", {.depth = BONE_LIFTED_DEPTH,
                  .reveals = "item_knight",
                  .use = {.begin = {Delete(dog, growling, Spr("bone"), Obj("clk_dog")), Opaque(feeding)},
                          .sound = "level3/sfx/aud_use_bone",
                          .action = {Play(feeding, "use_bone"), Say(Part("bbt", "use_bone_done"))},
                          .end = {Delete(feeding), Restore(eating), Uncover(Spr("item_knight"))}}});
    OnPress(Obj("clk_dog"), {Say(Part("bbt", "clk_dog"))});
    OnPress(Obj("use_bone"),
            {Reaction({.text = "bbt_agencygarden_use_bone",
                       .sound = "level3/sfx/aud_hh_use_bone",
                       .action = {Swap(dog, growling), Play(growling, "dog_hh"), Swap(growling, dog), Rewind(dog)}})});
  }

  void Count(int group) {
    Stages& stages = State<Stages>();
    if (--stages.cur_item.at(group - 1) == 0) {
      stages.cur = group + 1;
      UpdateItems();
    }
    UpdateCounter();
  }

  // Only the group being searched takes the pointer, and what opens onto its hidden one.
  void UpdateItems() {
    const int stage = State<Stages>().cur;
    if (stage == KNIGHT_STAGE) {
      scene[Spr("bone")].SetDraggable(true);
      Offer(Spr("bone"));
      Offer(Obj("use_bone"));
      return;
    }
    for (int n = 1; n <= GROUPS.at(stage - 1).in_the_open; ++n) Offer(Spr(Item(stage, n)));
    // Once its hidden find is made, a container takes the pointer no more: the scene sees to that as it settles.
    for (const std::string& opener : openers_.at(stage - 1)) Offer(opener);
  }

  // What is left of the group being searched; it never shows 0, since the last find moves on to the next group.
  void UpdateCounter() {
    const Stages& stages = State<Stages>();
    const host::Object counter = scene[Part("txt", "taskpanel")];
    counter.SetAlpha(1).SetVisible(true);
    if (stages.cur == KNIGHT_STAGE) {
      counter.SetTextId(Part("txt", "taskpanel_knight"));
      return;
    }
    counter.SetTextId(Part("txt", "taskpanel"), {std::to_string(stages.cur_item.at(stages.cur - 1)),
                                                 cmn.engine.texts.Get(GROUPS.at(stages.cur - 1).name)});
  }

  // What opens onto each group's hidden find.
  const std::array<std::vector<std::string>, GROUPS.size()> openers_{
      {{Spr("box"), Obj("clk_box_big")}, {Spr("paper"), Obj("clk_paper")}, {}}};
};

}  // namespace

std::unique_ptr<HoScene> MakeAgencyGarden(HoFrame& frame) { return std::make_unique<AgencyGarden>(frame); }

// The figurine is the third piece of the knight, in the level's table of pieces.
ModuleRow AgencyGardenScene() {
  return HoRoom("ho_agencygarden", MakeAgencyGarden,
                {.parent = "entrancetoheadquarters", .ambience = "level3/env/aud_agencygarden_env"});
}

}  // namespace casebook::level3

// The villain's diary. Each of its seven pages asks for three loose pictures to be put back; the vessel lies behind
// the last. Every move is an event of its own, so the diary has no other state.
#include <algorithm>
#include <array>
#include <string>

#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"
#include "game/rules/cursors.h"
#include "game/rules/narration.h"

namespace casebook::level1 {
namespace {

struct Cutting {
  const char* name;
  host::Vec2 place;
  std::array<const char*, 2> patches{};  // Shown once it lies in place.
};
using Page = std::array<Cutting, 3>;

constexpr std::array<Page, 7> PAGES{{
    {{{"diary", {-34, 5}, {"finger"}}, {"frowers", {-149.5, -134.5}}, {"hat", {-49, -218}}}},
    {{{"badge", {-94, -5}}, {"flask", {-179, 29}, {"flask"}}, {"latter", {-39, 37}, {"latter"}}}},
    {{{"glasses", {-36, -199}}, {"micro", {-115, 79}, {"hand", "micro"}}, {"question", {3, 99}}}},
    {{{"circle", {-91, 26}}, {"leaves", {-24, -118}, {"rose"}}, {"plug", {-76, -182}, {"flask"}}}},
    {{{"axe", {-102, -215}}, {"hat", {-2, -66}}, {"moon", {-179, -228}}}},
    {{{"kids", {-86, 34}, {"finger2"}}, {"photo", {-75, -153}, {"photo"}}, {"wife", {-141, -3}, {"finger1"}}}},
    {{{"bracelet", {-6, 76}}, {"earrings", {-122, 90}}, {"ring", {-77, -178}}}},
}};

constexpr double LOOSE_DEPTH = 0;
constexpr double PLACED_DEPTH = 1;
constexpr double DRAGGED_DEPTH = 1000;
constexpr host::Vec2 REACH{310, 220};  // From the middle of the book.
constexpr double REVEAL_TIME = 0.3;

std::string KeyOf(int page, const Cutting& cutting) { return "ho" + std::to_string(page) + "_" + cutting.name; }
std::string EventOf(int page, const Cutting& cutting) { return "use_villaindiary_" + KeyOf(page, cutting); }

class VillainDiary final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_vessel"});
    const std::string cover = Anm("open_cover");
    const std::string rattle = Anm("hh");

    Use("diarylockpart", here,
        {.bar = {Icon("inv_villaindiary3")},
         .begin = {Delete(Spr("cover_2_2"))},
         .action = {Swap(rattle, cover), Play(cover, "open_cover")},
         .end = {Opaque(Obj("down"), Obj("open")), MakeLive(1), Delete(cover, rattle)},
         .feedback = {Play(rattle, "hh")}});

    for (int page = 1; page <= std::ssize(PAGES); ++page) ScriptPage(page);

    PickUp("vessel", here, {.then = {Goto("rm_shack")}});
  }

  Step MakeLive(int page) const {
    return Enable(Obj(std::to_string(page) + "_ho"), Obj(std::to_string(page) + "_ho_use"));
  }

  void ScriptPage(int page) {
    const std::string number = std::to_string(page);
    const std::string lock = "diarylockpart_" + number;
    const std::string leaf = Anm("next");
    const Page& cuttings = PAGES[page - 1];
    const bool last = page == std::ssize(PAGES);

    const Step lay_leaf = [this, leaf, number] { scene[leaf].Select(number).SetFrame(0); };
    const Step reveal = CutScene(lock, here,
                                 {.sound = SoundOf("clk_" + lock),
                                  .action = {lay_leaf, Fade(leaf, 0, 1, REVEAL_TIME, host::Curve::EaseInOut)},
                                  .end = {lay_leaf, Opaque(leaf), Transparent(Spr("p" + number + number))}});

    const Condition complete = Done(EventOf(page, cuttings[0]), EventOf(page, cuttings[1]), EventOf(page, cuttings[2]));
    for (const Cutting& cutting : cuttings) {
      Paste(page, cutting, {If(complete, {Enable(Obj("clk_" + lock))})}, {If(complete, {reveal})});
    }

    Click(lock, here,
          {.bar = last ? Steps{Icon("inv_villaindiary4")} : Steps{},
           .sound = SoundOf("clk_diarypage"),
           .action = {Play(leaf, number)},
           .end = {Transparent(leaf), Rewind(leaf), last ? Takeable(Spr("vessel")) : MakeLive(page + 1),
                   Delete(Obj(number))}});
  }

  // The event of one cutting, which is dragged onto its own place. `end` and `then` are as in the other rows.
  void Paste(int page, const Cutting& cutting, const Steps& end, const Steps& then) {
    const std::string event = EventOf(page, cutting);
    const std::string sprite = Spr(KeyOf(page, cutting));
    const std::string target = Obj("use_" + KeyOf(page, cutting));

    Steps lie{[this, sprite, place = cutting.place] {
      scene[sprite].SetPosition(place).SetAngle(0).SetScale(1).SetDepth(PLACED_DEPTH).SetInput(false);
    }};
    for (const char* patch : cutting.patches) {
      if (patch) lie += {Opaque(Spr("ho" + std::to_string(page) + "patch_" + patch))};
    }
    const Steps paste =
        Steps{Sound(SoundOf("use_villaindiary_parts")), Outcome(event, {Delete(target)}, lie + end)} + then;

    scene[sprite]
        .On(host::Event::DragStart, Steps{Sound("aud_take_inventory"), Depth(sprite, DRAGGED_DEPTH)}.Bound(cmn))
        .On(host::Event::Drop,
            [this, sprite, target, paste] { here.Dropped(sprite, target) ? Run(paste) : Miss(scene[sprite]); });

    cmn.cursors.Wants(target);  // Its outline asks for the cutting, as other places of a use do.
    HintEntry hint = here.Hint(HintType::Use);
    hint.inv_obj = sprite;
    hint.use_place = target;
    cmn.hints.Set(event, hint);
  }

  void Miss(const host::Object& sprite) {
    cmn.narration.WrongApply();
    // It stays where it fell, but on the book: under the heads-up display it could never be picked up again.
    const host::Vec2 fell = sprite.PositionIn(here.stem);
    const host::Vec2 kept{std::clamp(fell.x, -REACH.x, REACH.x), std::clamp(fell.y, -REACH.y, REACH.y)};
    sprite.SetPosition(sprite.Position() + kept - fell).SetDepth(LOOSE_DEPTH);
  }
};

}  // namespace

ModuleRow VillainDiaryItem() { return {"inv_villaindiary", MakeModule<VillainDiary>}; }

}  // namespace casebook::level1

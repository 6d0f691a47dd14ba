/*
 * Runs a board on which the player drags big and small lamps between sockets of their own size.
 * The LampSockets record knows which sockets are filled; Update lays the lamp pictures out from
 * it, and UpdateLights shows which lights and lamps burn. A drag goes through Lift, which notes
 * the lamp's socket in lifted_, and then Drop, which seats the lamp, plays the sounds, redraws and
 * asks for the win. Drop does nothing unless Lift came first. A skip leaves the sockets alone and
 * sets skipped_ instead.
 */
#include "game/levels/levelext/mg_behindhangman_ext/lamps_puzzle.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzles/lamp_sockets.h"
#include "game/rules/items.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::levelext {
namespace {

using puzzles::LampSockets;
using Socket = LampSockets::Socket;

constexpr int LIT = 500;  // The burning frame of a light, clamped to its last.
constexpr double LIFTED_DEPTH = 15;
constexpr double REFUSED_DEPTH = 5;
// Y of the field before and after the win: it travels 235 units in SLIDE_TIME.
constexpr double FIELD_UP = 384;
constexpr double FIELD_DOWN = 619;
constexpr double SLIDE_TIME = 0.6;
constexpr int LIGHT_SOUNDS = 3;

const char* SizeName(LampSockets::Size size) { return size == LampSockets::BIG ? "big" : "small"; }

class LampsPuzzle final : public Puzzle {
 public:
  LampsPuzzle(PuzzleFrame& frame, LampsStyle style) : Puzzle(frame), style_(style) {}

  void Bind() override {
    for (const auto size : {LampSockets::BIG, LampSockets::SMALL}) {
      for (int n = 1; n <= LampSockets::Lamps(size); ++n) {
        const std::string lamp = Lamp(size, n);
        // Lamps count from 1, and both handlers keep copies of size and n, which are gone once the
        // loops end.
        scene[lamp].On(host::Event::DragStart, [this, size, n] { Lift(size, n); });
        scene[lamp].On(host::Event::Drop, [this, size, n] { Drop(size, n); });
      }
    }
  }

  // Lamp k of a size stands in the k-th filled socket of that size.
  void Update() override {
    for (const auto size : {LampSockets::BIG, LampSockets::SMALL}) {
      const auto filled = Board().Filled(size);
      for (int n = 1; n <= LampSockets::Lamps(size); ++n) {
        const host::Object lamp = scene[Lamp(size, n)];
        // A lamp picture is not tied to a socket. If the filled list goes from A, B to B, C, lamp
        // 1 moves to B and lamp 2 to C. A lamp beyond the end of the list is hidden.
        if (n <= static_cast<int>(filled.size())) {
          lamp.AttachTo(SocketName(filled[n - 1])).SetPosition({0, 0}).SetDepth(0).SetVisible(true);
        } else {
          lamp.SetVisible(false);
        }
      }
    }
    UpdateLights();
  }

  // A drop that comes after hiding finds no lamp in hand and is ignored.
  void OnHide() override { lifted_.reset(); }

  void Restart() override { Board().Default(); }
  // The lamps keep their places: the skip only plays the win.
  void Solve() override {}
  // A skip does not touch the sockets, so the board's own answer is not enough.
  bool IsSolved() override { return Board().IsSolved() || skipped_; }
  Steps Skipping(const Step& solve) override {
    return {[this] { skipped_ = true; }, solve};
  }

  Steps Finale() override {
    // From here on IsSolved goes by the sockets alone, so an old skip cannot win a restarted
    // board.
    skipped_ = false;
    Steps steps{Sound("aud_win_mg"), Transparent(Anm("wires")), Opaque(Anm("wiresgain"))};
    if (style_.sounds) steps += {Sound("levelext/sfx/aud_win_behindhangman_ext")};
    return steps + Steps{Start(Anm("wiresgain"), "wiresgain"), Start(Anm("gain"), "gain"), NoInput(Obj("field")),
                         Animate(Obj("field"), host::Property::Y,
                                 {{0, host::Curve::Linear, FIELD_UP}, {SLIDE_TIME, host::Curve::Linear, FIELD_DOWN}})};
  }

  Steps SolvedLook() override {
    // Puts the field where Finale's slide ends, without playing the slide.
    return {[this] { Update(); }, NoInput(Obj("field")), Set(Obj("field"), host::Property::Y, FIELD_DOWN),
            Frame(Anm("gain"), LIT), Delete(Anm("wiresgain"), Anm("wires"))};
  }

 private:
  LampSockets& Board() { return State<LampSockets>(); }
  std::string Lamp(LampSockets::Size size, int n) const { return Obj(SizeName(size), n); }
  std::string SocketName(Socket s) const {
    return Obj(SizeName(s.size)) + "_" + std::to_string(s.row) + "_" + std::to_string(s.column);
  }
  void Sfx(const std::string& path) {
    if (style_.sounds) Run({Sound(path)});
  }

  void Lift(LampSockets::Size size, int n) {
    const auto filled = Board().Filled(size);
    // Lamp n needs an entry at n - 1: with two sockets filled, lamp 3 has none.
    if (!IsRunning() || n > static_cast<int>(filled.size())) return;
    const Socket from = filled[n - 1];
    Board().Lift(from);
    lifted_ = from;
    // Above every socket while it is carried, at the spot where it stood.
    scene[Lamp(size, n)].AttachTo(Obj("field")).SetPosition(scene[SocketName(from)].Position()).SetDepth(LIFTED_DEPTH);
    // The lift sounds say "little" where SizeName and the insert sounds say "small", so SizeName
    // cannot build this path.
    Sfx(std::string("levelext/sfx/aud_use_") + (size == LampSockets::BIG ? "big" : "little") +
        "_lamp_mg_behindhangman");
    // Update would seat or hide the lamp in the hand, so just the lights are redrawn.
    UpdateLights();
  }

  // The sockets of the lamp's size are tried in row order; the first free one that it came down on takes it.
  void Drop(LampSockets::Size size, int n) {
    // The exchange below empties lifted_, so a second drop event for the same drag ends here.
    if (!lifted_ || lifted_->size != size) return;
    const Socket from = *std::exchange(lifted_, std::nullopt);
    // A copy, since Board() is a reference and its Drop changes the board in place. It shows the
    // board with the lamp in the hand, and LitSince compares against that, not against the board
    // before the lift.
    const LampSockets released = Board();
    std::vector<Socket> over;
    for (int r = 1; r <= LampSockets::Rows(size); ++r) {
      for (int c = 1; c <= LampSockets::Columns(size); ++c) {
        const Socket s{size, r, c};
        if (Board().CanTake(s) && cmn.items.ApplyObj(Obj(SizeName(size), n) + "_zone", SocketName(s)))
          over.push_back(s);
      }
    }
    // Looked for before Update moves the lamp. A lamp that also touched a socket able to take it
    // gets no cross.
    const std::optional<Socket> refused = over.empty() ? Refusing(size, n, from) : std::nullopt;
    Board().Drop(from, over);
    Sfx(std::string("levelext/sfx/aud_insert_") + (size == LampSockets::BIG ? "big" : "little") +
        "_lamp_mg_behindhangman");
    const LampSockets::Lighting lit = Board().LitSince(released);
    // Each call draws anew, so a drop that lights both sizes may play sounds with different
    // numbers.
    const auto pick = [this] { return std::to_string(cmn.engine.random.Between(1, LIGHT_SOUNDS)); };
    if (lit.big) Sfx("levelext/sfx/aud_insert_big_lamp_mg_behindhangman_" + pick());
    if (lit.small) Sfx("levelext/sfx/aud_insert_small_lamp_mg_behindhangman_" + pick());
    if (lit.big || lit.small) Sfx("levelext/sfx/aud_see_light_lamp_mg_behindhangman_" + pick());
    Update();
    // No message: a red cross flashes on the socket that would not take the lamp, as the lamp goes back.
    if (refused) {
      scene[Anm("refused")].AttachTo(SocketName(*refused)).SetPosition({0, 0}).SetDepth(REFUSED_DEPTH);
      Run({Opaque(Anm("refused")), Play(Anm("refused"), "refused"), Transparent(Anm("refused"))});
    }
    CheckWin();
  }

  // A socket of the lamp's size, other than its own, that the lamp came down on but whose neighbours keep it out.
  std::optional<Socket> Refusing(LampSockets::Size size, int n, Socket from) {
    for (int r = 1; r <= LampSockets::Rows(size); ++r) {
      for (int c = 1; c <= LampSockets::Columns(size); ++c) {
        const Socket s{size, r, c};
        // CanTake is not asked again: Drop calls this with no socket in `over`, so a socket
        // touched here has already failed it.
        if (s != from && cmn.items.ApplyObj(Obj(SizeName(size), n) + "_zone", SocketName(s))) return s;
      }
    }
    return std::nullopt;
  }

  void UpdateLights() {
    for (const auto size : {LampSockets::BIG, LampSockets::SMALL}) {
      // Every lamp is put out first and the loop below just turns lamps on, so a lamp shared by
      // two lights glows if either burns.
      for (int n = 1; n <= LampSockets::Lamps(size); ++n) Burn(size, n, false);
    }
    for (int light = 1; light <= LampSockets::LIGHTS; ++light) {
      const bool burns = Board().Burns(light);
      for (int part = 1; part <= 2; ++part) {
        scene[Anm("light", light) + "_" + std::to_string(part)].Set(host::Property::Frame, burns ? LIT : 0);
      }
      if (!burns) continue;
      for (const Socket s : LampSockets::LIGHT_RULES[light - 1]) {
        const auto filled = Board().Filled(s.size);
        for (int k = 0; k < static_cast<int>(filled.size()); ++k) {
          // The index in the filled list gives the lamp's number as in Update: index 2 is lamp 3.
          // An empty socket of the rule matches nothing.
          if (filled[k] == s) Burn(s.size, k + 1, true);
        }
      }
    }
  }

  void Burn(LampSockets::Size size, int n, bool burning) {
    const std::string glow = Anm(SizeName(size), n);
    // The glow and the unlit picture share a place, so exactly one of them is shown.
    scene[glow].SetVisible(burning).SetActive(burning);
    scene[Anm(std::string(SizeName(size)) + "_light", n)].SetVisible(!burning).Set(host::Property::Frame, 0);
  }

  LampsStyle style_;
  // The socket that the lamp in the hand came from; empty when none is carried.
  std::optional<Socket> lifted_;
  bool skipped_ = false;
};

}  // namespace

std::unique_ptr<Puzzle> MakeLampsPuzzle(PuzzleFrame& frame, LampsStyle style) {
  return std::make_unique<LampsPuzzle>(frame, style);
}

}  // namespace casebook::levelext

/*
 * Zooms a note's big picture out of its small one and back, with one record for each room.
 * `NoteScale` fills the record, and `Open` or `Close` starts a zoom, during which the items are
 * locked. The rest of the work, with the change of the open flag, waits in `on_zoomed_` until the
 * timer or `NoteScaleClose` calls `FinishZoom`.
 */
#include "game/rules/notes.h"

#include <string_view>
#include <utility>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/items.h"
#include "game/rules/narration.h"

namespace casebook {
namespace {

// Gives an open note an input area far larger than its picture, so that a press beside it reaches
// it too.
constexpr host::Rect WHOLE_SCREEN{-1000, -1000, 2000, 2000};

struct NoteSounds {
  const char* open;
  const char* close;
};

constexpr NoteSounds PAPER{"aud_clk_paper", "aud_clk_paper2"};
constexpr NoteSounds SLIDE{"level1/sfx/aud_ho_slide", "level1/sfx/aud_ho_slide"};
constexpr NoteSounds SLIDE_THEN_PAPER{SLIDE.open, PAPER.close};
constexpr NoteSounds PHOTO{"level1/sfx/aud_clk_photo", "level1/sfx/aud_clk_photo"};

// The sounds go by the small picture's full name; one that is not listed here sounds like paper.
constexpr std::pair<std::string_view, NoteSounds> NOT_OF_PAPER[] = {
    {"spr_royalstash_chain", SLIDE},
    {"spr_royalstash_braslet", SLIDE},
    {"spr_royalstash_animal", SLIDE},
    {"spr_royalstash_amulet", SLIDE},
    {"spr_blackislandmysteries_kitty", SLIDE},
    {"spr_villainstash_bag", SLIDE},
    {"spr_villainstash_chain", SLIDE},
    {"spr_hermajestydesk_stonehenge", SLIDE},
    {"spr_hermajestydesk_heads", SLIDE},
    {"spr_collectorchildrenstuff_back", SLIDE_THEN_PAPER},
    {"spr_collectorchildrenstuff_clew", SLIDE_THEN_PAPER},
    {"spr_collectorchildrenstuff_slingshot", SLIDE_THEN_PAPER},
    {"spr_stand_foto", PHOTO},
    {"spr_chestofdrawers_photo_min", PHOTO}};

NoteSounds SoundsOf(const std::string& small) {
  for (const auto& [picture, sounds] : NOT_OF_PAPER) {
    if (picture == small) return sounds;
  }
  return PAPER;
}

}  // namespace

void Notes::NoteScale(const std::string& small, const std::string& big, host::Callback on_close,
                      const std::string& line) {
  Note& note = notes_[cmn.room.GetCurrentRoom()];
  // The arguments are ignored then: the note that closes is the one in the record, with its own
  // `on_close`.
  if (note.open) return Close(note);
  note.small = small;
  note.big = big.empty() ? "spr_" + GetObjectName(small) + "_big" : big;
  note.on_close = std::move(on_close);
  note.line = line.empty() ? "bbt_" + GetObjectName(small) : line;
  Open(note);
}

void Notes::NoteScaleCloseFunc() {
  if (IsOpen()) Close(notes_[cmn.room.GetCurrentRoom()]);
}

void Notes::NoteScaleClose(const std::vector<std::string>& smalls, const std::vector<std::string>& bigs) {
  FinishZoom();  // Or a note that is still opening would end up open and unseen, and refuse every drop in its room.
  for (std::size_t i = 0; i < smalls.size(); ++i) {
    scene[smalls[i]].StopAnimation(host::Property::Alpha).SetAlpha(1).SetInput(true);
    // `bigs` may be shorter than `smalls`: the small pictures past its end fall back to the "_big"
    // name.
    scene[i < bigs.size() ? bigs[i] : smalls[i] + "_big"].SetAlpha(0).SetInput(false);
  }
  Note& note = notes_[cmn.room.GetCurrentRoom()];
  note.open = false;
  // Taken out of the record before it runs, so it cannot run a second time, even if it closes
  // notes itself.
  if (const auto on_close = std::exchange(note.on_close, {})) on_close();
}

bool Notes::IsOpen() const {
  const auto note = notes_.find(cmn.room.GetCurrentRoom());
  return note != notes_.end() && note->second.open;
}

void Notes::Open(Note& note) {
  cmn.audio.PlaySfx(SoundsOf(note.small).open);
  const host::Object big = scene[note.big];
  // Converted to the big picture's parent, so that the zoom starts right over the small one even
  // if the two have different parents.
  note.start = scene[note.small].PositionIn(big.Parent());
  // Read before the picture is moved to the start. This relies on each zoom leaving it at its
  // resting place.
  note.rest = big.Position();
  big.SetAlpha(1).SetActive(true).SetInput(true).SetInputRect(WHOLE_SCREEN).SetPosition(note.start).SetScale(0);
  Zoom(note, true);
  // Most of the things that a hidden-object scene opens have no line.
  if (cmn.narration.HasLine(note.line)) cmn.narration.ShowBbt(note.line);
}

void Notes::Close(Note& note) {
  cmn.audio.PlaySfx(SoundsOf(note.small).close);
  Zoom(note, false);
  // The note's own line reads it out, and goes with it.
  if (cmn.narration.HasLine(note.line)) cmn.interface.BBTHide();
  if (const auto on_close = std::exchange(note.on_close, {})) on_close();
}

void Notes::Zoom(Note& note, bool in) {
  cmn.items.Lock(true);
  Fade(scene[note.small], in ? 0 : 1, ZOOM_TIME);
  // The shadow is optional, and fades along with the small picture.
  if (const host::Object shadow = scene[note.small + "_shadow"]; shadow.Exists()) Fade(shadow, in ? 0 : 1, ZOOM_TIME);
  const host::Object big = scene[note.big];
  const double scale = in ? 1 : 0;
  big.AnimateTo(host::Pair::Position, in ? note.rest : note.start, ZOOM_TIME, host::Curve::EaseInOut)
      .AnimateTo(host::Pair::Scale, {scale, scale}, ZOOM_TIME, host::Curve::EaseInOut);

  // Keeping a reference to the note is sound, because an unordered_map's elements stay where they
  // are when others are added.
  on_zoomed_ = [this, &note, big, in] {
    cmn.items.Lock(false);
    note.open = in;
    // Back to the resting place after closing as well, though that zoom ends over the small
    // picture: the next `Open` reads the place from here.
    big.StopAnimation(host::Pair::Position).SetPosition(note.rest).SetInput(in);
    if (!in) big.SetAlpha(0).SetActive(false);
  };
  // The note may be frozen or deleted meanwhile, so the lock does not wait for its own animation.
  scene.Create(host::Kind::Timer, "tmr_note_zoom", TIMER_HOLDER).StartTimer(ZOOM_TIME, [this] { FinishZoom(); });
}

void Notes::FinishZoom() {
  // Emptied before the call, so an ending runs once. If `NoteScaleClose` has run it early, the
  // timer finds nothing to do.
  if (const auto on_zoomed = std::exchange(on_zoomed_, {})) on_zoomed();
}

}  // namespace casebook

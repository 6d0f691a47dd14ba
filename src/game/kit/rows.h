// The shapes that the story is made of. One row gives an event its press binding, its hint entry, its live steps and
// its replay handlers, so that playing and loading cannot drift apart.
//
// In every row `bar`, `begin`, `scene` and `end` are replayed at each load, so they set a state and never animate.
// `bar` runs wherever the player is, the others when the player is there. `first`, `action` and `then` happen only in
// play. A name that is left out follows the pattern; <view> is the view's stem. A sound of "" is silence.
#pragma once

#include <optional>
#include <vector>

#include "game/kit/puzzle.h"
#include "game/kit/steps.h"

namespace casebook {

// "get_<name>". Its sparkle is deleted without being told, and a hidden object is shown as it flies.
struct PickUpRow {
  NameView object;     // "spr_<view>_<name>"
  NameView item;       // "inv_<name>", or the item of which the level's table makes it a piece
  NameView picture;    // What it turns into on its way to the bar: the item's own.
  NameView from;       // Where it flies from: the object.
  bool opens = false;  // An item that opens a view of its own, under another name than its key: a click opens it.
  Steps first;         // Before anything is marked.
  Steps bar;
  Steps scene;
  Steps then;
};

// Another item on a use's place, and the answer to it: its sound and action under the input lock, then its text and
// whatever else. Of several answers to one item, the first whose `when` holds is given.
struct WrongItem {
  NameView item;
  NameView sound;
  Steps action;
  NameView text;
  Steps answer;
  Condition when;
};

// "use_<name>", offered to the items' drop bindings as "<module>.use_<name>".
struct UseRow {
  NameView item;          // "inv_<name>"
  NameView place;         // "obj_<view>_use_<name>"; deleted as the use begins.
  NameView also_place;    // A second place that takes the drop, deleted with the first. The hint shows the first.
  Condition place_spent;  // Whether the place goes as the use begins; not while another use of it is to come.
  Condition guard;
  Steps refused;        // The answer to the item on its place while the guard fails; without one, the drop is refused.
  NameView refused_at;  // Where the refusal is heard too, for a place that stays hidden while the guard fails.
  std::vector<WrongItem> wrong;
  Condition spent;  // When the item leaves the bar.
  Steps bar;
  Steps begin;
  std::optional<NameView> sound;  // "<chapter>/sfx/aud_use_<name>"
  Steps action;                   // Under the input lock.
  Steps end;
  Steps then;

  // What a press on the place does, if anything: its text, then its sound and these steps under the input lock.
  Steps feedback;
  NameView feedback_text;   // "bbt_" and the place's name without its prefix
  NameView feedback_ready;  // The text instead, once the guard holds: what is still wanting has changed.
  NameView feedback_sound;  // "<chapter>/sfx/aud_hh_use_<name>"
  NameView feedback_area;   // A second area that gives the same feedback.
};

// Uses in any order, of which the last one completes something: its finale follows the last use's action under the
// same lock, before that use is marked. Two uses in either order are a set of two.
struct SetUse {
  NameView name;
  UseRow row;
};
struct UseSetRow {
  std::vector<SetUse> uses;
  NameView place;  // One place that all of them share, if they do: the last use to begin deletes it.
  NameView sound;  // The finale's own, if it has one.
  Steps finale;
  Steps end;  // Replayed once every use is done, in the row of each.
  Steps then;
};

// "clk_<name>".
struct ClickRow {
  NameView area;  // "obj_<view>_clk_<name>"
  bool hinted = true;
  bool keeps_area = false;  // Or it is deleted as the action begins.
  Steps bar;
  Steps begin;
  std::optional<NameView> sound;  // "<chapter>/sfx/aud_clk_<name>"
  Steps action;                   // Under the input lock.
  Steps end;
  Steps then;
};

// "see_<name>", played in the scene.
struct CutSceneRow {
  NameView area;       // Starts it, and is deleted at its end. Without one, only code starts it.
  bool hinted = true;  // When it has an area.
  Steps begin;
  std::optional<NameView> sound;  // "<chapter>/sfx/aud_see_<name>"
  Steps action;                   // Under the input lock.
  Steps bar;
  Steps end;
  Steps then;
};

// "see_<name>", played as a video that the player can skip.
struct FilmRow {
  NameView video;
  NameView area;                  // Starts it, and is deleted at its end. Without one, only code starts it.
  bool hinted = true;             // When it has an area.
  std::optional<NameView> voice;  // "<chapter>/voc/aud_see_<name>_voc"
  std::optional<NameView> sound;  // "<chapter>/sfx/aud_see_<name>"
  bool skip_silences = true;
  bool skip_cuts_voice = false;  // The voice stops at once at a skip, rather than fading as the sound does.
  // The key task that it gives: the player's as soon as it is seen, and announced once `then` is over.
  NameView task;
  Steps bar;
  Steps end;
  Steps then;
};

// "win_<key>", a puzzle that lies in a view. `bar` and `end` run only once it is won.
struct PuzzleRow {
  NameView hint;  // What the hint button shows of it.
  PuzzleStyle style;
  Steps bar;
  Steps end;
  Steps then;
};

}  // namespace casebook

/*
 * Shows a paged guide in a viewer with a contents sheet, a page sheet and an empty sheet, of which
 * one is in view at a time. Show() resets the sheets, reads the book if there is none yet and
 * calls TurnTo(), where the buttons and chapter titles lead too. TurnTo() fades out the sheet
 * named by sheet_, then ShowSheet() fills the next one and fades it in. Turning reads book_, so
 * Show() has to come before it. Hide() fades the viewer out and leaves the clearing up to
 * Hidden().
 */
#include "game/interface/int_strategy_guide.h"

#include <algorithm>
#include <utility>

#include "game/framework/log.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/hover_glow.h"
#include "game/rules/videos.h"
#include "host/guide.h"

namespace casebook {
namespace {

const std::string DOCUMENT = "assets/interface/guide/guide";
const std::string PICTURE_FOLDER = "assets/interface/guide/screens/";

const std::string VIEWER = "int_strategy_guide_impl";
const std::string CONTENTS_SHEET = "obj_int_strategy_guide_toc";
const std::string PAGE_SHEET = "obj_int_strategy_guide_page";
const std::string EMPTY_SHEET = "obj_int_strategy_guide_empty";
const std::string IMAGE_WINDOW = "wnd_int_strategy_guide_image";

const std::string TURN_SOUND = "aud_menu_click";
const std::string TAKE_SOUND = "aud_take_inventory";

constexpr double FADE_TIME = 0.6;
constexpr double PAGE_CHANGE_ANIM_TIME = 0.2;

// Up to three pictures stand in one column beside a wide text, more in two columns beside a narrow one.
constexpr int PICTURE_SLOTS = 6;
constexpr int PICTURE_ROWS = 3;
constexpr double ROW_Y[PICTURE_ROWS] = {-190, -60, 70};
constexpr double LEFT_COLUMN_X = 20;
constexpr double RIGHT_COLUMN_X = 220;
constexpr double WIDE_TEXT = 650;
constexpr double NARROW_TEXT = 450;

// Beyond three pictures, even indexes go left and odd ones right, two to a row, and a last one
// without a neighbour stands on the right. Of five, index 3 gets x 220 and row 1 (y -60); index 4
// has no right neighbour, as 5 < 5 is false, and gets x 220 and row 2 (y 70).
host::Vec2 PicturePoint(int index, int count) {
  if (count <= PICTURE_ROWS) return {RIGHT_COLUMN_X, ROW_Y[index]};
  const bool has_right_neighbour = index % 2 == 0 && index + 1 < count;
  return {has_right_neighbour ? LEFT_COLUMN_X : RIGHT_COLUMN_X, ROW_Y[index / 2]};
}

std::string Button(const std::string& name) { return "btn_int_strategy_guide_button_" + name; }
std::string Thumbnail(const std::string& prefix, int slot) {
  return prefix + "_int_strategy_guide_page_image_" + std::to_string(slot);
}

}  // namespace

void StrategyGuide::Init(double depth) {
  Root().SetDepth(depth);
  Bind(Button("close"), TAKE_SOUND, [this] { Hide(); });
  Bind(Button("next"), TURN_SOUND, [this] { TurnTo(book_->Next(page_)); });
  Bind(Button("prev"), TURN_SOUND, [this] { TurnTo(book_->Previous(page_)); });
  scene[Button("toc")].OnPress([this] { TurnTo(GuideBook::CONTENTS_PAGE); });
  for (const char* name : {"close", "next", "prev", "toc"}) BindGlow(cmn, Button(name), {}, EASED_GLOW);
  // The Enter handler is fetched as this lambda is built, after BindGlow() and before On()
  // installs the new one, so the new handler can run the old one first and then whiten the
  // caption.
  scene[Button("toc")].On(host::Event::Enter, [this, glow = scene[Button("toc")].Handler(host::Event::Enter)] {
    glow();
    scene["txt_int_strategy_guide_button_toc"].SetColor({1, 1, 1});
  });

  // Slots count from 1, as the scene's object names do, while the pictures of a page count from 0.
  for (int slot = 1; slot <= PICTURE_SLOTS; ++slot) {
    Bind(Thumbnail("obj", slot), TAKE_SOUND, [this, slot] { ImageShow(slot); });
    BindGlow(cmn, Thumbnail("obj", slot), Thumbnail("grd", slot) + "_focus", EASED_GLOW);
  }
  Bind(IMAGE_WINDOW, TAKE_SOUND, [this] { ImageHide(); });
}

void StrategyGuide::Bind(const std::string& control, const std::string& sound, host::Callback action) {
  scene[control].OnPress([this, sound, action = std::move(action)] {
    cmn.audio.PlaySfx(sound);
    action();
  });
}

void StrategyGuide::Show(int page) {
  open_ = true;
  // An earlier showing may have left a sheet lit or in the middle of a fade. With all of them dark
  // and sheet_ empty, TurnTo() brings up the first page at once instead of fading out an old
  // sheet.
  for (const std::string& sheet : {CONTENTS_SHEET, PAGE_SHEET, EMPTY_SHEET}) {
    scene[sheet].StopAnimation(host::Property::Alpha).SetAlpha(0).SetEnabled(false);
  }
  sheet_.clear();
  Root().AttachTo(ORIGIN_HUB).SetEnabled(true);
  if (!book_) book_ = ReadBook();
  TurnTo(page);
  const host::Object viewer = scene[VIEWER];
  // The viewer takes input only when it has fully appeared.
  Fade(viewer.SetAlpha(0), 1, FADE_TIME, [viewer] { viewer.SetInput(true); });
}

void StrategyGuide::Hide() {
  // isActive() turns false here, at the start of the fade, and a second call before the next
  // Show() does nothing.
  if (!std::exchange(open_, false)) return;
  Fade(scene[VIEWER].SetInput(false).SetAlpha(1), 0, FADE_TIME, [this] { Hidden(); });
}

void StrategyGuide::Hidden() {
  Root().SetEnabled(false).Detach();
  if (cmn.port.inDevices()) {
    scene.ReleaseGraphics(Root().Name());
    scene.ReleaseUnusedResources();
  }
  cmn.videos.PlayDialogTimer();
}

// Without a document the viewer shows a blank contents page.
GuideBook StrategyGuide::ReadBook() const {
  // The document for the player's language is tried first, and the one without a suffix stands in
  // when it can't be had.
  auto document = host::ReadGuide(cmn.engine.assets, DOCUMENT + "_" + cmn.port.ios_lang() + ".xml");
  if (!document) document = host::ReadGuide(cmn.engine.assets, DOCUMENT + ".xml");
  return {document.value_or(host::Guide{}), PICTURE_FOLDER};
}

void StrategyGuide::TurnTo(int page) {
  page_ = page;
  if (page < GuideBook::CONTENTS_PAGE || page > book_->PageCount()) return;
  if (sheet_.empty()) {
    ShowSheet(page);
    return;
  }
  const host::Object old_sheet = scene[sheet_];
  // The old sheet is held by value because ShowSheet() changes sheet_. Between two ordinary pages
  // the old and the new sheet are the same object, so it must be disabled before ShowSheet() and
  // not after, or the new page would vanish.
  const auto show_next = [this, old_sheet, page] {
    old_sheet.SetEnabled(false);
    ShowSheet(page);
  };
  Fade(old_sheet.SetInput(false), 0, PAGE_CHANGE_ANIM_TIME, show_next, host::Curve::EaseIn);
}

void StrategyGuide::ShowSheet(int page) {
  cmn.ox_global.strategy_guide_page = page;
  std::string title;
  // The contents count as the first page.
  std::string count = std::to_string(page + 1) + "/" + std::to_string(book_->PageCount() + 1);
  if (page == GuideBook::CONTENTS_PAGE) {
    sheet_ = CONTENTS_SHEET;
    title = book_->contents_title;
    count.clear();
    FillContents();
  } else if (page == GuideBook::EMPTY_PAGE) {
    sheet_ = EMPTY_SHEET;
  } else {
    sheet_ = PAGE_SHEET;
    // Page numbers start at 1 after the contents, so page 1 is pages[0] and its count reads "2/"
    // followed by the number of pages plus one.
    title = book_->pages[page - 1].title;
    FillPage(book_->pages[page - 1]);
  }
  scene["txt_int_strategy_guide_title"].SetText(title);
  scene["txt_int_strategy_guide_count"].SetText(count);

  // Input waits for the end of the fade, so a press can't turn the page again while the sheet is
  // still coming in.
  const host::Object sheet = scene[sheet_].SetActive(true).SetVisible(true);
  Fade(
      sheet, 1, PAGE_CHANGE_ANIM_TIME, [sheet] { sheet.SetInput(true); }, host::Curve::EaseOut);
}

void StrategyGuide::FillContents() {
  int number = 0;
  for (const GuideBook::Entry& entry : book_->contents) {
    const std::string stem = "int_strategy_guide_toc_chapter_" + std::to_string(++number);
    const host::Object slot = scene["obj_" + stem];
    // A chapter without a shown place is skipped, but its number is used up, so the chapters after
    // it keep their own places.
    if (!slot.Exists() || !slot.Visible()) {
      cmn.log.Debug("the strategy guide has no shown place " + slot.Name() + " for the chapter \"" + entry.title +
                    "\"");
      continue;
    }
    const host::Vec2 size = scene["txt_" + stem].SetText(entry.title).DrawnSize();
    // The press area is the size of the title as drawn, which is why the text must be set before
    // it is measured.
    slot.SetInputRect(host::Rect::Centred(size)).OnPress([this, page = entry.page] { TurnTo(page); });
    BindGlow(cmn, slot.Name(), {}, EASED_GLOW);
  }
}

void StrategyGuide::FillPage(const GuideBook::Page& page) {
  const int count = std::min(static_cast<int>(page.pictures.size()), PICTURE_SLOTS);
  scene["txt_int_strategy_guide_page"].SetWrapWidth(count <= PICTURE_ROWS ? WIDE_TEXT : NARROW_TEXT).SetText(page.text);
  for (int index = 0; index < PICTURE_SLOTS; ++index) {
    // The slots serve page after page, so those past the count are switched off, or the previous
    // page's pictures would stay. Pictures past the sixth are left out.
    const host::Object slot = scene[Thumbnail("obj", index + 1)].SetEnabled(index < count);
    if (index >= count) continue;
    slot.SetPosition(PicturePoint(index, count));
    scene[Thumbnail("spr", index + 1)].SetRes(page.pictures[index]);
  }
}

void StrategyGuide::ImageShow(int slot) {
  // The enlarged picture takes the resource the thumbnail has now, so it needs no look into the
  // book.
  const host::Object thumbnail = scene[Thumbnail("spr", slot)];
  const auto fill = [&] { scene["spr_int_strategy_guide_image"].SetRes(thumbnail.Res()); };
  cmn.interface.WindowShow(IMAGE_WINDOW, fill, thumbnail.StagePosition());
}

void StrategyGuide::ImageHide() { cmn.interface.WindowHide(IMAGE_WINDOW); }

}  // namespace casebook

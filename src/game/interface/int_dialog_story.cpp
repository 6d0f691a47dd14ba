/*
 * Changes the text and the picture separately: a Show fades the new text in, but opens a picture
 * only when it is not the current one. The input area and the continue label run the same click
 * callback, and a skip runs the other. Both callbacks last until Hide has closed the picture or a
 * new picture brings its own.
 */
#include "game/interface/int_dialog_story.h"

#include <utility>

#include "game/hud/fades.h"

namespace casebook {
namespace {

constexpr double LABEL_X = 465;
constexpr double TEXT_FADE_TIME = 0.15;

// By value: the callback may show another picture, and so replace itself.
void Run(host::Callback callback) {
  if (callback) callback();
}

}  // namespace

StoryDialog::StoryDialog(Hub& hub) : SkippableDialog(hub, "int_dialog_story", LABEL_X) {}

void StoryDialog::Init(double depth) {
  SkippableDialog::Init(depth);
  for (const char* part : {"input", "continue"}) Part("obj", part).OnPress([this] { ContinueClick(); });
}

void StoryDialog::Show(const std::string& text_id, const std::string& picture, host::Callback on_click,
                       host::Callback on_skip, double skip_delay) {
  ChangeText(text_id);
  // A call for the same picture ends here, so the callbacks and skip delay it brings are dropped
  // and the earlier ones stay.
  if (picture == Current()) return;
  on_click_ = std::move(on_click);
  on_skip_ = std::move(on_skip);
  Part("obj", "continue").SetInput(false);
  FitLabel("continue");
  OpenWithSkipDelay(picture, skip_delay, [this] { Part("obj", "continue").SetInput(true); });
}

void StoryDialog::Hide() {
  if (Current().empty()) return;
  Part("obj", "skip").SetInput(false);
  Part("obj", "continue").SetInput(false);
  Close([this] { on_click_ = on_skip_ = nullptr; });
}

void StoryDialog::ContinueClick() { Run(on_click_); }

void StoryDialog::Skip() { Run(on_skip_); }

void StoryDialog::WideScreenUpdate() {
  SkippableDialog::WideScreenUpdate();
  PlaceLabel("continue", LABEL_X);
}

void StoryDialog::ChangeText(const std::string& text_id) {
  const host::Object text = Part("txt");
  // Captured by value, as the fade ends after this call and the caller's string may be gone by
  // then.
  const auto fade_in = [text, text_id] {
    FadeByDistance(text.SetTextId(text_id), 1, TEXT_FADE_TIME, {}, host::Curve::EaseOut);
  };
  FadeByDistance(text, 0, TEXT_FADE_TIME, fade_in, host::Curve::EaseIn);
}

}  // namespace casebook

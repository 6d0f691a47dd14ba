/*
 * Keeps the list of things to find, draws its first twelve lines and sends the win event when the
 * list is complete. TakeList() and DropList() open and close the list around the slides, and input
 * comes on only when the panel has arrived. CompleteTask() lowers the count at once, but
 * FinishCompletion() redraws the line and checks for the win only after the find's effect. lines_
 * stays filled after a hide because such an effect may still end then. Init() settles
 * header_layout_, on which the slides, colours and effects depend.
 */
#include "game/interface/int_taskpanel.h"

#include <algorithm>
#include <utility>

#include "game/framework/messages.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/hud/panel_messages.h"
#include "game/interface/find_effects.h"
#include "game/interface/int_taskheader.h"
#include "game/rules/audio.h"
#include "host/texts.h"

namespace casebook {
namespace {

using host::Curve;
using host::Property;

struct Layout {
  host::Color normal;
  host::Color marked;
  host::Color complete;
  double slide_time;
  double show_pos_y;
  double hide_pos_y;
};

constexpr Layout NORMAL_LAYOUT{{1, 1, 1}, {0.7804, 0.60392, 0.42352}, {0.02745, 0.09019, 0.10588}, 0.5, 720, 838};
constexpr Layout HEADER_LAYOUT{
    {1, 0.89411, 0.78}, {1, 0.705882, 0.368627}, {0.552941, 0.454902, 0.443137}, 0.6, 714, 888};

constexpr const Layout& LayoutOf(bool header_layout) { return header_layout ? HEADER_LAYOUT : NORMAL_LAYOUT; }

constexpr int LINES_ON_SCREEN = 12;
constexpr double LONG_TEXT_FONT_SIZE = 16;
constexpr double OFFSET_TO_HEADER = -15;
constexpr double FLASH_PEAK_TIME = 0.7;
constexpr double FLASH_TIME = 1;

constexpr auto BODY = "int_taskpanel_impl";
constexpr auto CONTENT = "obj_int_taskpanel_impl_root";
constexpr auto STANDARD_LINES = "obj_int_taskpanel";
constexpr auto COLLECTED = "obj_int_taskpanel_collect";

std::string LinePart(const std::string& prefix, int line) {
  return prefix + "_int_taskpanel_task_" + std::to_string(line);
}

}  // namespace

void TaskPanel::Init(double depth) {
  header_layout_ = cmn.interface.HasWidget(InterfaceWidget::TaskHeader);
  if (header_layout_) {
    LoadImplementation("int_taskheader_taskpanel_impl");
    // Hung on the top layer, it does not follow the body's slides, so HideForTaskHeader() moves it
    // by an animation of its own.
    scene[COLLECTED].AttachTo(TOP_LAYER);
  } else if (cmn.port.HasLongTexts()) {
    for (int line = 1; line <= LINES_ON_SCREEN; ++line) scene[LinePart("txt", line)].SetFontSize(LONG_TEXT_FONT_SIZE);
  }
  Hang(depth);
  // TaskHeader sends one of these two messages when the tab in front changes, so the steps up and
  // down cancel out.
  Subscribe<Command_TaskPanel_IncreaseZ>([this] { Root().SetDepth(Root().Depth() + 1); });
  Subscribe<Command_TaskPanel_DecreaseZ>([this] { Root().SetDepth(Root().Depth() - 1); });
  ListenForCheatWin();
}

void TaskPanel::Show(HoTasks tasks) {
  TakeList(std::move(tasks));
  const Layout& layout = LayoutOf(header_layout_);
  // Without a header the slide starts from the hidden place, 838, and ends at 720. With one it
  // starts from wherever the body is.
  if (!header_layout_) scene[BODY].SetY(layout.hide_pos_y);
  scene[BODY].AnimateTo(Property::Y, layout.show_pos_y, layout.slide_time, Curve::EaseOut,
                        [this] { scene[CONTENT].SetInput(true); });
}

void TaskPanel::Hide() {
  if (!DropList()) return;
  const Layout& layout = LayoutOf(header_layout_);
  if (!header_layout_) scene[BODY].SetY(layout.show_pos_y);
  scene[BODY].AnimateTo(Property::Y, layout.hide_pos_y, layout.slide_time, Curve::EaseIn,
                        [this] { scene[CONTENT].SetEnabled(false); });
}

void TaskPanel::ShowForTaskHeader(HoTasks tasks) {
  if (!header_layout_) return Show(std::move(tasks));
  TakeList(std::move(tasks));
  // Undoes the shift of an earlier hide, which may still be running.
  scene[COLLECTED].StopAnimation(Property::Y).SetY(0);
  TaskHeader::Rise(scene[BODY], OFFSET_TO_HEADER, [this] { scene[CONTENT].SetInput(true); });
}

void TaskPanel::HideForTaskHeader() {
  if (!header_layout_) return Hide();
  if (!DropList()) return;
  TaskHeader::Sink(scene[BODY], OFFSET_TO_HEADER, [this] { scene[CONTENT].SetEnabled(false); });
  // The distance is 854 - 676 = 178, covered in the same 0.6 s in which Sink() takes the body to
  // the bottom, so the two go down together.
  scene[COLLECTED].SetY(0).AnimateTo(Property::Y, TaskHeader::MOVE_ANIM_POS_Y_BOT - TaskHeader::MOVE_ANIM_POS_Y_TOP,
                                     TaskHeader::MOVE_ANIM_TIME_BEG, Curve::EaseIn);
}

void TaskPanel::Switch() {
  if (auto* header = cmn.interface.Find<TaskHeader>()) header->MouseDown(TaskHeader::Tab::TaskPanel);
}

void TaskPanel::CompleteTask(const std::string& place, const std::string& id, const std::string& object,
                             FindEffect effect) {
  const auto line = LineOf(id);
  // A find is ignored once the list is dropped or when no line has its id.
  if (!holds_list_ || !line) return;
  if (!object.empty()) {
    scene[object].SetInput(false);
    // While the level loads, the object is removed at once. The Exists() test below then fails and
    // the task finishes without an effect.
    if (cmn.engine.IsLevelLoading()) scene[object].Delete();
  }
  // Lines that share an id count down together, and a count stops at 0.
  for (Line& each : lines_) {
    if (each.task.name == id && each.task.count > 0) --each.task.count;
  }
  Switch();

  // Copies of place and id are kept, since this may run long after the call, when the effect ends.
  const auto finish = [this, place, id] { FinishCompletion(place, id); };
  if (!scene[object].Exists()) return finish();
  if (header_layout_) {
    // A task past the twelfth has no line to fly to, so its object flies to the block of standard
    // lines. The count handed over is the one after this find.
    const std::string target = *line <= LINES_ON_SCREEN ? LinePart("obj", *line) : STANDARD_LINES;
    return FlyFindToLine(cmn, object, target, lines_[*line - 1].task.count, finish);
  }
  if (effect.no_animation) return finish();

  if (!effect.no_sound) cmn.audio.PlaySfx("aud_clk_ho_sfx2");
  DissolveFind(cmn, object, finish);
  // Only the twelve drawn lines have a picture to flash.
  if (*line > LINES_ON_SCREEN) return;
  scene[LinePart("spr", *line)].Animate(
      Property::Alpha, {{0, Curve::EaseOut, 0}, {FLASH_PEAK_TIME, Curve::EaseOut, 1}, {FLASH_TIME, Curve::EaseOut, 0}});
}

void TaskPanel::FinishCompletion(const std::string& place, const std::string& id) {
  const auto line = LineOf(id);
  if (!line) return;  // Another scene's list has come meanwhile.
  DrawLine(*line);
  // An effect that ends after a hide still redraws its line but can't report a win.
  if (!holds_list_) return;
  for (Line& each : lines_) {
    // Set here and not in CompleteTask(), so the win waits for the effect: when the last task's
    // count is 0 but its object is still flying, completed is false and no event goes out.
    if (each.task.name == id && each.task.count == 0) each.completed = true;
  }
  if (std::ranges::all_of(lines_, &Line::completed)) cmn.engine.bus.Send(Event_DialogHo_Show{place});
}

void TaskPanel::SetTaskMark(const std::string& id, bool marked) {
  const auto line = LineOf(id);
  if (!line) return;
  // Kept for lines that are not recoloured now too, since DrawLine() reads it later.
  lines_[*line - 1].task.marked = marked;
  // The header's layout shows a new mark only when the line is next drawn.
  if (*line > LINES_ON_SCREEN || (marked && header_layout_)) return;
  const Layout& layout = LayoutOf(header_layout_);
  scene[LinePart("txt", *line)].SetColor(marked ? layout.marked : layout.normal);
}

void TaskPanel::HideTextPanel(const std::string& ho_name) {
  scene[STANDARD_LINES].SetVisible(false);
  scene["obj_" + ho_name + "_taskpanel"].AttachTo(CONTENT);
}

void TaskPanel::ShowTextPanel(const std::string& ho_name) {
  scene[STANDARD_LINES].SetVisible(true);
  scene["obj_" + ho_name + "_taskpanel"].Detach();
}

void TaskPanel::TakeList(HoTasks tasks) {
  lines_.clear();
  for (HoTask& task : tasks) {
    // Read before the task is moved into the list. A task that comes with a count of 0 is complete
    // from the start and does not hold up the win.
    const bool completed = task.count == 0;
    lines_.push_back({std::move(task), completed});
  }
  holds_list_ = true;
  already_hide_ = false;
  scene[CONTENT].SetActive(true).SetVisible(true);
  // Goes through all twelve lines even for a shorter list, to blank what the previous list left
  // there.
  for (int line = 1; line <= LINES_ON_SCREEN; ++line) DrawLine(line);
}

// False when it has been hidden since the last showing.
bool TaskPanel::DropList() {
  // Taking a new list clears the flag, so of several hides in a row only the first goes through.
  if (std::exchange(already_hide_, true)) return false;
  holds_list_ = false;
  scene[CONTENT].SetInput(false);
  return true;
}

// Of two lines with one id, the later.
std::optional<int> TaskPanel::LineOf(const std::string& id) const {
  // Searches from the end and returns a number from 1: with the ids a, b, a, a search for a gives
  // 3. Callers subtract 1 to index lines_.
  for (int line = static_cast<int>(lines_.size()); line > 0; --line) {
    if (lines_[line - 1].task.name == id) return line;
  }
  return std::nullopt;
}

std::vector<std::string> TaskPanel::TaskIds() const {
  std::vector<std::string> ids;
  for (const Line& line : lines_) ids.push_back(line.task.name);
  return ids;
}

void TaskPanel::DrawLine(int line) const {
  if (line > LINES_ON_SCREEN) return;
  const host::Object text = scene[LinePart("txt", line)];
  const host::Texts& texts = cmn.engine.texts;
  // The length test comes first and guards the index. An id without a text leaves its line blank.
  const bool named = line <= std::ssize(lines_) && texts.Has(lines_[line - 1].task.name);
  const bool found = named && lines_[line - 1].task.count < 1 && !lines_[line - 1].task.marked;
  // Done before the blank line returns, so a line that has lost its task loses its found look as
  // well.
  if (!header_layout_) {
    for (const char* look : {"_found", "_struck"}) scene[LinePart("spr", line) + look].SetVisible(found);
  }
  if (!named) {
    text.SetText("");
    return;
  }

  const HoTask& task = lines_[line - 1].task;
  const Layout& layout = LayoutOf(header_layout_);
  // A mark outranks a finished count, so a marked task with nothing left keeps the marked colour
  // and not the complete one.
  const host::Color color = task.marked ? layout.marked : found ? layout.complete : layout.normal;
  // The pattern also takes the colour as three numbers. A count of 3 picks the multiple pattern; 1
  // and 0 share the plain one.
  text.SetColor(color).SetTextId(task.count > 1 ? "str_int_taskpanel_pattern_multiple" : "str_int_taskpanel_pattern",
                                 {std::to_string(color.r), std::to_string(color.g), std::to_string(color.b),
                                  texts.Get(task.name), std::to_string(task.count)});
}

}  // namespace casebook

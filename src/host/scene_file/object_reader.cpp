/*
 * Turns one element into one Node. ReadObject finds the kind by the tag, works out the default
 * picture path and hands both on to ObjectReader, which fills in the node in three steps:
 * placement, what the kind needs, then input. The closing check relies on the steps having asked
 * for the attributes they know, so a new attribute must be read on each path that allows it.
 */
#include "host/scene_file/object_reader.h"

#include <algorithm>
#include <utility>

#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/scene_file/binding.h"
#include "host/scene_file/look.h"
#include "host/scene_file/sequence_reader.h"

namespace host {
namespace {

// Two tags may share a kind: <marker> is a group and <decor> a picture. ReadInput tells a <decor>
// apart by its tag.
constexpr std::pair<std::string_view, Kind> KINDS[] = {
    {"group", Kind::Group},   {"marker", Kind::Group},   {"area", Kind::Area},           {"picture", Kind::Picture},
    {"decor", Kind::Picture}, {"anim", Kind::Animation}, {"video", Kind::Video},         {"text", Kind::Text},
    {"edit", Kind::Edit},     {"timer", Kind::Timer},    {"particles", Kind::Particles}, {"frame", Kind::Frame}};

constexpr std::pair<std::string_view, Event> POINTER_EVENTS[] = {
    {"press", Event::Press}, {"release", Event::Release},      {"enter", Event::Enter},
    {"leave", Event::Leave}, {"drag_start", Event::DragStart}, {"drag_move", Event::DragMove},
    {"drop", Event::Drop},   {"drag_enter", Event::DragEnter}, {"drag_leave", Event::DragLeave}};

const std::string PLAIN_SPARKLES = "sparkles";

// Decides whether a default path is worth building. The switch has no default label, which lets a
// compiler point out a Kind that is not listed.
bool HasPicture(Kind kind) {
  switch (kind) {
    case Kind::Picture:
    case Kind::Frame:
    case Kind::Animation:
    case Kind::Video:
    case Kind::Particles: return true;
    case Kind::Group:
    case Kind::Area:
    case Kind::Text:
    case Kind::Edit:
    case Kind::Timer: return false;
  }
  return true;
}

// Leaves the field as it is when the attribute was not given.
template <class Field, class T>
void Assign(Field& field, std::optional<T> value) {
  if (value) field = std::move(*value);
}

class ObjectReader {
 public:
  ObjectReader(Element& element, Node& node, const std::string& default_res, Engine& engine)
      : element_(element), node_(node), default_res_(default_res), engine_(engine) {}

  void Read() {
    ReadPlacement();
    switch (node_.kind) {
      case Kind::Group:
      case Kind::Area: node_.size = element_.Size("size"); break;
      case Kind::Picture: ReadStillPicture(); break;
      case Kind::Frame:
        ReadStillPicture();
        Assign(node_.corner, element_.Size("corner"));
        break;
      case Kind::Animation: ReadAnimation(); break;
      case Kind::Video: ReadVideo(); break;
      case Kind::Text: ReadText(); break;
      case Kind::Edit:
        ReadText();
        ReadEditing();
        break;
      case Kind::Timer: ReadTimer(); break;
      case Kind::Particles: ReadParticles(); break;
    }
    ReadInput();
    element_.CheckAllTaken();
  }

 private:
  void ReadPlacement() {
    Assign(node_.position, element_.Point("at"));
    Assign(node_.depth, element_.Number("depth"));
    Assign(node_.scale, element_.Size("scale"));
    Assign(node_.angle, element_.Number("angle"));
    Assign(node_.alpha, element_.Number("alpha"));
    if (const auto tint = element_.Colour("tint")) node_.color = tint->color;
    Assign(node_.offset, element_.Point("offset"));
    Assign(node_.additive, element_.Flag("additive"));
    node_.clip = element_.Rectangle("clip");
    Assign(node_.tag, element_.Text("tag"));

    // This is only the default for the three flags below: enabled="false" with visible="true"
    // gives an object that is visible, but neither active nor open to input.
    const bool enabled = element_.Flag("enabled").value_or(true);
    node_.visible = element_.Flag("visible").value_or(enabled);
    node_.active = element_.Flag("active").value_or(enabled);
    node_.input = element_.Flag("input").value_or(enabled);
  }

  void ReadInput() {
    node_.input_rect = element_.Rectangle("rect");
    // Without the attribute, the value that the node was made with stands, except that a <decor>
    // is not solid.
    node_.solid = element_.Flag("solid").value_or(node_.solid && element_.tag != "decor");
    const auto drag = element_.Choice<DragMode>(
        "drag", {{"returns", DragMode::Returns}, {"stays", DragMode::Stays}, {"carried", DragMode::Carried}});
    Assign(node_.drag_mode, drag);
    // Giving a drag mode is enough to make the object draggable; draggable="false" beside it keeps
    // the mode but leaves dragging off.
    node_.draggable = element_.Flag("draggable").value_or(drag.has_value());
    Assign(node_.takes_drops, element_.Flag("takes_drops"));
    for (const auto& [attribute, event] : POINTER_EVENTS) ReadBinding(attribute, event);
  }

  void ReadBinding(std::string_view attribute, Event event) {
    if (const auto binding = element_.Text(attribute)) {
      node_.SetHandler(event, Bind(*binding, engine_.operations, element_));
    }
  }

  // Shared by the kinds with a picture, apart from particles. The look is returned because callers
  // still need to know which parts were given, which node_.res no longer tells.
  Look ReadLook() {
    Look look = Look::Read(element_);
    node_.res = look.Declare(engine_.assets, default_res_);
    node_.size = look.size;
    node_.crop = element_.Rectangle("crop");
    return look;
  }

  void ReadStillPicture() {
    const Look look = ReadLook();
    if (!look.res && !look.stand_in) node_.res = PictureRef(default_res_);
  }

  void ReadAnimation() {
    const Look look = ReadLook();
    std::vector<Sequence> sequences = SequenceReader(engine_.assets, default_res_, look).ReadAnimation(element_);
    const std::optional<std::string> selected = element_.Text("sequence");
    // Read even if there turns out to be no sequence to play, so that the attribute is not left
    // over for the final check.
    const bool playing = element_.Flag("playing").value_or(false);
    // Stored before the search below, because FindSequence is asked of the node.
    if (!sequences.empty()) node_.sequences = std::make_shared<const std::vector<Sequence>>(std::move(sequences));

    // Without a chosen name the first sequence is used; with no sequences either, the playback
    // stays as the node was made.
    const Sequence* first = node_.sequences ? &node_.sequences->front() : nullptr;
    if (selected) {
      const Sequence* sequence = node_.FindSequence(*selected);
      if (!sequence) element_.Fail("unknown sequence \"" + *selected + '"');
      Begin(Playback::Of(*sequence), playing);
    } else if (first) {
      Begin(Playback::Of(*first), playing);
    }
  }

  void ReadVideo() {
    const Look look = ReadLook();
    node_.sequences = std::make_shared<const std::vector<Sequence>>(
        1, SequenceReader(engine_.assets, default_res_, look).ReadVideo(element_));
    Begin(Playback::Of(node_.sequences->front()), element_.Flag("playing").value_or(false));
  }

  void ReadTimer() {
    const double time = element_.Duration("time").value_or(0);
    const bool endless = element_.Flag("endless").value_or(false);
    Begin(endless ? Playback::Stopwatch(time) : Playback::Countdown(time), element_.Flag("playing").value_or(false));
  }

  void Begin(Playback playback, bool playing) {
    node_.playback = std::move(playback);
    // The position is part of the playback, so it is set running only after the assignment above,
    // which would overwrite it.
    node_.playback.position.SetRunning(playing, 0);
  }

  void ReadText() {
    using Align = TextStyle::Align;
    using VerticalAlign = Label::VerticalAlign;
    Label& label = node_.label;
    Assign(label.id, element_.Text("id"));
    label.text = element_.Text("text");
    // Holds for an edit as well, since its reading begins with ReadText.
    if (label.text && !label.id.empty()) element_.Fail("a text has an \"id\" or a \"text\", not both");
    Assign(label.style.size, element_.Number("font"));
    Assign(label.style.bold, element_.Flag("bold"));
    Assign(label.style.serif, element_.Flag("serif"));
    Assign(label.style.shadow, element_.Flag("shadow"));
    Assign(label.style.wrap_width, element_.Number("wrap"));
    Assign(
        label.style.align,
        element_.Choice<Align>("align", {{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}}));
    Assign(label.vertical_align, element_.Choice<VerticalAlign>("valign", {{"top", VerticalAlign::Top},
                                                                           {"centre", VerticalAlign::Centre},
                                                                           {"bottom", VerticalAlign::Bottom}}));
  }

  void ReadEditing() {
    if (const auto most = element_.Number("max")) {
      if (*most < 1) element_.Fail("\"max\" must be at least 1");
      // The cap comes before the conversion, because a double too large for std::size_t has no
      // defined result. The fraction is dropped, so 12.7 allows 12 characters.
      node_.label.max_characters = static_cast<std::size_t>(std::min(*most, 1e9));
    }
    if (element_.Flag("focus").value_or(false)) node_.label.focus = engine_.scene.graph().NextStamp();
    // Only an edit asks for these two; on another kind they stay untaken.
    ReadBinding("change", Event::TextChange);
    ReadBinding("submit", Event::TextEnter);
  }

  void ReadParticles() {
    node_.res =
        PictureRef(element_.TakeEvenIfEmpty("res").value_or(default_res_.empty() ? PLAIN_SPARKLES : default_res_));
    node_.size = element_.Size("size");
    Assign(node_.mask, element_.Text("mask"));
  }

  Element& element_;
  Node& node_;
  const std::string& default_res_;
  Engine& engine_;
};

}  // namespace

std::unique_ptr<Node> ReadObject(Element& element, std::string_view folder, std::string_view name, Engine& engine) {
  const auto* kind = std::ranges::find(KINDS, element.tag, &std::pair<std::string_view, Kind>::first);
  if (kind == std::end(KINDS)) element.Fail("unknown element <" + std::string(element.tag) + '>');
  // Most objects of a scene are groups, areas and texts, which never look for a picture of their own.
  std::string default_res;
  if (!name.empty() && HasPicture(kind->second)) {
    // The folder, one slash and the name: "room" and "lamp" need 4 + 1 + 4 = 9 characters.
    default_res.reserve(folder.size() + 1 + name.size());
    default_res.append(folder).append("/").append(name);
  }
  auto node = std::make_unique<Node>(kind->second, std::string());
  // The reader keeps references to default_res and the node, so it must not outlive this call.
  ObjectReader(element, *node, default_res, engine).Read();
  return node;
}

}  // namespace host

// Everything that can be told of an object as it was made, as one line, so that two ways of making a scene can be
// held to the same objects.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "host/assets.h"
#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/graph/node.h"
#include "host/scene.h"

namespace host {

// Builds the record in one stream that its methods share: the public Of empties it, appends the
// fields in a fixed order and returns the text, while Picture, Optional and the private Of append
// to it on the way. Order and separators are part of the record, so a change to them changes it
// for both scenes compared. Clocks and playback are read at the one time given to the constructor,
// so two scenes are comparable when recorded with the same time. The assets are held by reference
// and must outlive the recorder.
class NodeRecord {
 public:
  // Seventeen significant digits tell any two different doubles apart, so a tiny deviation is not
  // rounded away.
  NodeRecord(Assets& assets, double now) : assets_(assets), now_(now) { out_ << std::setprecision(17); }

  std::string Of(const Node& node) {
    // Empties the text but keeps the precision set in the constructor.
    out_.str({});
    // Relatives are written by name, since their addresses would differ between two scenes that
    // are otherwise alike.
    out_ << node.id << ' ' << node.name << " kind " << static_cast<int>(node.kind) << " parent "
         << (node.parent ? node.parent->name : "-") << " children";
    for (const Node* child : node.children) out_ << ' ' << child->name;
    // The flags print as a run of 0 and 1 without separators, so their order here is what tells
    // them apart.
    out_ << " flags " << node.visible << node.active << node.input << node.solid << node.draggable << node.takes_drops
         << node.additive << static_cast<int>(node.drag_mode) << " at " << S(node.position) << " scale "
         << S(node.scale) << " angle " << node.angle << " depth " << node.depth << " offset " << S(node.offset);
    Optional("size", node.size);
    Optional("crop", node.crop);
    Optional("clip", node.clip);
    Optional("rect", node.input_rect);
    out_ << " mesh";
    for (const Vec2 point : node.mesh) out_ << ' ' << S(point);
    out_ << " alpha " << node.alpha << " tint " << S(node.color) << " tag " << node.tag << " corner " << S(node.corner)
         << " mask " << node.mask << " res ";
    Picture(node.res);
    const Label& label = node.label;
    out_ << " label " << label.id << '|' << label.text.value_or("-") << '|' << label.style.size << label.style.bold
         << label.style.serif << label.style.shadow << static_cast<int>(label.style.align) << label.style.wrap_width
         << static_cast<int>(label.vertical_align) << '|' << label.max_characters << '|' << label.focus;
    out_ << " handlers";
    // A callback cannot be compared, so the record holds its event and whether it is set.
    for (const auto& [event, handler] : node.handlers) out_ << ' ' << static_cast<int>(event) << bool(handler);
    if (node.sequences) {
      for (const Sequence& sequence : *node.sequences) Of(sequence);
    }
    const Playback& playback = node.playback;
    // Without a sequence the name is a dash. Times are taken at now_, so they do not depend on
    // when the record is made.
    out_ << " playback " << (playback.sequence ? playback.sequence->name : "-") << ' ' << playback.IsPlaying() << ' '
         << playback.Time(now_) << ' ' << playback.endless << playback.waits_for_frame << playback.parked << ' '
         << playback.still << ' ' << playback.length << " clock " << node.clock.IsRunning() << ' '
         << node.clock.Read(now_) << " zone " << static_cast<int>(node.zone) << node.awake << node.baked;
    return out_.str();
  }

  // Of every object, in the order of their ids.
  std::vector<std::string> OfAll(const Scene::Graph& graph) {
    std::vector<const Node*> nodes = graph.All();
    // Sorting by id makes the result independent of the order in which the graph lists its
    // objects.
    std::ranges::sort(nodes, {}, &Node::id);
    std::vector<std::string> records;
    for (const Node* node : nodes) records.push_back(Of(*node));
    return records;
  }

 private:
  // Appends to the record under way and neither clears nor returns it, so it belongs inside the
  // public Of.
  void Of(const Sequence& sequence) {
    out_ << " sequence " << sequence.name << ' ' << sequence.time << sequence.loop << static_cast<int>(sequence.motion);
    for (const Pose& pose : {sequence.from, sequence.to}) {
      out_ << " pose " << S(pose.move) << ' ' << pose.turn << ' ' << pose.grow << ' ' << pose.fade;
    }
    out_ << ' ';
    Picture(sequence.picture);
    out_ << ' ';
    Picture(sequence.end_picture);
    Optional("size", sequence.size);
    for (const PictureRef& still : sequence.stills) Picture(still);
    for (const Sequence::Tag& tag : sequence.tags) out_ << " tag " << tag.name << S(tag.from) << S(tag.to);
    for (const Sequence::Cue& cue : sequence.cues) out_ << " cue " << cue.time << cue.text_id;
  }

  void Picture(const PictureRef& ref) {
    // The path is written before the lookup, so a picture that is not found still leaves its path
    // in the record.
    out_ << ref.Path();
    // The qualifier is needed because within this class Picture names the method.
    const host::Picture* picture = ref.Find(assets_);
    if (!picture) return;
    const StandIn& stand_in = picture->stand_in;
    // An absent border is written as -1,-1,-1, so that it differs from a black one.
    out_ << '[' << picture->path << '|' << picture->file << '|' << static_cast<int>(stand_in.shape) << S(stand_in.color)
         << stand_in.opacity << S(stand_in.border.value_or(Color{-1, -1, -1})) << stand_in.emoji << '|'
         << stand_in.caption << '|' << S(picture->size) << ']';
  }

  // Writes a dash for an absent value, so that "size -" stays distinct from a size of "0,0,". The
  // overload of S is picked by the value's type.
  template <class T>
  void Optional(const char* what, const std::optional<T>& value) {
    out_ << ' ' << what << ' ';
    if (value) {
      out_ << S(*value);
    } else {
      out_ << '-';
    }
  }

  static std::string S(Vec2 point) { return Joined({point.x, point.y}); }
  static std::string S(const Rect& rect) { return Joined({rect.x, rect.y, rect.width, rect.height}); }
  static std::string S(const Color& color) { return Joined({color.r, color.g, color.b}); }
  // Puts a comma after each number, the last one too: 1 and 2.5 give "1,2.5,". This stream is a
  // separate one and needs its precision set again.
  static std::string Joined(std::initializer_list<double> numbers) {
    std::ostringstream out;
    out << std::setprecision(17);
    for (const double number : numbers) out << number << ',';
    return out.str();
  }

  Assets& assets_;
  double now_;
  std::ostringstream out_;
};

}  // namespace host

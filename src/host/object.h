// A scene object, addressed by name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/callback.h"
#include "host/geometry.h"

namespace host {

class Scene;
struct Traits;

enum class Kind { Group, Area, Picture, Animation, Video, Text, Edit, Timer, Particles, Frame };

// What a key-frame track can drive.
enum class Property {
  X,
  Y,
  ScaleX,
  ScaleY,
  Angle,
  Alpha,
  Red,
  Green,
  Blue,
  Frame,
  OffsetX,
  OffsetY,
  CropX,
  CropY,
  CropWidth,
  CropHeight
};
// Two properties driven together; they are still two tracks.
enum class Pair { Position, Scale };

// The key being approached gives the curve.
enum class Curve { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

struct Key {
  double time;
  Curve curve;
  double value;
};

struct PairKey {
  double time;
  Curve curve;
  Vec2 value;
};

struct TrackMode {
  bool loop = false;      // Never ends, so never calls back.
  bool relative = false;  // The values are added to the one that the property has at the start.
};

enum class Event {
  Press,
  Release,
  Enter,
  Leave,
  DragStart,
  DragMove,
  Drop,
  DragEnter,
  DragLeave,
  TextChange,
  TextEnter
};

inline constexpr int LAST_FRAME = 9999;

// Only a name and its scene: cheap to make, safe to keep, never dangling. Changing an object that does not exist does
// nothing, and reading one gives zero, false or the empty value. Setters chain.
class Object {
 public:
  Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool Exists() const;  // Asking does not count as addressing an unknown name.
  Kind GetKind() const;

  // The tree.
  const Object& AttachTo(const std::string& parent) const;
  const Object& Detach() const;
  void Delete() const;
  std::string Parent() const;
  std::vector<std::string> Children() const;  // In attach order.
  // It is that object, or lies in it at any depth.
  bool IsWithin(const std::string& holder) const;
  // An unattached copy with the same handlers; every name in it gets the suffix.
  Object Clone(const std::string& suffix, bool with_children = true) const;
  // An unattached copy of this object alone under another name, in place of any object of that name; it keeps the
  // handlers, and a binding names the copy as its sender.
  Object CopyAs(const std::string& name) const;

  // Placement.
  const Object& SetX(double x) const;
  const Object& SetY(double y) const;
  const Object& SetPosition(Vec2 position) const;
  const Object& SetDepth(double depth) const;
  const Object& SetScale(double scale) const;
  const Object& SetScale(Vec2 scale) const;
  const Object& SetAngle(double radians) const;
  const Object& SetOffset(Vec2 offset) const;  // Moves the object's own picture, not its children.
  const Object& SetSize(Vec2 size) const;      // Stretches a picture or a frame; the extent of any other kind.
  Vec2 Position() const;
  double Depth() const;
  Vec2 Scale() const;
  double Angle() const;
  Vec2 Offset() const;
  Vec2 StagePosition() const;
  Vec2 PositionIn(const std::string& other) const;
  Vec2 DrawnSize() const;    // Before scaling.
  double RowHeight() const;  // Of a text: how far down the page each row of it takes, before scaling.

  // Look.
  const Object& SetAlpha(double alpha) const;
  const Object& SetColor(Color color) const;
  const Object& SetRes(const std::string& path) const;    // "" draws nothing.
  const Object& SetCrop(std::optional<Rect> crop) const;  // From the picture's top left corner.
  const Object& SetClip(std::optional<Rect> clip) const;  // Clips the subtree; in the object's own space.
  const Object& SetAdditive(bool additive) const;
  const Object& SetMask(const std::string& object) const;             // Particles rise from the area of that object.
  const Object& FollowTag(const std::string& tag) const;              // Rides on a tag of the parent's animation.
  const Object& SetVertices(const std::array<Vec2, 16>& rows) const;  // Of a nine-slice frame, row by row.
  const Object& SetCorners(const std::array<Vec2, 4>& rows) const;    // Stretches a picture over a quadrangle.
  double Alpha() const;
  Color GetColor() const;
  std::string Res() const;
  std::optional<Rect> Crop() const;

  // Flags. Each gates the subtree; reading gives the object's own.
  const Object& SetVisible(bool visible) const;
  const Object& SetActive(bool active) const;
  const Object& SetInput(bool input) const;
  const Object& SetEnabled(bool enabled) const;  // All three.
  const Object& SetDraggable(bool draggable) const;
  bool Visible() const;
  bool Active() const;
  bool Input() const;
  bool Draggable() const;

  // Any property by its id.
  const Object& Set(Property property, double value) const;
  double Get(Property property) const;

  // The pointer.
  const Object& SetInputRect(Rect rect) const;  // Replaces the drawn rectangle as the object's area.
  Rect InputRect() const;
  const Object& On(Event event, Callback handler) const;  // An empty handler clears.
  const Object& OnPress(Callback handler) const { return On(Event::Press, std::move(handler)); }
  const Object& OnHover(Callback enter, Callback leave) const {
    return On(Event::Enter, std::move(enter)).On(Event::Leave, std::move(leave));
  }
  Callback Handler(Event event) const;  // Empty when there is none.
  bool Intersects(const std::string& other) const;
  // The upright box on the stage around what the overlap test sees; empty off the stage.
  Rect StageBounds() const;
  // The drop test: true only inside the drop handler, for the dropped object or a child of it.
  bool DroppedOn(const std::string& target, const std::string& within = {}) const;

  // Key-frame tracks. A new track replaces the property's old one, whose callback is dropped.
  const Object& Animate(Property property, std::vector<Key> keys, Callback on_end = {}, TrackMode mode = {}) const;
  const Object& Animate(Pair pair, std::vector<PairKey> keys, Callback on_end = {}, TrackMode mode = {}) const;
  // From the present value.
  const Object& AnimateTo(Property property, double to, double time, Curve curve = {}, Callback on_end = {}) const;
  const Object& AnimateTo(Pair pair, Vec2 to, double time, Curve curve = {}, Callback on_end = {}) const;
  const Object& StopAnimation(Property property) const;
  const Object& StopAnimation(Pair pair) const;
  bool IsAnimating(Property property) const;

  // Sprite animations and videos.
  const Object& Play(const std::string& sequence, Callback on_end = {}) const;  // From its first frame.
  const Object& Select(const std::string& sequence) const;                      // Without playing.
  const Object& PlayVideo(Callback on_end = {}) const;
  const Object& StopPlaying() const;  // Drops the end callback.
  const Object& SetFrame(int frame) const;
  int Frame() const;
  std::string Sequence() const;

  // Timers.
  const Object& StartTimer(double time, Callback on_end) const;  // Replaces time and callback.
  const Object& StartStopwatch(double from = 0) const;           // Endless; counts up.
  const Object& SetTime(double time) const;
  double Time() const;  // The time left, or the time counted.

  // Pauses or resumes a timer, a sequence or a video where it stands.
  const Object& SetPlaying(bool playing) const;
  bool Playing() const;

  // Texts.
  const Object& SetText(const std::string& literal) const;
  const Object& SetTextId(const std::string& id, std::vector<std::string> parameters = {}) const;
  const Object& SetFontSize(double size) const;
  const Object& SetWrapWidth(double width) const;
  const Object& SetFocus(bool focus) const;  // An editable text takes the keyboard.
  std::string Text() const;                  // As it is shown.
  std::string TextId() const;
  double FontSize() const;

 private:
  // Each does nothing, or gives the empty value, when the object is not there. A change may show, hide, size or
  // restack what the pointer reaches, a move only move or size it; an adjustment either tells the graph itself when it
  // does (as attaching, deleting, a track or a new picture do) or changes only how things look.
  template <class Action>
  const Object& Change(Action action) const;
  template <class Value>
  const Object& Replace(Value Traits::*field, Value value) const;
  template <class Action>
  const Object& Move(Action action) const;
  template <class Action>
  const Object& Adjust(Action action) const;
  template <class Getter>
  auto Read(Getter getter) const;

  Scene* scene_;
  std::string name_;
};

}  // namespace host

/*
 * Builds the steps that change or animate scene objects by name. An object is looked up when its
 * step runs, not when it is built, so a step can be made before its object exists. Two helpers
 * carry most of them: `With` makes a change and lets the sequence go on at once, `Until` holds it
 * until an animation reports its end. The larger moves are put together from these with
 * `Sequence`, where each waits for the one before, and `Meanwhile`, which holds nothing up.
 */
#include "game/kit/scene_steps.h"

#include <string>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/rules/scene_effects.h"

namespace casebook {
namespace {

using host::Curve;
using host::Object;

constexpr double CAMERA_TIME = 0.3;

// The name is copied into the step, which may run long after the text behind the view is gone.
Step With(NameView object, std::function<void(const Object&)> change) {
  return Step::AtOnce([name = std::string(object), change = std::move(change)](Hub& cmn) { change(cmn.scene[name]); });
}

Step Until(NameView object, std::function<void(const Object&, host::Callback)> start) {
  return Step::Holding([name = std::string(object), start = std::move(start)](Hub& cmn, host::Callback go_on) {
    const Object animated = cmn.scene[name];
    start(animated, go_on);  // Even when it is missing: the host keeps a record of names that never were.
    // Without this, a misspelt or already deleted object would hold up the sequence that waits for
    // its animation.
    if (!animated.Exists()) go_on();
  });
}

// The camera is the current room itself, scaled and moved, and which room that is gets asked when
// the step runs. Both animations take the same time, so the callback on the position alone marks
// the end of both.
Step MoveCamera(double scale, host::Vec2 position) {
  return Step::Holding([=](Hub& cmn, host::Callback go_on) {
    cmn.scene[cmn.room.GetCurrentRoom()]
        .AnimateTo(host::Pair::Scale, {scale, scale}, CAMERA_TIME, Curve::EaseInOut)
        .AnimateTo(host::Pair::Position, position, CAMERA_TIME, Curve::EaseInOut, std::move(go_on));
  });
}

}  // namespace

// The names are copied, so one step can apply the change to a whole list, in the order given.
Step Change::Of(Names objects) const {
  return Step::AtOnce([apply = apply_, names = std::vector<std::string>(objects.begin(), objects.end())](Hub& cmn) {
    for (const std::string& name : names) apply(cmn.scene[name]);
  });
}

// `constinit` has these ready before any dynamic initialisation, so steps built in another file's
// static objects can use them whatever the order of files.
constinit const Change Delete([](const Object& object) { object.Delete(); });
constinit const Change Show([](const Object& object) { object.SetVisible(true); });
constinit const Change Hide([](const Object& object) { object.SetVisible(false); });
constinit const Change Input([](const Object& object) { object.SetInput(true); });
constinit const Change NoInput([](const Object& object) { object.SetInput(false); });
constinit const Change Activate([](const Object& object) { object.SetActive(true); });
constinit const Change Deactivate([](const Object& object) { object.SetActive(false); });
constinit const Change Reveal([](const Object& object) { object.SetVisible(true).SetInput(true); });
constinit const Change Conceal([](const Object& object) { object.SetVisible(false).SetInput(false); });
constinit const Change Enable([](const Object& object) { object.SetEnabled(true); });
constinit const Change Opaque([](const Object& object) { object.SetAlpha(1); });
constinit const Change Transparent([](const Object& object) { object.SetAlpha(0); });
constinit const Change Rewind([](const Object& object) { object.SetFrame(0); });
constinit const Change ToEnd([](const Object& object) { object.SetFrame(host::LAST_FRAME); });
// Opaque on the first frame, as before an animation; `Settle` is its counterpart, opaque on the
// last frame, as after one.
constinit const Change Restore([](const Object& object) { object.SetAlpha(1).SetFrame(0); });
constinit const Change Settle([](const Object& object) { object.SetAlpha(1).SetFrame(host::LAST_FRAME); });
constinit const Change Resume([](const Object& object) { object.SetPlaying(true); });
constinit const Change Pause([](const Object& object) { object.SetPlaying(false); });
constinit const Change Blacken([](const Object& object) { object.SetColor({0, 0, 0}); });
constinit const Change Whiten([](const Object& object) { object.SetColor({1, 1, 1}); });

Step Takeable(Names pictures) {
  Steps steps;
  for (const NameView picture : pictures) {
    steps = steps + Steps{Input(picture), Activate("gfx_" + GetObjectName(std::string(picture)))};
  }
  return Meanwhile(steps);
}

// Only the alpha changes: visibility and input stay as they were on both objects.
Step Swap(NameView out, NameView in) { return Meanwhile({Transparent(out), Opaque(in)}); }

Step Frame(NameView object, int frame) {
  return With(object, [=](const Object& it) { it.SetFrame(frame); });
}

Step Res(NameView object, NameView path) {
  return With(object, [path = std::string(path)](const Object& it) { it.SetRes(path); });
}

Step Set(NameView object, host::Property property, double value) {
  return With(object, [=](const Object& it) { it.Set(property, value); });
}

Step MoveTo(NameView object, host::Vec2 position) {
  return With(object, [=](const Object& it) { it.SetPosition(position); });
}

Step Attach(NameView object, NameView parent) {
  return With(object, [parent = std::string(parent)](const Object& it) { it.AttachTo(parent); });
}

Step Depth(NameView object, double depth) {
  return With(object, [=](const Object& it) { it.SetDepth(depth); });
}

Step Play(NameView object, NameView sequence) {
  return Until(object,
               [name = std::string(sequence)](const Object& it, host::Callback end) { it.Play(name, std::move(end)); });
}

// The object stays opaque on the stage afterwards and the still stays transparent, unlike with
// `PlayInstead`, which puts the stills back.
Step SwapAndPlay(NameView still, NameView object, NameView sequence) {
  return Sequence({Swap(still, object), Play(object, sequence)});
}

Step PlayAndVanish(NameView object, NameView sequence) {
  return Sequence({Opaque(object), Play(object, sequence), Transparent(object)});
}

Step PlayInstead(Names stills, NameView object, NameView sequence) {
  Steps steps{PlayAndVanish(object, sequence)};
  // Each round wraps the steps so far. For stills a and b the result is: b transparent, a
  // transparent, the animation, a restored, b restored. The stills are thus all gone before it
  // starts and come back only after it has ended, on frame 0.
  for (const NameView still : stills) steps = Steps{Transparent(still)} + steps + Steps{Restore(still)};
  return Sequence(steps);
}

Step Video(NameView object) {
  return Until(object, [](const Object& it, host::Callback end) { it.PlayVideo(std::move(end)); });
}

Step Animate(NameView object, host::Property property, std::vector<host::Key> keys) {
  return Until(object, [property, keys = std::move(keys)](const Object& it, host::Callback end) {
    it.Animate(property, keys, std::move(end));
  });
}

Step Animate(NameView object, host::Pair pair, std::vector<host::PairKey> keys) {
  return Until(object, [pair, keys = std::move(keys)](const Object& it, host::Callback end) {
    it.Animate(pair, keys, std::move(end));
  });
}

// The first key puts the alpha at `from` whatever it was before, so an object at another alpha
// jumps there first. `Glide` and `Rotate` start in the same way.
Step Fade(NameView object, double from, double to, double time, Curve curve) {
  return Animate(object, host::Property::Alpha, {{0, Curve::Linear, from}, {time, curve, to}});
}

// The fade out holds nothing up, so both run side by side: with a time of 0.5 the whole takes 0.5,
// not 1. The sequence goes on when the fade in ends.
Step CrossFade(NameView out, NameView in, double time, Curve curve) {
  return Sequence({Meanwhile({Fade(out, 1, 0, time, curve)}), Fade(in, 0, 1, time, curve)});
}

Step Glide(NameView object, host::Vec2 from, host::Vec2 to, double time, Curve curve) {
  return Animate(object, host::Pair::Position, {{0, Curve::Linear, from}, {time, curve, to}});
}

Step Rotate(NameView object, double from, double to, double time, Curve curve) {
  return Animate(object, host::Property::Angle, {{0, Curve::Linear, from}, {time, curve, to}});
}

// Written out rather than built on `Until`, because the effect takes the object's name. The rule
// is the same: a missing object lets the sequence go on.
Step FlyIn(NameView object, std::optional<double> angle) {
  return Step::Holding([name = std::string(object), angle](Hub& cmn, host::Callback go_on) {
    cmn.effects.ItemFly(name, go_on, {.angle = angle});
    if (!cmn.scene[name].Exists()) go_on();
  });
}

// Goes back to scale 1 and the default position, not to what the room had before, so a zoom inside
// another one's steps would end the outer zoom early.
Step ZoomIn(double scale, host::Vec2 position, const Steps& steps) {
  return Sequence({MoveCamera(scale, position), Sequence(steps), MoveCamera(1, {})});
}

// Lets the sequence go on while the animation plays; `Play` is for when the next step must wait
// for its end.
Step Start(NameView object, NameView sequence) { return Meanwhile({Play(object, sequence)}); }
Step StartVideo(NameView object) { return Meanwhile({Video(object)}); }

}  // namespace casebook

// Whether what the stage shows changes by itself as time passes.
#pragma once

#include "host/scene.h"

namespace host {

// What goes on by itself for as long as it is shown, a loop or particles, is shown anew at most this often, and all of
// it on the same beat of the scheduler's clock: a frame for each beat, rather than one for each of them out of step.
inline constexpr double AMBIENT_BEAT = 1.0 / 30;

// How long until what is drawn may look different without any callback running: 0 while something shown moves or
// fades once, the time to the next beat while only loops and particles go on, to the end of a pause in a track, to the
// next turn of a caret; infinity when nothing shown changes by itself.
double TimeToNextLook(const Scene::Graph& graph);

}  // namespace host

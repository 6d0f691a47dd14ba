// Whether what the stage shows changes by itself as time passes.
#pragma once

#include "host/scene.h"

namespace host {

// How long until what is drawn may look different without any callback running: 0 while something shown moves, fades
// or sends particles up, the time to the next turn of a caret, infinity when nothing shown changes by itself.
double TimeToNextLook(const Scene::Graph& graph);

}  // namespace host

// Turns the objects that are shown into a draw list.
#pragma once

#include <vector>

#include "host/draw_list.h"
#include "host/graph/node.h"
#include "host/scene.h"

namespace host {

// An editable text that has the keyboard shows its caret for the first half of each period of its clock.
inline constexpr double CARET_PERIOD = 1;
// A particle effect moves on in steps of this, by its clock. Its motes are slow: steps at half a display's pace show
// them as smoothly as every frame would, at half the cost.
inline constexpr double PARTICLE_STEP = 1.0 / 30;

// The age at which a particle effect is drawn, when its clock reads that.
double ParticleAge(double time);

// The objects that are shown but wholly transparent, which most often are about to fade in, go to `waiting` as they
// will look at their full alpha.
void Paint(const Scene::Graph& graph, std::vector<DrawItem>& items, std::vector<DrawItem>& waiting);
// The same for one of the stage's layers alone, without `left_out` and what lies within it, when it is given.
void PaintLayer(const Scene::Graph& graph, const Node& layer, std::vector<DrawItem>& items,
                std::vector<DrawItem>& waiting, const Node* left_out = nullptr);

}  // namespace host

// Turns the objects that are shown into a draw list.
#pragma once

#include <vector>

#include "host/draw_list.h"
#include "host/scene.h"

namespace host {

void Paint(const Scene::Graph& graph, std::vector<DrawItem>& items);

}  // namespace host

// Makes one object out of one element's attributes.
#pragma once

#include <memory>
#include <string>

#include "host/graph/node.h"
#include "host/scene_file/element.h"

namespace host {

class Engine;

// The object has no name yet. `default_res` is the path of its picture when the element gives none. Children that are
// not objects are taken out of the element.
std::unique_ptr<Node> ReadObject(Element& element, const std::string& default_res, Engine& engine);

}  // namespace host

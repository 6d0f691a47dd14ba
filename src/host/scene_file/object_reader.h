// Makes one object out of one element's attributes.
#pragma once

#include <memory>
#include <string_view>

#include "host/graph/node.h"
#include "host/scene_file/element.h"

namespace host {

class Engine;

// The object has no name yet. "folder/name" is the path of its picture when the element gives none; one without a
// name has no such path. Children that are not objects are taken out of the element.
std::unique_ptr<Node> ReadObject(Element& element, std::string_view folder, std::string_view name, Engine& engine);

}  // namespace host

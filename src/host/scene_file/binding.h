// Turns a binding such as "PlaySfx(click); GotoRm(rm_pier)" into a handler.
#pragma once

#include <string_view>

#include "host/graph/node.h"

namespace host {

class Element;
class Operations;

// Fails at the element when the text is malformed or names an operation that is not in the table.
Handler Bind(std::string_view binding, const Operations& operations, const Element& element);

}  // namespace host

// The one shape of every handler, timer action and end callback. An empty one does nothing.
#pragma once

#include <functional>

namespace host {

using Callback = std::function<void()>;

}  // namespace host

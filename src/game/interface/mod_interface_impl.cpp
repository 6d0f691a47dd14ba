#include "game/interface/mod_interface_impl.h"

#include <memory>

// Buttons, close-up frame and input lock.
#include "game/interface/int_lock.h"

// Inventory and scene panels.

// Story.

// Windows and overlays.

// Map.

// Collections and secret rooms.

namespace casebook {
namespace {

template <class W>
constexpr WidgetModule Module(const char* name) {
  return {W::ID, name, [](Hub& hub) -> std::unique_ptr<Widget> { return std::make_unique<W>(hub); }};
}

constexpr WidgetModule MODULES[] = {
    // Buttons, close-up frame and input lock.
    Module<InputLock>("int_lock"),

    // Inventory and scene panels.

    // Story.

    // Windows and overlays.

    // Map.

    // Collections and secret rooms.
};

}  // namespace

const WidgetModule* FindWidgetModule(InterfaceWidget id) {
  for (const WidgetModule& module : MODULES) {
    if (module.id == id) return &module;
  }
  return nullptr;
}

}  // namespace casebook

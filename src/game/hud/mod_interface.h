// The heads-up display as the rest of the game sees it: the widget manager, and the operations of each family of
// widgets. An operation on a widget that the level lacks does nothing.
// The operations are declared here, for the rules to call, and defined beside the widgets, in game/interface.
#pragma once

#include "game/hud/button_operations.h"
#include "game/hud/collection_operations.h"
#include "game/hud/map_operations.h"
#include "game/hud/panel_operations.h"
#include "game/hud/story_operations.h"
#include "game/hud/widget_manager.h"
#include "game/hud/window_operations.h"

namespace casebook {

class Interface : public WidgetManager,
                  public ButtonOperations,
                  public PanelOperations,
                  public StoryOperations,
                  public WindowOperations,
                  public MapOperations,
                  public CollectionOperations {
 public:
  explicit Interface(Hub& hub)
      : WidgetManager(hub),
        ButtonOperations(hub),
        PanelOperations(hub),
        StoryOperations(hub),
        WindowOperations(hub),
        MapOperations(hub),
        CollectionOperations(hub) {}
};

}  // namespace casebook

// The heads-up display as the rest of the game sees it: the widget manager, and the operations of each family of
// widgets. An operation on a widget that the level lacks does nothing.
#pragma once

#include "game/shared/interface/button_operations.h"
#include "game/shared/interface/collection_operations.h"
#include "game/shared/interface/map_operations.h"
#include "game/shared/interface/panel_operations.h"
#include "game/shared/interface/story_operations.h"
#include "game/shared/interface/widget_manager.h"
#include "game/shared/interface/window_operations.h"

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

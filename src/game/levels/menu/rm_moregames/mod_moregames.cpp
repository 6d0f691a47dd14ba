// The more-games room: four links to store pages. It is loaded with the menu, but no button leads to it.
#include <string>

#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/audio.h"
#include "game/rules/hover_glow.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook::menu {
namespace {

constexpr double AMBIENCE_FADE_TIME = 0.2;

class MoreGames : public Module {
 public:
  using Module::Module;

  void Init() override {
    // The handler captures the string by value, as it outlives the loop. For "ka" the button is
    // btn_moregames_button_ka and its glow spr_moregames_button_ka_focus.
    for (const std::string game : {"ka", "ke", "ki", "ko"}) {
      scene["btn_moregames_button_" + game].OnPress([this, game] { OpenStorePage(game); });
      BindGlow(cmn, "btn_moregames_button_" + game, "spr_moregames_button_" + game + "_focus");
    }
    scene["spr_moregames_button_main_menu"].OnPress([this] { cmn.room.GotoRoom(MAIN_MENU_ROOM); });
    BindGlow(cmn, "spr_moregames_button_main_menu", "spr_moregames_button_main_menu_focus");
  }

  void PreOpen() override {
    // The main menu starts this sound again in its own PreOpen.
    cmn.audio.StopAudio(Channel::Env, MENU_AMBIENCE, AMBIENCE_FADE_TIME);
    scene["obj_moregames_collectors_edition"].SetVisible(cmn.engine.platform.IsCollectorsEdition());
  }

 private:
  void OpenStorePage(const std::string& game) {
    // The address is looked up by game, platform and edition: "ka" in the collector's edition on a
    // Mac reads "moregames.ka.mac_ce". Every platform but "mac" uses the ".win" entries.
    host::Platform& platform = cmn.engine.platform;
    const std::string address = platform.Config("moregames." + game + (platform.Name() == "mac" ? ".mac" : ".win") +
                                                (platform.IsCollectorsEdition() ? "_ce" : "_se"));
    // A game without an address in the configuration simply doesn't react to the press.
    if (!address.empty()) platform.OpenWebPage(address);
  }
};

}  // namespace

std::unique_ptr<Module> MakeMoreGames(Hub& hub, const std::string& name) { return MakeModule<MoreGames>(hub, name); }

}  // namespace casebook::menu

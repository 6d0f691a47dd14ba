// The table of copies: what each is a copy of, and where it plays otherwise than the story's scene or minigame.
#include "game/framework/hub.h"
#include "game/hud/level_widgets.h"
#include "game/kit/ho_scene.h"
#include "game/kit/replay.h"
#include "game/kit/scene_steps.h"
#include "game/levels/level1/mg_cryptex/cryptex_puzzle.h"
#include "game/levels/level1/mg_shacksearch/shacksearch_puzzle.h"
#include "game/levels/level1/mg_trapdeactivation/trap_puzzle.h"
#include "game/levels/level1/modules.h"
#include "game/levels/level2/mg_crest/crest_puzzle.h"
#include "game/levels/level2/mg_horses/horses_puzzle.h"
#include "game/levels/level2/mg_insidehothouse/hothouse_puzzle.h"
#include "game/levels/level2/modules.h"
#include "game/levels/level3/mg_bossfight/bossfight_puzzle.h"
#include "game/levels/level3/mg_briefcase/briefcase_puzzle.h"
#include "game/levels/level3/mg_labyrinths/labyrinth_puzzle.h"
#include "game/levels/level3/mg_mgemblem/emblem_puzzle.h"
#include "game/levels/level3/modules.h"
#include "game/levels/levelext/mg_behindhangman_ext/lamps_puzzle.h"
#include "game/levels/levelext/mg_bossfight_lvl4_ext/runes_puzzle.h"
#include "game/levels/levelext/mg_chains_lvl4_ext/gears_puzzle.h"
#include "game/levels/levelext/modules.h"
#include "game/levels/levelscr/mod_levelscr.h"
#include "game/rules/audio.h"

namespace casebook::levelscr {
namespace {

// The false goes into Copy::minigame. Describe() in mod_levelscr.cpp then holds the scene back
// until its chapter ends and lists two progress names for it, "opn_" and "win_". `story` serves
// both as the story's room name and, with `level`, for its module path.
Copy Scene(int chapter, const std::string& level, const std::string& story, const HoFrame::Factory& make,
           const ReplaySceneRow& row = {}) {
  return {chapter, false, ReplayScene(story, ModulePath(level, story), make, row)};
}

// The true makes Describe() list a single "win_" name as soon as it meets the row, so a chapter's
// minigames come before its scenes in the progress names wherever the rows stand within the
// chapter.
Copy Game(int chapter, const std::string& level, const std::string& story, const PuzzleFrame::Factory& make,
          const ReplayGameRow& row = {}, const std::string& stem = {}) {
  return {chapter, true, ReplayGame(story, ModulePath(level, story), make, row, stem)};
}

constexpr double LABYRINTH_AMBIENCE_FADE = 0.5;
constexpr double GEARS_HOME_WITHIN = 0.15;
// The story's button rides on the inventory bar; the copy's stands where the bar would have it.
constexpr host::Vec2 LABYRINTH_BACK_BUTTON{170, 700};

// Left for another room, the music plays on as it was.
const ReplaySceneRow KEEPS_MUSIC{.music_on_leaving = false, .stops_all_music = false};

// The object is looked up when the step runs, not when the table is built, so the name needs to
// exist in the scene only by then.
Step LetGo(const std::string& object) {
  return Step::AtOnce([=](Hub& cmn) { cmn.scene[object].Detach(); });
}

Step OnlyAmbience(const std::string& loop, double fade) {
  return Step::AtOnce([=](Hub& cmn) { cmn.audio.EnvPlay({loop}, fade); });
}

}  // namespace

// Describe() moves the rows out of the result, so each call has to hand back a fresh vector. The
// order of rows is the order of rooms, and also the order in which DeriveTexts tries the stems: it
// stops at the first that fits a line, so an earlier row wins over a later one. Keep a chapter's
// rows together, because any change of chapter number flushes the scenes gathered so far.
std::vector<Copy> Copies() {
  // These are the story's levels, named as in the table of Levels(): a copy takes its module path
  // from the level its story room belongs to, not from the replay level.
  const std::string L1 = "level1", L2 = "level2", L3 = "level3", EXT = "levelext";
  constexpr int BONUS = BONUS_CHAPTER;
  // Chapter 1 has three minigames and four scenes, which gives 3 + 4 * 2 = 11 progress names.
  // Options left out of a row keep the defaults of its struct, and those given must follow the
  // order of the struct's fields, as designated initialisers require.
  return {
      Game(1, L1, "mg_cryptex", level1::MakeCryptexPuzzle),
      Game(1, L1, "mg_shacksearch", level1::MakeShackSearchPuzzle, {.first = {MinigameMusic()}}),
      Game(1, L1, "mg_trapdeactivation", level1::MakeTrapPuzzle, {.first = {MinigameMusic()}}),
      Scene(1, L1, "ho_blackislandmysteries", level1::MakeBlackIslandMysteries,
            {.ambience_beside = "level1/env/aud_filmreel_env"}),
      Scene(1, L1, "ho_hermajestydesk", level1::MakeHerMajestyDesk, KEEPS_MUSIC),
      Scene(1, L1, "ho_royalstash", level1::MakeRoyalStash, {.hides_item_panel = true}),
      Scene(1, L1, "ho_villainstash", level1::MakeVillainStash),

      Game(2, L2, "mg_crest", level2::MakeCrestPuzzle),
      Game(2, L2, "mg_horses", level2::MakeHorsesPuzzle),
      Game(2, L2, "mg_insidehothouse", level2::MakeHothousePuzzle),
      Scene(2, L2, "ho_behindmonsterbed", level2::MakeBehindMonsterBed,
            {.ambience = "level2/env/aud_ho_terribleroom_env"}),
      Scene(2, L2, "ho_collectorchildrenstuff", level2::MakeCollectorChildrenStuff,
            {.ambience = "level2/env/aud_ho_hut2_env"}),
      Scene(2, L2, "ho_shackles", level2::MakeShackles, {.hides_item_panel = true, .stops_all_music = false}),
      Scene(2, L2, "ho_wellbucket", level2::MakeWellBucket,
            {.ambience = "level2/env/aud_ho_outsidehotel_env", .music_on_leaving = false}),

      Game(3, L3, "mg_bossfight", level3::MakeBossFightPuzzle),
      Game(3, L3, "mg_briefcase", level3::MakeBriefcasePuzzle),
      Game(3, L3, "mg_labyrinths", level3::MakeLabyrinthPuzzle,
           {.first = {OnlyAmbience("level3/env/aud_mg_labyrinths_env", LABYRINTH_AMBIENCE_FADE)},
            .last = {MoveTo("spr_labyrinths_scr_exit_button", LABYRINTH_BACK_BUTTON)},
            .closing = {LetGo("spr_labyrinths_scr_exit_button")}}),
      Game(3, L3, "mg_mgemblem", level3::MakeEmblemPuzzle),
      Scene(3, L3, "ho_agencygarden", level3::MakeAgencyGarden, {.ambience = "level3/env/aud_agencygarden_env"}),
      Scene(3, L3, "ho_alfardimixtures", level3::MakeAlfardiMixtures),
      Scene(3, L3, "ho_shadedesk", level3::MakeShadeDesk, {.own_names = {{"villains", "shadedesk_scr"}}}),

      Game(BONUS, EXT, "mg_behindhangman_ext",
           [](PuzzleFrame& frame) { return levelext::MakeLampsPuzzle(frame, {.sounds = false}); }, {.skips = true}),
      Game(BONUS, EXT, "mg_bossfight_lvl4_ext",
           [](PuzzleFrame& frame) {
             // The lambda binds the options, since the factory is called with the frame alone. The
             // voices still come from the story level's folder, while `story` is turned off for
             // the copy.
             return levelext::MakeRunesPuzzle(frame, {.voices = "levelext/voc/", .story = false});
           },
           {.skips = true}),
      Game(
          BONUS, EXT, "mg_chains_lvl4_ext",
          [](PuzzleFrame& frame) {
            // `final_stem` already carries the "_scr" ending, while the stem passed to Game below
            // has neither "_ext" nor "_scr". The empty braces before that stem keep the default
            // row options and are needed only because the stem is the later parameter.
            return levelext::MakeGearsPuzzle(
                frame, {.sounds = "", .final_stem = "chains_lvl4_ext_scr", .home_within = GEARS_HOME_WITHIN});
          },
          {}, "chains_lvl4"),
      Scene(BONUS, EXT, "ho_brokencamera_ext", levelext::MakeBrokenCamera),
      Scene(BONUS, EXT, "ho_christinestoys_ext", levelext::MakeChristinesToys),
      Scene(BONUS, EXT, "ho_jamessuitcase_ext", levelext::MakeJamesSuitcase),
      Scene(BONUS, EXT, "ho_scaryshed_ext", levelext::MakeScaryShed, KEEPS_MUSIC),
  };
}

}  // namespace casebook::levelscr

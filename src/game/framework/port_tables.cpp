/*
 * Holds the fixed tables of half-size videos and of gates between places, and turns a gate's row
 * into the name of its scene object. Callers get spans over constant arrays, so nothing is copied
 * and the rows last as long as the program. The videos form one list for the whole game, while the
 * gates are split by chapter and chosen by the chapter's name.
 */
#include "game/framework/port_tables.h"

#include "game/framework/names.h"

namespace casebook {
namespace {

// Names for the last field of a row in the tables below, so that a row does not end in a bare
// `true`. A row that leaves the field out gets false.
constexpr bool FULL_SCREEN = true;
constexpr bool LIT = true;

// The place has to be written out, since the video's name does not always contain it:
// "vid_debris_chainsaw" belongs to "pier". One place may have videos of both scales, as "study2"
// has a full-screen intro and a plain "vid_underdesk_screwdriver".
constexpr HalfSizeVideo VIDEOS[] = {
    {"level1_inv", "vid_deploy_inv_chainsawbase_blade"},
    {"level1_inv", "vid_deploy_inv_chainsawbase_fuel"},
    {"level1_inv", "vid_deploy_inv_chainsawbase_starting"},
    {"level1_inv", "vid_deploy_inv_chainsawbase_cycle"},
    {"level1_inv", "vid_deploy_flight_to_black_island", FULL_SCREEN},
    {"chambers", "vid_chambers_james_memories", FULL_SCREEN},
    {"complexbuilding", "vid_complexbuilding_ziva_zada_trap", FULL_SCREEN},
    {"palacehall", "vid_palacehall_intro", FULL_SCREEN},
    {"pier", "vid_debris_chainsaw"},
    {"shack", "vid_shack_outro", FULL_SCREEN},
    {"townentrance", "vid_ambulance_bucket"},
    {"townentrance", "vid_hydrant_boltcutter"},
    {"level2_inv", "vid_deploy_inv_mould_lava"},
    {"level2_inv", "vid_deploy_inv_mould_heating"},
    {"level2_inv", "vid_deploy_inv_mould_water"},
    {"distortedhall", "vid_distortedhall_outro", FULL_SCREEN},
    {"distortedhall", "vid_distortedhall_collector", FULL_SCREEN},
    {"distortedhall", "vid_hotbed_water"},
    {"distortedhall", "vid_hotbed_water_hh"},
    {"distortedhall", "vid_hotbed_tube"},
    {"distortedhall", "vid_hotbed_wrench"},
    {"greenhouse", "vid_statue_lvl2_acid"},
    {"hut2", "vid_hut2_rescue_ziva", FULL_SCREEN},
    {"outsidehotel", "vid_outsidehotel_gotohotel", FULL_SCREEN},
    {"secondfloor", "vid_secondfloor_explosion"},
    {"secondfloor", "vid_secondfloor_dynamite"},
    {"study2", "vid_study2_intro", FULL_SCREEN},
    {"study2", "vid_underdesk_screwdriver"},
    {"level3_inv", "vid_deploy_inv_protectionamulet_bracelet"},
    {"backstreet", "vid_backstreet_outro", FULL_SCREEN},
    {"entrancetoheadquarters", "vid_entrancetoheadquarters_intro", FULL_SCREEN},
    {"entrancetoheadquarters", "vid_alarm_glowe"},
    {"storage", "vid_storage_attack_on_the_collector", FULL_SCREEN},
    {"storage", "vid_storage_cataclysm", FULL_SCREEN},
    {"storage", "vid_raincliffsquare_transition", FULL_SCREEN},
    {"levelext_inv", "vid_deploy_inv_brittleamulet_ext_amulet"},
    {"bossfight_lvl4_ext", "vid_bossfight_lvl4_outro_lvl4", FULL_SCREEN},
    {"attic_ext", "vid_pandorabox_ext_barrier"},
    {"attic_ext", "vid_pandorabox_ext_neutralizer"},
    {"attic_ext", "vid_kidsbed_ext_wrench"},
    {"jamescar_ext", "vid_pocket_ext_acid"},
    {"kitchen_ext", "vid_kitchen_ext_chain"},
    {"livingroom_ext", "vid_livingroom_game_ziva", FULL_SCREEN},
    {"livingroom_ext", "vid_hangman_ext_screwdriver"},
    {"porch_ext", "vid_porch_ext_intro_4", FULL_SCREEN},
    {"porch_ext", "vid_backdoor_ext_jack"},
    {"porch_ext", "vid_sign_lvl4_ext_spray"},
    {"study", "vid_study_move_inthepast", FULL_SCREEN},
};

// Each row is one direction of a passage, with its own gate and its own light. "rm_chambers" to
// "palacehall" is lit from the start, while the row back, "rm_palacehall" to "chambers", waits for
// the story. The rows of "ho_" and "mg_" places all start unlit.
constexpr GateLight CHAPTER_1_GATES[] = {
    {"ho_blackislandmysteries", "study"},
    {"ho_hermajestydesk", "palacehall"},
    {"ho_royalstash", "chambers"},
    {"ho_villainstash", "shack"},
    {"mg_cryptex", "shack"},
    {"mg_shacksearch", "street"},
    {"rm_chambers", "palacehall", LIT},
    {"rm_complexbuilding", "pier", LIT},
    {"rm_complexbuilding", "study"},
    {"rm_palacehall", "chambers"},
    {"rm_pier", "complexbuilding"},
    {"rm_shack", "street", LIT},
    {"rm_street", "townentrance", LIT},
    {"rm_street", "shack"},
    {"rm_study", "complexbuilding", LIT},
    {"rm_townentrance", "street"},
};

// The light belongs to the gate and not to the place: of the three gates of "rm_secondfloor", only
// the one to "outsidehotel" starts lit. The place keeps its prefix here and the target does not,
// so the two columns can't be compared directly.
constexpr GateLight CHAPTER_2_GATES[] = {
    {"ho_behindmonsterbed", "terribleroom"},
    {"ho_collectorchildrenstuff", "hut2"},
    {"ho_wellbucket", "outsidehotel"},
    {"mg_crest", "secondfloor"},
    {"mg_horses", "terribleroom"},
    {"mg_insidehothouse", "greenhouse"},
    {"rm_distortedhall", "secondfloor", LIT},
    {"rm_greenhouse", "hut2", LIT},
    {"rm_hut2", "study2", LIT},
    {"rm_hut2", "greenhouse"},
    {"rm_outsidehotel", "secondfloor"},
    {"rm_secondfloor", "outsidehotel", LIT},
    {"rm_secondfloor", "distortedhall"},
    {"rm_secondfloor", "terribleroom"},
    {"rm_study2", "hut2"},
    {"rm_terribleroom", "secondfloor", LIT},
};

// A place may start with no lit gate at all. Both gates of "rm_raincliffsquare" are unlit, though
// the gates that lead to it from "rm_drugstore" and "rm_backstreet" are lit.
constexpr GateLight CHAPTER_3_GATES[] = {
    {"ho_agencygarden", "entrancetoheadquarters"},
    {"ho_alfardimixtures", "drugstore"},
    {"ho_shadedesk", "shadestudy"},
    {"mg_bossfight", "storage"},
    {"mg_briefcase", "raincliffsquare"},
    {"mg_labyrinths", "courtyard"},
    {"mg_mgemblem", "entrancetoheadquarters"},
    {"rm_backstreet", "raincliffsquare", LIT},
    {"rm_courtyard", "entrancetoheadquarters", LIT},
    {"rm_courtyard", "shadestudy"},
    {"rm_courtyard", "storage"},
    {"rm_drugstore", "raincliffsquare", LIT},
    {"rm_entrancetoheadquarters", "courtyard"},
    {"rm_raincliffsquare", "drugstore"},
    {"rm_raincliffsquare", "backstreet"},
    {"rm_shadestudy", "courtyard", LIT},
    {"rm_storage", "courtyard", LIT},
};

// The "_ext" ending is part of the name on both sides and stays in the gate's name: "rm_attic_ext"
// and "kitchen_ext" give "grm_attic_ext_kitchen_ext".
constexpr GateLight BONUS_CHAPTER_GATES[] = {
    {"ho_brokencamera_ext", "porch_ext"},       {"ho_christinestoys_ext", "garden_ext"},
    {"ho_jamessuitcase_ext", "jamescar_ext"},   {"ho_scaryshed_ext", "backyard_ext"},
    {"mg_behindhangman_ext", "livingroom_ext"}, {"mg_bossfight_lvl4_ext", "backyard_ext"},
    {"mg_chains_lvl4_ext", "kitchen_ext"},      {"rm_attic_ext", "kitchen_ext", LIT},
    {"rm_attic_ext", "backyard_ext"},           {"rm_backyard_ext", "attic_ext", LIT},
    {"rm_garden_ext", "kitchen_ext"},           {"rm_jamescar_ext", "porch_ext", LIT},
    {"rm_kitchen_ext", "garden_ext", LIT},      {"rm_kitchen_ext", "attic_ext"},
    {"rm_livingroom_ext", "porch_ext", LIT},    {"rm_livingroom_ext", "garden_ext"},
    {"rm_porch_ext", "jamescar_ext"},           {"rm_porch_ext", "livingroom_ext"},
};

}  // namespace

std::span<const HalfSizeVideo> HalfSizeVideos() { return VIDEOS; }

// Only the text up to the first underscore is dropped, whatever the kind of place, so
// "ho_royalstash" and "chambers" give "grm_royalstash_chambers". Two places that differ in prefix
// alone would therefore share a gate name toward the same target.
std::string GateLight::Gate() const { return "grm_" + GetObjectName(std::string(place)) + "_" + std::string(target); }

std::span<const GateLight> GetCurListGates(const std::string& chapter) {
  if (chapter == "level2") return CHAPTER_2_GATES;
  if (chapter == "level3") return CHAPTER_3_GATES;
  if (chapter == "levelext") return BONUS_CHAPTER_GATES;
  // Reached by "level1" and by every other name not matched above, an empty one included, so the
  // result is never an empty span. A new chapter needs its own case, or it is silently given these
  // gates.
  return CHAPTER_1_GATES;
}

}  // namespace casebook

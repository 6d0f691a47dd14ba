// Chapter 3's scenes entered from their real parent rooms, each at the point of the story where it comes up.
#include <string>

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

using ScenesInChapter3Test = Level3Test;

TEST_F(ScenesInChapter3Test, TheGardenGivesTheLastKnightSoThatTheFigurineCanBeUsed) {
  StartAt("opn_agencygarden", "rm_entrancetoheadquarters");
  PlayStretch("agencygarden");
  EXPECT_FALSE(Object("gho_entrancetoheadquarters_agencygarden").Exists());
  EXPECT_TRUE(Object("inv_knightfigurine1").Draggable());
  EXPECT_EQ(Object("anm_knightfigurine1_num").Frame(), 3);

  Restart();  // The pieces are counted once each, and the way in stays shut.
  EXPECT_EQ(Object("anm_knightfigurine1_num").Frame(), 3);
  EXPECT_TRUE(Object("inv_knightfigurine1").Draggable());
  EXPECT_FALSE(Object("gho_entrancetoheadquarters_agencygarden").Exists());
}

TEST_F(ScenesInChapter3Test, TheDeskIsWonFromTheStudyForTheDrawerHandle) {
  StartAt("opn_shadedesk", "rm_shadestudy");
  PlayStretch("shadedesk");
  EXPECT_FALSE(Object("gho_shadestudy_shadedesk").Exists());
  Restart();
  Play("expect has drawer_handle");
  EXPECT_FALSE(Object("gho_shadestudy_shadedesk").Exists());
}

TEST_F(ScenesInChapter3Test, TheMixturesAreWonFromTheDrugstoreForThePoliceBadge) {
  StartAt("opn_alfardimixtures", "rm_drugstore");
  PlayStretch("alfardimixtures");
  EXPECT_FALSE(Object("gho_drugstore_alfardimixtures").Exists());
  Restart();
  Play("expect has policebadge");
  EXPECT_FALSE(Object("gho_drugstore_alfardimixtures").Exists());
}

}  // namespace
}  // namespace casebook

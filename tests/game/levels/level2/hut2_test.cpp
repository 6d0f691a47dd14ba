// The hut, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/hud/mod_interface.h"
#include "game/levels/level2/level2_test.h"
#include "host/engine.h"
#include "host/sound.h"

namespace casebook {
namespace {

class Hut2Test : public Level2Test {
 protected:
  void ComesBackAsItWasLeft() {
    Play("wait 4");  // With the two below, Ziva's line, if she has just been asked, is over.
    ExpectTheSameAfterARelaunch(
        {.roots = {"rm_hut2", "zz_cabinetatdesk", "zz_box_lvl2", "zz_zivazada", "zz_behindmannequin"},
         .blinking = {"obj_hut2_morph"}});
  }
};

// Every stretch of the hut, played from the save that the chapter's order leads to; after each, a relaunch shows the
// room and its close-ups as play left them.
TEST_F(Hut2Test, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  PlayEachStretch(
      {
          {"hut2_arrival", "opn_hut2", "rm_hut2", {}},
          {"hut2_box", "use_keywithtrinket", "rm_hut2", {"inv_keywithtrinket"}},
          {"hut2_clefs", "use_trebleclef", "rm_study2", {"inv_trebleclef"}},
          {"hut2_rescue", "use_tuningfork", "rm_hut2", {"inv_tuningfork"}},
      },
      [this](const StretchCase&) { ComesBackAsItWasLeft(); });
}

// The cabinet with its three flowers in closes as it swings aside; a line says where it now leads.
TEST_F(Hut2Test, TheCabinetSaysWhereItLeadsOnceItSwingsAside) {
  StartAt("use_woodenflower", "rm_hut2");
  Play("click gzz_hut2_cabinetatdesk \n wait 1");
  Take(Kind::Narration);
  Play(R"(use inv_woodenflower obj_cabinetatdesk_use_woodenflower
          expect done see_hut2_opendoor_anim
          expect grm_hut2_greenhouse.visible true
          wait 0.5)");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_cabinetatdesk_use_woodenflower_done"));
}

// The key opens Ziva's box and the cog raises the jalousie, each with a line that tells what came of it.
TEST_F(Hut2Test, AnOpenedBoxAndARaisedJalousieSayWhatTheyShow) {
  EachUseSaysWhatItDid("rm_hut2",
                       {
                           {"use_keywithtrinket", "gzz_hut2_zivazada", "inv_keywithtrinket",
                            "obj_zivazada_use_keywithtrinket", "bbt_zivazada_use_keywithtrinket_done"},
                           {"use_mechanismpart", "gzz_hut2_behindmannequin", "inv_mechanismpart",
                            "obj_behindmannequin_use_mechanismpart", "bbt_behindmannequin_use_mechanismpart_done"},
                       });
}

// What the speakers play, by file.
struct Speaker : host::SoundOutput {
  std::map<Handle, std::string> playing;
  Handle next = 0;

  std::optional<Handle> Play(const std::string& file, bool, double) override {
    playing[next] = file;
    return next++;
  }
  void SetGain(Handle, double) override {}
  void SetPaused(Handle, bool) override {}
  void Stop(Handle handle) override { playing.erase(handle); }
  bool HasEnded(Handle) override { return false; }
  bool Plays(const std::string& name) const {
    return std::ranges::any_of(playing, [&](const auto& each) { return each.second.ends_with(name + ".ogg"); });
  }
};

// Ziva's voice over her rescue stops the moment the film is skipped; the film's sound fades out.
TEST_F(Hut2Test, ASkippedRescueCutsZivasVoice) {
  for (const char* file : {"level2/voc/aud_vid_rescue_ziva_voc", "level2/sfx/aud_see_rescue_ziva"}) {
    AddAsset("assets/audio/" + std::string(file) + ".ogg", "");
  }
  StartAt("use_tuningfork", "rm_hut2");
  Hand("inv_tuningfork");
  Speaker speaker;
  engine().sound.SetOutput(&speaker);
  const struct Unplug {
    host::Sound& sound;
    ~Unplug() { sound.SetOutput(nullptr); }
  } unplug{engine().sound};
  Play("use inv_tuningfork gzz_hut2_zivazada \n use inv_tuningfork obj_zivazada_use_tuningfork");
  Play("expect done use_tuningfork \n expect obj_int_dialog_video_skip.shown true");
  EXPECT_TRUE(speaker.Plays("aud_vid_rescue_ziva_voc"));
  Play("click obj_int_dialog_video_skip");
  EXPECT_FALSE(speaker.Plays("aud_vid_rescue_ziva_voc"));
  EXPECT_TRUE(speaker.Plays("aud_see_rescue_ziva"));
  Play("wait 0.3 \n expect done see_rescue_ziva");
  EXPECT_FALSE(speaker.Plays("aud_see_rescue_ziva"));
}

}  // namespace
}  // namespace casebook

/*
 * Plays a tiny generated sound through SDL's dummy audio driver, so that no sound card is needed,
 * and checks the mixer's handles, pauses and end-of-sound event. Each test sets the driver's name
 * before Mixer::Open(), which reads it as it opens the device.
 */
#include "desktop/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace desktop {
namespace {

// 200 samples of 8 bits at 8000 Hz.
std::string WriteBlip() {
  using namespace std::string_literals;
  const std::string file = testing::TempDir() + "casebook_blip_" + std::to_string(getpid()) + ".wav";
  // The s suffix keeps the zero bytes, at which a plain literal would be cut short. The temporary
  // stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary) << "RIFF\xec\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s
                                        << "data\xc8\0\0\0"s << std::string(200, '\x80');
  return file;
}

TEST(Mixer, PlaysManySoundsAndKeepsTheirOwnPausesThroughASuspension) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto mixer = Mixer::Open();
  ASSERT_TRUE(mixer);
  const std::string blip = WriteBlip();
  EXPECT_FALSE(mixer->Play("README.md", false, 1));

  std::set<Mixer::Handle> loops;
  for (int i = 0; i < 20; ++i) loops.insert(mixer->Play(blip, true, 1).value());
  EXPECT_EQ(loops.size(), 20);
  mixer->SetPaused(*loops.begin(), true);
  mixer->SetSuspended(true);
  // All 20 loops count as paused during the suspension; after it only the one paused by hand still
  // does.
  EXPECT_EQ(Mix_Paused(-1), 20);
  mixer->SetSuspended(false);
  EXPECT_EQ(Mix_Paused(-1), 1);

  const Mixer::Handle once = mixer->Play(blip, false, 1).value();
  while (!mixer->HasEnded(once)) SDL_Delay(5);
  for (const Mixer::Handle loop : loops) EXPECT_FALSE(mixer->HasEnded(loop));
  std::filesystem::remove(blip);
}

// A loop that waits for events wakes as a sound ends. The wait is bounded, so that an event that never comes fails.
TEST(Mixer, TellsOfTheEndOfASound) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
  // Declared before the mixer, so that it is destroyed after it.
  const Subsystem events(SDL_INIT_EVENTS, "no events");
  const auto mixer = Mixer::Open();
  ASSERT_TRUE(mixer);
  const std::string blip = WriteBlip();
  const Mixer::Handle once = mixer->Play(blip, false, 1).value();
  SDL_Event event{};
  // Other events are skipped, and each wait gets its own 10 seconds.
  while (SDL_WaitEventTimeout(&event, 10'000) == 1 && event.type != Mixer::SOUND_ENDED) {
  }
  EXPECT_EQ(event.type, Mixer::SOUND_ENDED);
  EXPECT_TRUE(mixer->HasEnded(once));
  std::filesystem::remove(blip);
}

TEST(Mixer, IsAbsentWithoutADevice) {
  SDL_setenv("SDL_AUDIODRIVER", "none", true);
  EXPECT_FALSE(Mixer::Open());
}

}  // namespace
}  // namespace desktop

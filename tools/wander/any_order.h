// One seeded game: the story in an order of the seed's own, with mischief in between, and then the finisher.
#pragma once

#include <cstdint>

#include "host/options.h"
#include "wander/chapters.h"
#include "wander/recorder.h"

namespace wander {

// The seed also chooses the width of the window, and the edition where the chapter is in both.
host::Options OptionsOfSeed(host::Options options, const Chapter& chapter, std::uint64_t seed);

// From a first launch, or with `opened` from the files that the opening has left, on which the game was launched.
// Throws `Failure`.
void PlayInAnyOrder(Recorder& recorder, const Chapter& chapter, std::uint64_t seed, bool opened = false);

// From a first launch into the chapter, in the edition of the recorder's game. Without closing it.
void PlayOpening(Recorder& recorder, const Chapter& chapter);

}  // namespace wander

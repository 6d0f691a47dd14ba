// The ways in which a chapter's one walkthrough must pass: editions, modes, screens and platforms.
#pragma once

#include <string>
#include <vector>

#include "host/options.h"
#include "wander/chapters.h"
#include "wander/recorder.h"

namespace wander {

std::vector<std::string> WayNames();

// Throws `Failure`.
void PlayThisWay(const std::string& name, host::Options options, const Chapter& chapter, Recorder::Journal journal);

}  // namespace wander

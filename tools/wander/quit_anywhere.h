// Quits the walkthrough at every step, and finishes the chapter from what was saved.
#pragma once

#include "host/options.h"
#include "wander/chapters.h"

namespace wander {

class Workers;

// Plays the walkthrough once, and starts four trials after each action in the chapter: closed or killed, at rest or
// half-way through what the action set going. With a `stride`, only after one action in so many.
void QuitAnywhere(Workers& workers, const host::Options& options, const Chapter& chapter, int stride);

}  // namespace wander

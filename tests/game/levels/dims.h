// Whether a dim, the shade laid over the whole window to set apart what comes up on it, leaves all else beneath it, in
// its own layer and in those above. The check is playtest's own, which holds it through whole walkthroughs too.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/object.h"
#include "playtest/dim_check.h"

namespace casebook {

using playtest::BrightAboveADim;

inline void ExpectNothingBrightAboveADim(const std::function<host::Object(const std::string&)>& object,
                                         double window_width) {
  EXPECT_THAT(BrightAboveADim(object, window_width), testing::IsEmpty()) << "drawn bright above a dim";
}

}  // namespace casebook

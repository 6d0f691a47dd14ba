// The search inside James's file: four stages of three things each.
#pragma once

#include <array>
#include <memory>

#include "game/kit/ho_frame.h"
#include "game/kit/steps.h"

namespace casebook::level1 {

inline constexpr auto ELEPHANT_PLACE = "obj_deploy_inv_jamesinfo_use_elephant";
inline constexpr auto PENCIL_PLACE = "obj_deploy_inv_jamesinfo_use_pencil";

// What follows each stage but the last.
using PageTurns = std::array<Steps, 3>;

std::unique_ptr<HoScene> MakeFileSearch(HoFrame& frame, const PageTurns& turns);

}  // namespace casebook::level1

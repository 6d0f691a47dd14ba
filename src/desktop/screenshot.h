// Draws a frame without a window, by the code that the window uses.
#pragma once

#include <string>

#include "desktop/image.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts;

// The frame as a window of that size would show it.
Image TakeScreenshot(const host::DrawList& list, Fonts& fonts, Size size, double gamma = 1);

// Writes a PNG with one pixel for each unit of the stage. Throws `std::runtime_error` when it cannot.
void SaveScreenshot(const host::DrawList& list, Fonts& fonts, const std::string& file, double gamma = 1);

}  // namespace desktop

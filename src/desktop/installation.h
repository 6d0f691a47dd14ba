// What this copy of the game knows of itself: its version and where its files lie.
#pragma once

#include <string>

namespace desktop {

std::string Version();
// The folder "assets" beside the program, else the one in the source tree that it was built from.
std::string DefaultAssetsDir();
// The scene files read ahead by the build, beside the program.
std::string DefaultPreRead();
// The user's folder for the game by the platform's convention, which is made if need be. Throws when there is none.
std::string DefaultDataDir();
// Makes the folder for saved games if need be. Throws, saying why, when it is no folder and cannot be made one.
void MakeDataDir(const std::string& dir);
// The user's documents folder, which need not exist yet: XDG_DOCUMENTS_DIR from the environment or the desktop's
// folder settings, else ~/Documents. Empty without a home.
std::string DocumentsDir();
// Throws when the font is not installed.
std::string FontFile(const std::string& name);

}  // namespace desktop

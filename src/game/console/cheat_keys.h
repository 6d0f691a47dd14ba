// The keys of a cheat build.
#pragma once

namespace casebook {

class Hub;

// F1 to F5 start a chapter afresh.
void SetChapterKeys(Hub& cmn);
// U, in the main menu of the collector's edition, unlocks a fresh bonus chapter.
void CheaterKeyPress(Hub& cmn, int key_code);

}  // namespace casebook

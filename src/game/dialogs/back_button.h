// Android's back key.
#pragma once

namespace casebook {

class Hub;

// Does what the way back of the current screen does.
void AndroidBackPressed(Hub& cmn);

}  // namespace casebook

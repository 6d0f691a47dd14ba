// The messages that pass between the host and the game.
#pragma once

#include <functional>
#include <string>

namespace host {

// From the host.
struct ApplicationClosing {};
struct ApplicationPaused {};
struct ApplicationResumed {};
struct PauseOverlayShow {};
struct PauseOverlayHide {};
struct BackButton {};
struct TexturesUpdated {};  // The stage's width may have changed.
struct PointerPressed {};   // A press begins, before anything under the pointer hears of it.
struct ScreenshotSaved {
  std::string file;
};
// The current profile's file now holds the state as the game had it, after a save of any kind.
struct ProfileSaved {};
// The level's objects are about to go, and can still be drawn: the last chance for what was asked of them.
struct LevelEnding {};
// Both are sent for every key press of a cheat build, in this order: the framework and the widgets answer the first,
// the debug console the second.
struct CheatKey {
  int code = 0;
};
struct ConsoleKey {
  int code = 0;
};
// Alt+F1 in a cheat build, which shows or hides the debug console. It is neither a cheat key nor a console key.
struct ConsoleToggle {};
// Sent while the request for the change is still running.
struct ScreenModeChanged {
  bool fullscreen_switched = false;
  bool widescreen_switched = false;
};
struct ScriptError {
  std::string what;
};
// A playing video has reached a subtitle line; an empty id takes the line away.
struct Subtitle {
  std::string video;
  std::string text_id;
};

// To the host.
struct ZoomControl {
  bool zoom = false;
};
struct ZoomReset {};
struct LoadingScreen {
  bool visible = false;
};
struct LevelLoaded {};
struct ScreenshotRequest {};
// A small picture of the frame's middle, the rooms without the interface over them and without the object `left_out`
// of the level, when one is named, of that size in pixels, written whole to the file, or else the file is removed. It
// is drawn between frames, or before the level ends, whichever comes first. A failure goes to the debug output. The
// scene may change between the request and the drawing: `ready`, when there is one, is asked just before the frame is
// drawn, and a false answer leaves the file as it was. A picture the same as the one last written to the file, which is
// still there, is not written again; otherwise `written`, when there is one, is told once the new file is in place.
struct SmallFrameRequest {
  std::string file;
  int width = 0;
  int height = 0;
  std::function<bool()> ready;
  std::function<void()> written;
  std::string left_out;
};

}  // namespace host

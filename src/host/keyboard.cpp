/*
 * Turns key presses, typed text and the back button into edits of the focused text and messages on
 * the bus. Each entry point calls the engine's `CatchUp` before it looks at the scene, and both
 * kinds of edit end in `Retype`, which raises `TextChange`.
 */
#include "host/keyboard.h"

#include <algorithm>

#include "host/bus.h"
#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/utf8.h"

namespace host {
namespace {

// A field behind a window that lies above it, which takes the pointer from it, takes no keys either.
Node* FindFocused(const Scene::Graph& graph) {
  // The highest stamp wins and zero means no focus: of 3 and 7 the 7 is taken, or the 3 when the
  // other takes no input.
  Node* focused = nullptr;
  for (Node* node : graph.EditableTexts()) {
    if (node->label.focus > (focused ? focused->label.focus : 0) && node->TakesInput()) focused = node;
  }
  return focused;
}

void Retype(Engine& engine, Node& node, std::string_view text) {
  // Typing into a full field comes out as the same text, and raises no event.
  if (text == engine.scene.graph().layout.TextOf(node)) return;
  node.label.Show(std::string(text));
  engine.scene.graph().Touch();
  engine.Deliver(node.GetHandler(Event::TextChange));
}

}  // namespace

void Keyboard::Key(int code, bool alt) {
  engine_.CatchUp();
  if (alt && code == KEY_F1) {
    if (engine_.platform.IsCheatBuild()) engine_.Deliver([&] { engine_.bus.Send(ConsoleToggle{}); });
    return;
  }
  if (Node* node = FindFocused(engine_.scene.graph())) {
    const std::string& text = engine_.scene.graph().layout.TextOf(*node);
    if (code == KEY_ENTER) {
      engine_.Deliver(node->GetHandler(Event::TextEnter));
    } else if (code == KEY_BACKSPACE && !text.empty()) {
      // Counted in characters, so that a letter of several bytes goes whole.
      Retype(engine_, *node, FirstCharacters(text, CountCharacters(text) - 1));
    }
  }
  if (!engine_.platform.IsCheatBuild()) return;
  engine_.Deliver([&] { engine_.bus.Send(CheatKey{code}); });
  engine_.Deliver([&] { engine_.bus.Send(ConsoleKey{code}); });
}

void Keyboard::Type(const std::string& utf8) {
  engine_.CatchUp();
  Node* node = FindFocused(engine_.scene.graph());
  if (!node) return;
  std::string typed = utf8;
  // Unsigned, because in a signed char the bytes of a multi-byte letter are negative and would be
  // erased too.
  std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
  const std::string text = engine_.scene.graph().layout.TextOf(*node) + typed;
  Retype(engine_, *node, FirstCharacters(text, node->label.max_characters));
}

void Keyboard::Back() {
  engine_.CatchUp();
  engine_.Deliver([&] { engine_.bus.Send(BackButton{}); });
}

}  // namespace host

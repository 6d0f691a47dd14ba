// The three tabs at the right edge that count the collectibles, the puzzle pieces and the morphing objects.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/interface/sliding_tab.h"

namespace casebook {

class CounterTab : public SlidingTab {
 public:
  void Init(double depth) override;
  // With the group it stays until the group closes; alone it leaves by itself.
  void Show(std::optional<int> count, bool with_group);
  void Hide();
  bool IsOut() const;  // On screen, or on its way in or out.
  // A counter that only tells of a find and came alone goes as a close-up comes up over the room: nothing on it is to
  // be pressed, and it would stand bright on the close-up's shade, whose view it has nothing to do with.
  void GiveWayToACloseUp();

 protected:
  struct Style {
    double rest_x;
    double shown_x;
    std::string name_text;  // Both after "txt_<module>".
    std::string count_text;
    std::string name_id;  // After "str_<module>"; the count's id ends as its text does.
    std::string album;    // The room that a press opens. Without one the tab has no button.
    std::string sound;    // Of every slide.
  };

  CounterTab(Hub& hub, Style style) : SlidingTab(hub), style_(std::move(style)) {}
  static Style AlbumStyle(const std::string& album);

 private:
  void OpenAlbum();
  bool AnyCounterOut() const;

  Style style_;
  bool alone_ = false;  // Shown by itself, to leave again by itself.
};

class CollectiblesTab : public CounterTab {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Collectibles;
  explicit CollectiblesTab(Hub& hub);
};

class Collectibles2Tab : public CounterTab {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Collectibles2;
  explicit Collectibles2Tab(Hub& hub);
};

class MorphTab : public CounterTab {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Morph;
  explicit MorphTab(Hub& hub);
};

}  // namespace casebook

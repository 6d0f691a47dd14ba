// The map: where the player has been, where there is something to do, and the quick way there.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

struct MapRoom;

// Nothing of it is saved: the events that are replayed at a level's load report every visit and lock again.
class StoryMap : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Map;
  explicit StoryMap(Hub& hub);

  void Init(double depth) override;

  void Show();
  void Close();
  // From the start of the opening to the start of the closing.
  bool is_in_map() const { return phase_ == Phase::Opening || phase_ == Phase::Open; }

  // A key that the map lacks is ignored. The flags show at the next opening, which is the first to build the map.
  void VisitMapRoom(const std::string& key);
  void LockMapRoom(const std::string& key, bool lock);
  void ActiveTaskRoom(const std::string& key, bool active);

 private:
  enum class Phase { Closed, Opening, Open, Closing };

  struct Room {
    const MapRoom& place;
    bool visit = false;
    bool lock = false;
    bool activ = false;  // It holds an open task.
  };

  void Build();
  void BuildRoom(const MapRoom& room);
  void ShowVisited(const Room& room);
  void BindButtons();

  void EndOpening();
  void EndClosing();
  void SetUsable(bool usable);

  void LayOutScreen(int screen);
  void PlacePlayer(const MapRoom& room);
  void LightCity(const std::string& city, bool lit);
  void RefreshMarker(const Room& room);

  void PressRoom(const MapRoom& room);
  void LeavePressedRoom();
  void TravelTo(const MapRoom& room);

  void OpenCity(const std::string& city);
  void CloseCity();
  void Zoom(const std::string& city, bool in);

  Room* FindRoom(const std::string& key);

  bool built_ = false;
  Phase phase_ = Phase::Closed;
  std::map<std::string, Room> rooms_;
  const MapRoom* pos_player_ = nullptr;
  const MapRoom* pressed_room_ = nullptr;  // Lit until the press timer ends.
  std::string open_city_;                  // While there is one, the close button closes it and not the map.
  std::vector<std::string> ambience_;      // As it played when the map had opened.
};

}  // namespace casebook

// The frame that hosts a hidden-object scene: as a room of a chapter, in an opened item or in the replay mode.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/framework/progress_record.h"
#include "game/framework/service.h"

namespace casebook {

class HoScene;

// Takes a scene through a visit. When it begins afresh, whether it is timed and what its win leads to are for the host
// to say.
class HoFrame final : public Service {
 public:
  using Factory = std::function<std::unique_ptr<HoScene>(HoFrame&)>;

  // `place` is "ho_<key>" or "inv_<key>", and the record is "win_<key>". The scene file has been loaded.
  HoFrame(Hub& hub, std::string place, const Factory& make);
  ~HoFrame();

  const std::string& Place() const { return place_; }
  const std::string& Key() const { return key_; }
  std::string Event() const { return "win_" + key_; }
  ProgressRecord& Record() const;

  void Begin();    // With nothing found, every step still to do and the scene's own state at its defaults.
  void Restore();  // Once after a load, for a scene that has begun.

  // A visit, in its order.
  void Enter();  // Brings the picture in line with the record.
  void ShowPanel();
  void Open();
  void Leave();
  void Close();

  // A scene that fills the screen has music of its own.
  void StartMusic();
  void FadeMusic();  // As it is left.
  void EndMusic();   // Once it is gone.

 private:
  friend class HoScene;

  std::string place_;
  std::string key_;
  std::unique_ptr<HoScene> scene_;
};

}  // namespace casebook

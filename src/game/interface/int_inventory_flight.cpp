// How a picked-up object turns into its item and flies into the inventory bar.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/framework/names.h"
#include "game/interface/int_inventory.h"
#include "host/transporter.h"

namespace casebook {
namespace {

using host::Kind;
using host::Pair;

constexpr double MORPH_TIME = 0.3;
constexpr double MORPH_DEPTH = 1000;
constexpr double FLASH_DEPTH = 1001;
constexpr auto FLASH = "assets/levels/common/fx/inv/fx_flash";
constexpr auto SMOKE = "assets/levels/common/fx/inv/fx_smoke";

}  // namespace

void Inventory::HoldFlights(bool held) {
  if (held) LandFlights();
  flight_holds_ = std::max(0, flight_holds_ + (held ? 1 : -1));
  if (flight_holds_ > 0) return;
  for (const host::Callback& flight : std::exchange(held_flights_, {})) flight();
}

void Inventory::FlyIn(const std::string& item, const std::string& from, const std::string& picture) {
  const int count = copies_.at(item).count;
  const bool first_copy = count == 1;
  const std::string flyer = "fly_int_inventory_" + GetObjectName(item) + "_" + std::to_string(count);
  const std::string slot = strip_.SubHub(item).Name();

  scene.Create(Kind::Group, flyer, TOP_LAYER).SetInput(false).SetPosition(scene[from].PositionIn(TOP_LAYER));
  scene[from].SetPosition({}).AttachTo(flyer);
  ++flights_;
  if (first_copy) scene[slot].SetScale(0);  // The landing shows it.

  // Once, whether the transporter brings it or it is landed at once.
  const auto land = [this, item, from, flyer, slot, first_copy] {
    if (!in_the_air_.erase(flyer)) return;
    turning_.erase(flyer);
    cmn.engine.transporter.Stop(flyer);
    if (first_copy) scene[slot].SetScale(1);
    AnimEnded();
    scene[from].Delete();
    ExecuteAddEndFunc(item);
    EndFlight();
    scene[flyer].Delete();
    RequestClose();
  };
  in_the_air_[flyer] = land;
  const auto fly = [this, flyer, slot, first_copy, land] {
    if (in_the_air_.contains(flyer)) cmn.engine.transporter.SceneToSlot(flyer, slot, first_copy, land);
  };
  if (header_layout_) {
    fly();
  } else {
    Morph(flyer, from, picture.empty() ? scene[item].Res() : picture, fly);
  }
}

// Under a flash the scene object shrinks away while the picture grows in its place.
void Inventory::Morph(const std::string& flyer, const std::string& from, const std::string& picture,
                      host::Callback on_end) {
  const std::string effect = "fx_" + GetObjectName(from);
  const host::Object morph = scene.Create(Kind::Picture, from + "_morph", flyer);
  morph.SetRes(picture).SetDepth(MORPH_DEPTH).SetScale(0);
  scene.Create(Kind::Particles, effect + "_top", flyer).SetRes(FLASH).SetDepth(FLASH_DEPTH);

  // At the end of the turn, or cut short by a take-off.
  turning_[flyer] = [this, flyer, from, morph, effect, on_end = std::move(on_end)] {
    scene[from].StopAnimation(Pair::Scale).SetScale({0, 0});
    morph.StopAnimation(Pair::Scale).SetScale({1, 1});
    scene.Create(Kind::Particles, effect + "_bot", flyer).SetRes(SMOKE);
    on_end();
  };
  const auto turned = [this, flyer] {
    if (auto turn = turning_.extract(flyer)) turn.mapped()();
  };
  scene[from].AnimateTo(Pair::Scale, {0, 0}, MORPH_TIME);
  morph.AnimateTo(Pair::Scale, {1, 1}, MORPH_TIME, {}, turned);
}

void Inventory::TakeOffFlights() {
  for (auto& [flyer, turn] : std::exchange(turning_, {})) turn();
}

void Inventory::LandFlights() {
  // Each landing takes itself off the list, and what it picks up anew flies as usual.
  std::vector<host::Callback> landings;
  for (const auto& [flyer, land] : in_the_air_) landings.push_back(land);
  for (const host::Callback& land : landings) land();
}

void Inventory::ExecuteAddEndFunc(const std::string& item) {
  const auto copies = copies_.find(item);
  if (copies == copies_.end()) return;
  // A copy, since the function may add or remove the item.
  if (const host::Callback on_landed = copies->second.on_landed) on_landed();
}

void Inventory::EndFlight() { flights_ = std::max(0, flights_ - 1); }

}  // namespace casebook

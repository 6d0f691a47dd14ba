// The audio channels, through which the whole game plays its sounds. Paths lie below "assets/audio/" and have no
// extension; times are in seconds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/service.h"

namespace casebook {

// Sound effects, ambience, music, ambient music, voices.
enum class Channel { Sfx, Env, Mus, MusEnv, Voc };

class Audio : public Service {
 public:
  using Service::Service;

  // A loop that its channel already lists is not started again, but a sound effect always is. Music stops other music.
  void PlayAudio(Channel channel, const std::string& path, bool loop = false, double fade_in = 0);
  void PlaySfx(const std::string& path) { PlayAudio(Channel::Sfx, path); }
  void StopAudio(Channel channel, const std::string& path, double fade_out = 0);
  // What was started and not stopped, in order. A sound that has ended by itself stays listed.
  std::vector<std::string> GetAudio(Channel channel) const;

  // Makes these the ambience loops; those among them that already play go on undisturbed.
  void EnvPlay(const std::vector<std::string>& paths, double fade_in = 0);

  // The ambient music: without a path, its nine tracks in random order. A path plays for one turn and is followed by
  // the tracks, or with `loop` starts again at every turn. `turn_length` holds for the first turn only.
  void PlayMusEnv(const std::string& path = {}, bool loop = false, std::optional<double> turn_length = {});
  void StopMusEnv(bool keep_rotating = false);

  void StopAllEnv();
  void StopAllMus();
  void StopAllVoc();

 private:
  std::vector<std::string>& Listed(Channel channel);
  void StopAll(Channel channel, double fade_out);

  std::array<std::vector<std::string>, 5> listed_;
  int last_track_ = 0;
};

}  // namespace casebook

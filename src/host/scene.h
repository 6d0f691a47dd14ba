// The scene graph: every named object of the running level.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/object.h"

namespace host {

class Engine;

// The objects that the host makes anew for every level, from the bottom up.
inline const std::string LEVEL_LAYER = "level_layer";
inline const std::string ROOM_HUB = "room_hub";  // Inactive and never drawn: what is not on screen waits here.
inline const std::string OUTER_INTERFACE_LAYER = "outer_interface_layer";
inline const std::string INTERFACE_LAYER = "interface_layer";  // Under the outer one.
inline const std::string TRANSPORTER_LAYER = "transporter_layer";
inline const std::string APPLICATION_LAYER = "application_layer";

class Scene {
 public:
  // `pre_read` is the file of the scene files' pre-read form, if there is one.
  explicit Scene(Engine& engine, const std::string& pre_read = {});
  ~Scene();

  Object operator[](std::string name) { return {*this, std::move(name)}; }

  // Makes an object, in place of any other of that name; unattached when no parent is given.
  Object Create(Kind kind, const std::string& name, const std::string& parent = {});

  // Creates the objects of "<module_path>.xml", unattached, and throws `DataError` when the file is wrong or missing.
  // With a `Rename`, each occurrence of `from` in an object's name becomes `to`; where one of `first` begins, that
  // pair is taken instead.
  struct Rename {
    std::string from;
    std::string to;
    std::vector<std::pair<std::string, std::string>> first;
  };
  void Load(const std::string& module_path, const Rename& rename = {});
  // How many files the loads so far took from their pre-read form, and how many they parsed: for tests and benchmarks.
  struct FilesRead {
    std::size_t ahead = 0;
    std::size_t parsed = 0;
  };
  FilesRead FilesReadSoFar() const;

  // Freezes the level layer.
  void SetLevelPaused(bool paused);
  bool LevelPaused() const;

  // While baked, an object that fades is drawn as one picture: its parts composed among themselves, then faded.
  void Bake(const std::string& name, bool baked);
  // Hints about graphics memory. They change nothing that can be seen.
  void ReleaseGraphics(const std::string& name);
  void ReleaseUnusedResources();

  // For the rest of the host.
  class Graph;
  Graph& graph() const { return *graph_; }

 private:
  class Loader;
  std::unique_ptr<Graph> graph_;
  std::unique_ptr<Loader> loader_;
};

}  // namespace host

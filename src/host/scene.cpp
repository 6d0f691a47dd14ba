#include "host/scene.h"

#include "host/graph/graph.h"
#include "host/scene_file/loader.h"

namespace host {

Scene::Scene(Engine& engine, const std::string& pre_read)
    : graph_(std::make_unique<Graph>(engine)), loader_(std::make_unique<Loader>(engine, pre_read)) {}
Scene::~Scene() { graph_->DeleteAll(); }

Object Scene::Create(Kind kind, const std::string& name, const std::string& parent) {
  Object object(*this, name.empty() ? graph_->MakeUpName("code") : name);
  graph_->Create(kind, object.Name());
  return object.AttachTo(parent);
}

void Scene::Load(const std::string& module_path, const Rename& rename) { loader_->Load(module_path, rename); }
Scene::FilesRead Scene::FilesReadSoFar() const { return loader_->FilesReadSoFar(); }

void Scene::SetLevelPaused(bool paused) { graph_->SetLevelPaused(paused); }
bool Scene::LevelPaused() const { return graph_->LevelPaused(); }

// Whoever draws looks after its own memory. A baked object fades as one picture, so that what its opaque parts cover
// stays hidden at every alpha.
void Scene::Bake(const std::string& name, bool baked) {
  if (Node* node = graph_->Address(name)) node->baked = baked;
}
void Scene::ReleaseGraphics(const std::string& name) { graph_->Address(name); }
void Scene::ReleaseUnusedResources() {}

}  // namespace host

/*
 * Keeps a registry of scene builders and swaps the active scene by running one. LoadScene checks
 * the number and leaves the work to the end of the frame, while LoadSceneNow does it at once; both
 * end in Build, which clears the old scene, builds the new one and then tells the listeners.
 */
#include "platform/core/Scenes.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace wr {
namespace {
struct SceneEntry {
  std::string name;
  SceneManager::Builder builder;
};
// Registrations run during static initialization in other files, in no fixed order, so the map
// must be created on first use.
std::map<int, SceneEntry>& SceneRegistry() {
  static std::map<int, SceneEntry> r;
  return r;
}
struct ActiveState {
  int index = -1;
  std::string name;
  std::vector<std::pair<int, std::function<void(int)>>> listeners;
  int nextListener = 1;
};
ActiveState& Active() {
  static ActiveState s;
  return s;
}

void Build(int number) {
  Engine& e = Engine::Get();
  e.DestroyAllExceptPersistent();
  // at() throws for an unknown number. Both loaders check first, and entries are not removed, so a
  // check made earlier in the frame still holds here.
  auto& entry = SceneRegistry().at(number);
  // Set before the builder runs, so code it calls already sees the new scene's number and name.
  Active().index = number;
  Active().name = entry.name;
  e.BeginBatch();
  entry.builder();
  e.EndBatch();
  // Iterates over a copy, so a listener may add or remove listeners. One removed during this pass
  // is still called, and one added waits for the next scene.
  auto listeners = Active().listeners;
  for (auto& [id, fn] : listeners) fn(number);
}
}  // namespace

void SceneManager::Register(int number, std::string name, Builder builder) {
  // Registering a number again replaces its earlier entry.
  SceneRegistry()[number] = {std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int number) { return SceneRegistry().count(number) > 0; }

std::string SceneManager::SceneName(int number) {
  auto it = SceneRegistry().find(number);
  return it == SceneRegistry().end() ? std::string() : it->second.name;
}

int SceneManager::SceneNumber(std::string_view name) {
  // The map is ordered by number, so the lowest one wins if two scenes share a name.
  for (auto& [n, e] : SceneRegistry())
    if (e.name == name) return n;
  return -1;
}

void SceneManager::LoadScene(int number) {
  if (!HasScene(number)) {
    Log::Error("no scene number " + std::to_string(number));
    return;
  }
  Engine::Get().SetEndOfFrameAction([number] { Build(number); });
}

void SceneManager::LoadScene(std::string_view name) {
  int n = SceneNumber(name);
  if (n < 0) {
    Log::Error("no scene named " + std::string(name));
    return;
  }
  LoadScene(n);
}

void SceneManager::LoadSceneNow(int number) {
  if (!HasScene(number)) {
    Log::Error("no scene number " + std::to_string(number));
    return;
  }
  // A load the replaced scene asked for is stale once another scene is built now.
  Engine::Get().SetEndOfFrameAction(nullptr);
  Build(number);
}

int SceneManager::activeSceneIndex() { return Active().index; }
const std::string& SceneManager::activeSceneName() { return Active().name; }

int SceneManager::AddLoadedListener(std::function<void(int)> fn) {
  int id = Active().nextListener++;
  Active().listeners.push_back({id, std::move(fn)});
  return id;
}

void SceneManager::RemoveLoadedListener(int id) {
  std::erase_if(Active().listeners, [id](auto& l) { return l.first == id; });
}

// Registered scenes stay. nextListener is not rewound, so an id from before the reset cannot
// remove a newer listener.
void SceneManager::ResetForEngine() {
  Active().index = -1;
  Active().name.clear();
  Active().listeners.clear();
}

}  // namespace wr

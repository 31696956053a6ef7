#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace wr {

// Numbered scenes (0 home, 1..18 maps) built by registered C++ builders.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(int number, std::string name, Builder builder);
  static bool HasScene(int number);
  static std::string SceneName(int number);
  // Scene number by name, -1 when none.
  static int SceneNumber(std::string_view name);

  // Loads at the end of the current frame: non-persistent objects are destroyed, then the
  // builder runs and the new objects wake.
  static void LoadScene(int number);
  static void LoadScene(std::string_view name);
  // Loads at once; for start-up and tests, never from inside a frame.
  static void LoadSceneNow(int number);

  static int activeSceneIndex();
  static const std::string& activeSceneName();
  // Called after each scene is built (e.g. to bake navigation). Returns an id for removal.
  static int AddLoadedListener(std::function<void(int number)> fn);
  static void RemoveLoadedListener(int id);

  static void ResetForEngine();  // forget the active scene (a new engine starts empty)
};

#define WR_CONCAT_INNER(a, b) a##b
#define WR_CONCAT(a, b) WR_CONCAT_INNER(a, b)
// Registers a scene builder at static-initialization time (content is an object library).
#define WR_REGISTER_SCENE(number, name, fn)                           \
  static const bool WR_CONCAT(wrSceneRegistered_, __COUNTER__) = [] { \
    ::wr::SceneManager::Register(number, name, fn);                   \
    return true;                                                      \
  }()

}  // namespace wr

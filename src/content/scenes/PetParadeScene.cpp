#include "content/templates/PetModels.h"
#include "data/Catalogues.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "progression/PetSpawner.h"

namespace wr {
namespace {
constexpr int kPerRow = 5;

// Every pet on a lawn, two rows facing the camera: a developer's look at the models.
void BuildPetParade() {
  RenderWorld::Get().environment = Environment{};
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, 150, 0});
  sun->AddComponent<DirectionalLight>();
  GameObject* lawn = GameObject::Create("Lawn");
  lawn->transform().SetLocalScale({30, 1, 30});
  lawn->AddComponent<MeshRenderer>(MeshLibrary::Plane(), Material::Make(ColorHex(0x9BE07A)));
  const auto& pets = PetCatalogue::Get();
  GameObject* parade = GameObject::Create("Parade");
  for (std::size_t id = 1; id < pets.size(); ++id) {
    int i = static_cast<int>(id) - 1;
    GameObject* model = BuildPetModel(parade->transform(), pets[id].sprite_Pet_Avatar);
    float x = (static_cast<float>(i % kPerRow) - (kPerRow - 1) / 2.f) * 0.75f;
    float z = i < kPerRow ? 0.6f : -0.4f;
    model->transform().SetLocalPosition({x, 0, z});
    model->transform().SetLocalEulerAngles({0, static_cast<float>(i % 3 - 1) * 15.f, 0});
  }
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Camera::kMainTag);
  cam->transform().SetPosition({0, 1.35f, 3.6f});
  cam->transform().SetRotation(Euler(18, 180, 0));
  cam->AddComponent<Camera>()->fieldOfView = 40;
}
// A round of map 12 where every participant brings a pet, so the followers can be watched on
// a real course (the round's own set-up spawns only the player's pet and some bots').
struct EveryonesPet : Component {
  Ref<GameManager> round;
  void Update(float) override {
    GameManager* gm = GameManager::Instance;
    if (!gm || round.get() == gm || gm->playerList.empty()) return;
    round = gm;
    int models = static_cast<int>(PetCatalogue::Get().size()) - 1;
    int next = 0;
    for (const Ref<Player>& p : gm->playerList)
      if (p) PetSpawner::Spawn(p->gameObject(), next++ % models);
  }
};

void BuildRoundWithPets() {
  GameObject* keeper = GameObject::Create("EveryonesPet");
  GameObject::DontDestroyOnLoad(keeper);
  keeper->AddComponent<EveryonesPet>();
  SceneManager::LoadScene(12);
}
}  // namespace
WR_REGISTER_SCENE(124, "DEV_PETS", BuildPetParade);
WR_REGISTER_SCENE(129, "DEV_ROUND_PETS", BuildRoundWithPets);
}  // namespace wr

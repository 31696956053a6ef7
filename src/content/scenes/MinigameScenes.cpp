// Developer scenes of the minigame hub: each game alone, shown, in mid-play and at its
// results, played through its own buttons by a short script.
#include <functional>
#include <utility>
#include <vector>

#include "content/scenes/DevScreens.h"
#include "minigames/ClawMachine/ClawController.h"
#include "minigames/ClawMachine/GameController.h"
#include "minigames/DropGame/GameController.h"
#include "minigames/HitReward/GameController.h"
#include "minigames/MiniGameManager.h"
#include "minigames/SlotMachine/GameController.h"
#include "minigames/TreasureHunt/GameController.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace minigame_scenes {

enum class DemoStage { Shown, MidPlay, Results };

using Script = std::vector<std::pair<float, std::function<void()>>>;

// Plays a script: each step after its delay from the scene's start.
struct MinigameDemo : Component {
  Script steps;
  void Start() override {
    for (auto& [seconds, step] : steps) Invoke(step, seconds);
  }
};

Script TreasureHuntScript(DemoStage stage) {
  auto open = [](int place) {
    return [place] { TreasureHunt::GameController::ins->LootboxSelected(place); };
  };
  if (stage == DemoStage::MidPlay) return {{0.5f, open(1)}, {2.7f, open(3)}};
  return {{0.5f, open(1)}, {2.7f, open(3)}, {4.9f, open(5)}, {7.0f, open(0)}, {9.1f, open(2)}};
}

// Mid-play: the reels turning; results: a sure win on the gem's prize popup.
Script SlotMachineScript(DemoStage stage) {
  if (stage == DemoStage::MidPlay) return {{0.5f, [] { SlotMachine::GameController::ins->CheckResults(); }}};
  return {{0.5f, [] {
             auto* game = SlotMachine::GameController::ins;
             game->chanceRatio = 100;
             for (auto& symbol : game->SlotTypes)
               symbol.rewardChance = symbol.rewardCategory == RewardEnum::Gem ? 100 : -1;
             game->CheckResults();
           }}};
}

// Mid-play: the claw sinking with open arms; results: the catch listed.
Script ClawMachineScript(DemoStage) {
  return {{0.6f, [] { ClawMachine::GameController::ins->clawController->ControlButtons("Left"); }},
          {1.0f, [] { ClawMachine::GameController::ins->clawController->ControlButtonPointUp(); }},
          {2.0f, [] { ClawMachine::GameController::ins->PullReward(); }}};
}

// Mid-play: the coin bouncing through the pegs; results: its slot's prize on show.
Script CoinDropScript(DemoStage stage) {
  float dropAt = stage == DemoStage::MidPlay ? 1.6f : 1.2f;
  return {{dropAt, [] { DropGame::GameController::ins->DropCoin(); }}};
}

// Mid-play: the knife in flight; results: the wheel stopped and the prize on show.
Script KnifeHitScript(DemoStage stage) {
  float throwAt = stage == DemoStage::MidPlay ? 1.f : 0.5f;
  return {{throwAt, [] { HitReward::GameController::ins->HitReward(); }}};
}

Script ScriptOf(int slot, DemoStage stage) {
  if (stage == DemoStage::Shown) return {};
  switch (slot) {
    case MiniGameManager::kClawMachine:
      return ClawMachineScript(stage);
    case MiniGameManager::kCoinDrop:
      return CoinDropScript(stage);
    case MiniGameManager::kKnifeHit:
      return KnifeHitScript(stage);
    case MiniGameManager::kSlotMachine:
      return SlotMachineScript(stage);
    case MiniGameManager::kTreasureHunt:
      return TreasureHuntScript(stage);
    default:
      return {};
  }
}

void BuildMinigameScene(int slot, DemoStage stage) {
  DevScreen dev = BuildDevCanvas();
  auto* hub = dev.screens->GetComponentInChildren<MiniGameManager>(true);
  dev.screens->AddComponent<DevStart>()->run = [hub, slot] {
    GameObject* game = hub->minigameSlots[static_cast<std::size_t>(slot)].get();
    if (!game) return;  // not in the build yet
    game->SetActive(true);
    hub->currentNameSpcae = slot;
  };
  dev.screens->AddComponent<MinigameDemo>()->steps = ScriptOf(slot, stage);
}

void RegisterMinigameScenes() {
  const std::pair<int, const char*> games[] = {{MiniGameManager::kClawMachine, "CLAW_MACHINE"},
                                               {MiniGameManager::kCoinDrop, "COIN_DROP"},
                                               {MiniGameManager::kKnifeHit, "KNIFE_HIT"},
                                               {MiniGameManager::kSlotMachine, "SLOT_MACHINE"},
                                               {MiniGameManager::kTreasureHunt, "TREASURE_HUNT"}};
  // Plain names rather than a structured binding: clang 14 cannot capture one.
  for (const auto& game : games) {
    const int slot = game.first;
    const std::string name = game.second;
    SceneManager::Register(130 + slot, "DEV_" + name, [slot] { BuildMinigameScene(slot, DemoStage::Shown); });
    SceneManager::Register(140 + slot, "DEV_" + name + "_PLAY",
                           [slot] { BuildMinigameScene(slot, DemoStage::MidPlay); });
    SceneManager::Register(150 + slot, "DEV_" + name + "_RESULTS",
                           [slot] { BuildMinigameScene(slot, DemoStage::Results); });
  }
  SceneManager::Register(123, "DEV_FORTUNE_WHEEL",
                         [] { BuildMinigameScene(MiniGameManager::kFortuneWheel, DemoStage::Shown); });
}
const bool minigameScenesRegistered = (RegisterMinigameScenes(), true);

}  // namespace minigame_scenes
}  // namespace wr

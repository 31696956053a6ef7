#pragma once
#include "match/MatchServices.h"

namespace wr {

class StageManager;

// The round's services on the front end that lives for the whole process: the save tree
// and its operations, the round's quest caches, the stored preferences and the audio
// manager. Each call goes to the current StageManager, which must exist during a round.
class StageMatchServices : public MatchServices {
 public:
  // The one instance, which the StageManager offers to rounds while it lives.
  static StageMatchServices& Shared();

  int LeaderboardSize() const override;
  std::string LeaderboardName(int row) const override;
  void AddCrown(int row) override;
  void AddGem(int amount) override;
  int SelectedSkin() const override;
  int SelectedPet() const override;
  int SkinCount() const override;
  bool IsSoundEffectOn() const override;
  bool IsDisplayNameOn() const override;
  bool IsPCGame() const override;
  DebugSwitches Debug() const override;
  int TutorialStep() const override;
  void SetTutorialStep(int step) override;

  void AddQuestPlayMatch(int count) override;
  void AddQuestPunch(int count) override;
  void AddMatchWon() override;
  void ResetCacheQuest() override;
  void CommitQuestCounters() override;
  std::vector<QuestProgress> OpenDailyQuests() const override;

  int GetPref(std::string_view key, int fallback) const override;
  void SetPref(std::string_view key, int value) override;

  void PlaySound(int effect, float volume) override;
  void PlayInter(int jingle, float volume) override;
  void PlayBGM(int music, float volume) override;
  void StopBGM() override;
  void StopInter() override;

  void SendEvent(const std::string& name) override;
  void SendStepEvent(int step, const std::string& message) override;
  int LastStepEvent() const override;
  void MarkRoundPlayed() override;

  void LoadHome() override;
  void SpawnPlayerPet(GameObject& player) override;
  void SpawnPeerPet(GameObject& participant, int petId) override;
  void SpawnBotPet(GameObject& bot) override;
  void RequestTrackingPermission() override;

 private:
  static StageManager& Stage();
};

}  // namespace wr

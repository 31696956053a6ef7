/*
 * Passes a round's requests on to the StageManager found at the moment of the call, so no state is
 * kept here. A missing StageManager or save tree throws std::logic_error, while a missing audio,
 * analytics, debug or permission object turns the call into a no-op or a default answer. Quest
 * amounts travel in two stages: the round adds them to caches on the StageManager, and
 * CommitQuestCounters later moves them into the save. OpenDailyQuests reads the saved counters
 * alone, so a round's own progress shows up there after the commit.
 */
#include "frontend/StageMatchServices.h"

#include <stdexcept>

#include "data/SkinData.h"
#include "frontend/DebugManager.h"
#include "frontend/StageManager.h"
#include "platform/core/Scenes.h"
#include "platform/storage/Prefs.h"
#include "progression/PetSpawner.h"
#include "services/AnalyticsEventManager.h"
#include "services/AttPermissionRequest.h"
#include "services/AudioManager.h"

namespace wr {
namespace {
SkinData& Save(StageManager& stage) {
  // Callers dereference the result at once, so a missing save stops here with a clear message
  // instead of a null access.
  if (!stage.skinData) throw std::logic_error("the front end has no save data");
  return *stage.skinData;
}
const playerInfo& Progress(StageManager& stage) { return Save(stage).database.playerInfo; }

// Maps a quest's type to the saved counter that measures it. A type outside the four cases, such
// as a bad value cast from stored data, counts as 0 progress.
int Counter(const QuestDataInfo& q, DailyQuestType type) {
  switch (type) {
    case DailyQuestType::WinMatch:
      return q.dailyNumberOfMatchesWon;
    case DailyQuestType::PunchPlayer:
      return q.dailyNumberOfPunch;
    case DailyQuestType::PlayMatch:
      return q.dailyNumberOfMatches;
    case DailyQuestType::PlayPvp:
      return q.dailyNumberOfPvp;
  }
  return 0;
}
}  // namespace

StageMatchServices& StageMatchServices::Shared() {
  // Built on the first call and kept until the process ends, so a reference to it stays valid
  // while StageManager instances come and go.
  static StageMatchServices services;
  return services;
}

StageManager& StageMatchServices::Stage() {
  // Looked up anew on every call and not cached, so a replaced StageManager is picked up at once.
  if (!StageManager::Instance) throw std::logic_error("a round needs the front end (StageManager)");
  return *StageManager::Instance;
}

int StageMatchServices::LeaderboardSize() const {
  return static_cast<int>(Save(Stage()).database.leaderboard.size());
}
std::string StageMatchServices::LeaderboardName(int row) const {
  return Save(Stage()).GetLeaderboard(row).namePlayer;
}
void StageMatchServices::AddCrown(int row) { Save(Stage()).AddCrown(row); }
void StageMatchServices::AddGem(int amount) { Save(Stage()).AddGem(amount, false); }
int StageMatchServices::SelectedSkin() const { return Progress(Stage()).skinSellectedId; }
int StageMatchServices::SelectedPet() const { return Progress(Stage()).petSellectedId; }
int StageMatchServices::SkinCount() const { return static_cast<int>(Save(Stage()).skinInfos.size()); }
bool StageMatchServices::IsSoundEffectOn() const { return StageManager::IsSoundEffectOn(); }
bool StageMatchServices::IsDisplayNameOn() const { return Progress(Stage()).settingDatabase.isDisplayName; }
bool StageMatchServices::IsPCGame() const { return Stage().isPCGame; }
MatchServices::DebugSwitches StageMatchServices::Debug() const {
  // Without a debug manager the switches take the defaults of DebugSwitches.
  const DebugManager* debug = Stage().debugManager.get();
  return debug ? DebugSwitches{debug->isOnlyOneBot, debug->playerNotLose} : DebugSwitches{};
}
int StageMatchServices::TutorialStep() const { return Save(Stage()).GetStepTutorial(); }
void StageMatchServices::SetTutorialStep(int step) { Save(Stage()).SetStepTutorial(step); }

void StageMatchServices::AddQuestPlayMatch(int count) { Stage().AddQuestPlayMatch(count); }
void StageMatchServices::AddQuestPunch(int count) { Stage().AddQuestPunch(count); }
// One call stands for one win; the amount is fixed, unlike the two counts above.
void StageMatchServices::AddMatchWon() { Stage().AddQuestWonMatch(1); }
void StageMatchServices::ResetCacheQuest() { Stage().ResetCacheQuest(); }

// The four caches reach the saved counters together, in one write of the save file.
void StageMatchServices::CommitQuestCounters() {
  // The order matters: the sums read the caches, so the reset has to come last, or the round's
  // counts would be lost. With 3 punches saved and 4 cached, the save holds 7 afterwards. Calling
  // this again without the reset in between would add the same 4 a second time.
  StageManager& stage = Stage();
  SkinData& save = Save(stage);
  QuestDataInfo& q = save.database.playerInfo.questDataInfo;
  q.dailyNumberOfMatchesWon += stage.dailyNumberOfMatchesWon;
  q.dailyNumberOfPunch += stage.dailyNumberOfPunch;
  q.dailyNumberOfMatches += stage.dailyNumberOfMatches;
  q.dailyNumberOfPvp += stage.dailyNumberOfPvp;
  save.Save();
  stage.ResetCacheQuest();
}

std::vector<MatchServices::QuestProgress> StageMatchServices::OpenDailyQuests() const {
  const SkinData& save = Save(Stage());
  const QuestDataInfo& q = save.database.playerInfo.questDataInfo;
  std::vector<QuestProgress> open;
  // Quests and claimed flags are matched by index, and the loop ends with the shorter list. With
  // five quests and three flags, the quests at index 3 and 4 are not reported.
  for (std::size_t i = 0; i < save.dailyQuestInfos.size() && i < q.questDailyClaimed.size(); ++i) {
    if (q.questDailyClaimed[i]) continue;
    const DailyQuestInfo& quest = save.dailyQuestInfos[i];
    // Progress is not capped at the target: 12 punches against a target of 10 are passed on as 12
    // and 10.
    open.push_back({quest.discribleQuest, Counter(q, quest.type), quest.numberOfTarget});
  }
  return open;
}

int StageMatchServices::GetPref(std::string_view key, int fallback) const {
  // The key is copied into a std::string for the store, as a string_view need not end in a null
  // character. The stored number is cut to int.
  return static_cast<int>(Prefs::GetInt(std::string(key), fallback));
}
void StageMatchServices::SetPref(std::string_view key, int value) { Prefs::SetInt(std::string(key), value); }

void StageMatchServices::PlaySound(int effect, float volume) {
  // Effect and jingle ids are narrowed to eight bits, so they must lie in 0 to 255; 260 would play
  // as 4. Music ids in PlayBGM are passed on unchanged.
  if (AudioManager* audio = Stage().audioManager.get())
    audio->PlaySFX(static_cast<std::uint8_t>(effect), volume);
}
void StageMatchServices::PlayInter(int jingle, float volume) {
  if (AudioManager* audio = Stage().audioManager.get())
    audio->PlayInter(static_cast<std::uint8_t>(jingle), volume);
}
void StageMatchServices::PlayBGM(int music, float volume) {
  if (AudioManager* audio = Stage().audioManager.get()) audio->PlayBGM(music, volume);
}
void StageMatchServices::StopBGM() {
  if (AudioManager* audio = Stage().audioManager.get()) audio->StopBGM();
}
void StageMatchServices::StopInter() {
  if (AudioManager* audio = Stage().audioManager.get()) audio->StopInter();
}

void StageMatchServices::SendEvent(const std::string& name) {
  if (AnalyticsEventManager* a = Stage().analyticsEventManager.get()) a->SentEvent(name);
}
void StageMatchServices::SendStepEvent(int step, const std::string& message) {
  if (AnalyticsEventManager* a = Stage().analyticsEventManager.get()) a->SendEventStep(step, message);
}
int StageMatchServices::LastStepEvent() const {
  AnalyticsEventManager* a = Stage().analyticsEventManager.get();
  // Without analytics the answer is 0, so a round opening that tests for step 10 does not match.
  return a ? a->Step : 0;
}
// StageUIManager::CheckVersion reads this flag and skips the version popup once a round has been
// played.
void StageMatchServices::MarkRoundPlayed() { Stage().isPlayAGame = true; }

void StageMatchServices::LoadHome() { SceneManager::LoadScene(0); }

// Pet id k follows as model k - 1; 0 is no pet.
void StageMatchServices::SpawnPlayerPet(GameObject& player) {
  // Zero and negative ids both spawn nothing, which keeps the model index from going below 0.
  if (int pet = SelectedPet(); pet > 0) PetSpawner::Spawn(player, pet - 1);
}

// The id comes from the caller, because the local save knows just the local player's pet.
void StageMatchServices::SpawnPeerPet(GameObject& participant, int petId) {
  if (petId > 0) PetSpawner::Spawn(participant, petId - 1);
}

// Bots get no pet id; the choice is left to the spawner, which is given the tutorial step.
void StageMatchServices::SpawnBotPet(GameObject& bot) { PetSpawner::SpawnForBot(bot, TutorialStep()); }

void StageMatchServices::RequestTrackingPermission() {
  if (AttPermissionRequest* request = Stage().attPermissionRequest.get())
    request->StartGetPermissionTracking();
}

}  // namespace wr

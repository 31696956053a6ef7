/*
 * Stands in for the game's services during match tests: constructing it installs it, and
 * destroying it uninstalls it. Calls from a round end up in public counters and lists that a test
 * reads afterwards, while the public switches and prefs let a test set the answers beforehand.
 * Sound and music are mostly dropped, and pets for bots go to PetSpawner.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "match/MatchServices.h"
#include "progression/PetSpawner.h"

namespace wr::test {

// Records what a round asks of the rest of the game; the league is `rows` named rivals
// with the player's own row last.
class FakeMatchServices : public MatchServices {
 public:
  // The destructor clears the installed services, so keep one fake alive at a time. `rows` sizes
  // crowns, which in turn sets the league: with 250 rows the player is row 249.
  explicit FakeMatchServices(int rows = 250) : crowns(rows, 0) { Install(this); }
  ~FakeMatchServices() override { Install(nullptr); }

  std::vector<int> crowns;
  int gems = 0, playMatch = 0, punches = 0, matchesWon = 0;
  int cacheResets = 0, commits = 0, bgmStops = 0, homeLoads = 0, trackingRequests = 0;
  int step = 13;
  DebugSwitches debug;
  bool soundOn = true, pc = true, namesOn = true;
  // The transparent comparator lets GetPref search with a string_view without building a string
  // first.
  std::map<std::string, int, std::less<>> prefs;
  std::vector<int> sounds;
  std::vector<std::string> events;
  int lastStep = 0;
  bool roundPlayed = false;

  int LeaderboardSize() const override { return static_cast<int>(crowns.size()); }
  std::string LeaderboardName(int row) const override {
    return row == LeaderboardSize() - 1 ? "You" : "Rival" + std::to_string(row);
  }
  // at() throws on a row outside the league, so a wrong row fails the test instead of writing past
  // the end.
  void AddCrown(int row) override { crowns.at(row) += 1; }
  void AddGem(int amount) override { gems += amount; }
  int SelectedSkin() const override { return 3; }
  int SelectedPet() const override { return 0; }
  int SkinCount() const override { return 20; }
  bool IsSoundEffectOn() const override { return soundOn; }
  bool IsDisplayNameOn() const override { return namesOn; }
  bool IsPCGame() const override { return pc; }
  int TutorialStep() const override { return step; }
  DebugSwitches Debug() const override { return debug; }
  void SetTutorialStep(int s) override { step = s; }
  void AddQuestPlayMatch(int n) override { playMatch += n; }
  void AddQuestPunch(int n) override { punches += n; }
  void AddMatchWon() override { ++matchesWon; }
  // Wipes the three quest counters; crowns, gems and the commit count stay.
  void ResetCacheQuest() override {
    ++cacheResets;
    playMatch = punches = matchesWon = 0;
  }
  // Only counts the call. The quest counters keep their values, so a test can still read them
  // after a commit.
  void CommitQuestCounters() override { ++commits; }
  // The progress follows playMatch, so the quest display sees what the round has added so far, out
  // of 3.
  std::vector<QuestProgress> OpenDailyQuests() const override { return {{"Play 3 matches", playMatch, 3}}; }
  int GetPref(std::string_view key, int fallback) const override {
    auto it = prefs.find(key);
    return it == prefs.end() ? fallback : it->second;
  }
  void SetPref(std::string_view key, int value) override { prefs[std::string(key)] = value; }
  void PlaySound(int effect, float) override { sounds.push_back(effect); }
  void PlayInter(int, float) override {}
  void PlayBGM(int, float) override {}
  void StopBGM() override { ++bgmStops; }
  void StopInter() override {}
  void SendEvent(const std::string& name) override { events.push_back(name); }
  void SendStepEvent(int s, const std::string& message) override {
    // Step 4 with message "Done" is recorded as STEP_4_Done, in the same list as the plain events.
    events.push_back("STEP_" + std::to_string(s) + "_" + message);
    lastStep = s;
  }
  int LastStepEvent() const override { return lastStep; }
  void MarkRoundPlayed() override { roundPlayed = true; }
  void LoadHome() override { ++homeLoads; }
  void SpawnPlayerPet(GameObject&) override {}  // the player has no pet here
  void SpawnPeerPet(GameObject&, int) override {}
  void SpawnBotPet(GameObject& bot) override { PetSpawner::SpawnForBot(bot, step); }
  void RequestTrackingPermission() override { ++trackingRequests; }
};

}  // namespace wr::test

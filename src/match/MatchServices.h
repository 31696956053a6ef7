#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class GameObject;

// What a round needs from the rest of the game: the league and the selected skin from the
// save, the day's quest counters, preferences, sound settings and music. The front end
// installs the real one at start-up; tests install a recording one.
class MatchServices {
 public:
  struct QuestProgress {
    std::string title;
    int current = 0;
    int target = 0;
  };
  // The developer switches of desktop builds (F10, F11).
  struct DebugSwitches {
    bool isOnlyOneBot = false;   // an offline round gets a single bot
    bool playerNotLose = false;  // the player's body neither falls nor is hit
  };

  virtual ~MatchServices() = default;
  static MatchServices& Get();
  // True when a replacement is installed or the front end is there to serve.
  static bool Installed();
  static void Install(MatchServices* services);  // not owned; nullptr uninstalls
  // The front end's services, used while nothing is installed; set while the front end
  // lives (not owned; nullptr when it goes).
  static void ProvideDefault(MatchServices* services);

  // The league: the last row is the player's own.
  virtual int LeaderboardSize() const = 0;
  virtual std::string LeaderboardName(int row) const = 0;
  virtual void AddCrown(int row) = 0;   // writes the save
  virtual void AddGem(int amount) = 0;  // writes the save
  virtual int SelectedSkin() const = 0;
  virtual int SelectedPet() const = 0;
  virtual int SkinCount() const = 0;
  virtual bool IsSoundEffectOn() const = 0;
  virtual bool IsDisplayNameOn() const = 0;  // the "show names" setting
  virtual bool IsPCGame() const = 0;
  virtual int TutorialStep() const = 0;
  virtual DebugSwitches Debug() const = 0;
  virtual void SetTutorialStep(int step) = 0;

  // The round's quest counters, committed to the save at the end of a finished round.
  virtual void AddQuestPlayMatch(int count) = 0;
  virtual void AddQuestPunch(int count) = 0;
  virtual void AddMatchWon() = 0;
  virtual void ResetCacheQuest() = 0;
  virtual void CommitQuestCounters() = 0;  // adds them to the daily quests and writes the save
  virtual std::vector<QuestProgress> OpenDailyQuests() const = 0;

  virtual int GetPref(std::string_view key, int fallback) const = 0;
  virtual void SetPref(std::string_view key, int value) = 0;

  // Sound: effects by number, jingles ("inter") and background music. The stops fade out.
  virtual void PlaySound(int effect, float volume) = 0;
  virtual void PlayInter(int jingle, float volume) = 0;
  virtual void PlayBGM(int music, float volume) = 0;
  virtual void StopBGM() = 0;
  virtual void StopInter() = 0;

  // Analytics: a plain event, a tutorial step event ("STEP_<step>_<message>"), and the number
  // of the last step event sent.
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendStepEvent(int step, const std::string& message) = 0;
  virtual int LastStepEvent() const = 0;
  // A round has been set up in this process.
  virtual void MarkRoundPlayed() = 0;

  // Leaves the match for the home scene.
  virtual void LoadHome() = 0;

  // Pets in the round, which belong to the collection: the player's chosen one, and the one
  // a bot may bring.
  virtual void SpawnPlayerPet(GameObject& player) = 0;
  virtual void SpawnBotPet(GameObject& bot) = 0;
  // Online: the pet another peer chose (pet id, 0 none) follows its participant.
  virtual void SpawnPeerPet(GameObject& participant, int petId) = 0;
  // Asks the system for permission to track the user (a new player's first round).
  virtual void RequestTrackingPermission() = 0;
};

}  // namespace wr

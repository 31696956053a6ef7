#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DailyQuestInfo.h"
#include "data/DataBase.h"
#include "data/SkinInfo.h"
#include "platform/core/Component.h"

namespace wr {

class JsonConverter;

// The live save tree and the catalogues, with every operation that changes saved progress.
// Writing operations end by writing the whole tree through the save store.
class SkinData : public Component {
 public:
  // Filled from the authored content.
  SkinData();

  std::vector<SkinInfo> skinInfos;
  std::vector<DailyQuestInfo> dailyQuestInfos;
  DataBase database;  // the built-in default tree until the save file is read
  std::vector<std::string> botNames;

  // Wiring, set by the front-end object that owns this component.
  Ref<JsonConverter> jsonConverter;
  std::function<void()> updateMoneyCounter;           // the home screen's coin counter
  std::function<void()> updateGemCounter;             // its gem counter
  std::function<void()> updateTicketCounter;          // its gold-ticket counter
  std::function<void(const std::string&)> sendEvent;  // analytics

  void AddMoney(std::int32_t value, bool isUpdate);
  void AddGem(std::int32_t value, bool isUpdate);
  void AddTicket(std::int32_t value, bool isUpdate);
  void AddCrown(std::int32_t id);
  void UnlockSkin(std::int32_t skinId);
  void UnlockPet(std::int32_t petId);
  SkinState* GetSkinState(std::int32_t skinId);
  PetState* GetPetState(std::int32_t petId);
  std::int32_t GetStepTutorial() const;
  void SetStepTutorial(std::int32_t value);
  // Clears the daily counters and claims; does not write (the daily reset writes).
  void ResetDataDailyQuest();
  void AddQuestWonMatch(std::int32_t value);
  void AddQuestPunch(std::int32_t value);
  void AddQuestPlayMatch(std::int32_t value);
  void AddQuestPvp(std::int32_t value);
  // Counts a PvP run; from the second run on it reports "PVP_Play_<runs before this one>".
  void AddTimePvpPlay();
  const std::string& GetRandomName() const;
  const SkinAvatar& GetSpriteSkinShop(std::int32_t id) const;
  const SkinMaterial& GetMaterialSkin(std::int32_t id) const;
  Leaderboard& GetLeaderboard(std::int32_t id);

  // Writes the whole tree to the save file.
  void Save();
};

}  // namespace wr

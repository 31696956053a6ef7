/*
 * Changes the live progress and answers lookups in it and in the catalogues. A currency change
 * takes one path: a saturating add into the tree, a write of the whole tree, then the counter hook
 * if the caller wants the display refreshed. The quest counters take the same path without a hook.
 * Skin and pet states are searched by their id, while catalogue entries and league rows are
 * indexed by position, so those ids must be in range.
 */
#include "data/SkinData.h"

#include "data/Catalogues.h"
#include "data/JsonConverter.h"
#include "data/SaturatingAdd.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace wr {
namespace {
constexpr std::size_t kDailyClaimSlots = 5;

// A caller passes false to change a balance without touching the display; a hook that was not
// wired is skipped.
void Refresh(bool isUpdate, const std::function<void()>& counter) {
  if (isUpdate && counter) counter();
}

// Returns the first match, or null when no state has the id. The pointer leads into the vector
// itself, so writes through it change the save tree, and it must not be kept across anything that
// grows the list.
template <class State>
State* FindById(std::vector<State>& states, std::int32_t id) {
  for (State& s : states)
    if (s.id == id) return &s;
  return nullptr;
}
}  // namespace

SkinData::SkinData()
    : skinInfos(SkinCatalogue::Get()),
      dailyQuestInfos(DailyQuestCatalogue::Get()),
      database(DefaultDatabase::Get()),
      botNames(BotNameList::Get()) {}

void SkinData::Save() {
  // Without a store the change still stands in memory; only the write is skipped.
  if (!jsonConverter) {
    Log::Error("no save store is attached; progress is not written");
    return;
  }
  jsonConverter->OnWriteJsonDatabase();
}

// A negative value subtracts, and only the 32-bit limits stop it, so a caller that spends has to
// compare the price with the balance first.
void SkinData::AddMoney(std::int32_t value, bool isUpdate) {
  database.playerInfo.money = SaturatingAdd(database.playerInfo.money, value);
  Save();
  // Comes after the add because CurrencyCounter reads the number back from the tree.
  Refresh(isUpdate, updateMoneyCounter);
}

void SkinData::AddGem(std::int32_t value, bool isUpdate) {
  database.playerInfo.gem = SaturatingAdd(database.playerInfo.gem, value);
  Save();
  Refresh(isUpdate, updateGemCounter);
}

void SkinData::AddTicket(std::int32_t value, bool isUpdate) {
  database.playerInfo.goldTicket = SaturatingAdd(database.playerInfo.goldTicket, value);
  Save();
  Refresh(isUpdate, updateTicketCounter);
}

void SkinData::AddCrown(std::int32_t id) {
  // A reference into the league row, so the assignment below lands in the tree that Save writes.
  std::int32_t& score = GetLeaderboard(id).score;
  score = SaturatingAdd(score, 1);
  Save();
}

void SkinData::UnlockSkin(std::int32_t skinId) {
  GetSkinState(skinId)->isUnlock = true;
  Save();
}

void SkinData::UnlockPet(std::int32_t petId) {
  GetPetState(petId)->isUnlock = true;
  Save();
}

SkinState* SkinData::GetSkinState(std::int32_t skinId) {
  return FindById(database.playerInfo.skinStates, skinId);
}

PetState* SkinData::GetPetState(std::int32_t petId) { return FindById(database.playerInfo.petStates, petId); }

std::int32_t SkinData::GetStepTutorial() const { return database.playerInfo.stepPlay; }

void SkinData::SetStepTutorial(std::int32_t value) {
  database.playerInfo.stepPlay = value;
  Save();
}

void SkinData::ResetDataDailyQuest() {
  QuestDataInfo& q = database.playerInfo.questDataInfo;
  q.dailyNumberOfMatchesWon = 0;
  q.dailyNumberOfPunch = 0;
  q.dailyNumberOfMatches = 0;
  q.dailyNumberOfPvp = 0;
  // The list is first grown to 5 slots where it is shorter, then every slot is cleared at its
  // current length: 3 slots become 5, while 8 stay 8.
  if (q.questDailyClaimed.size() < kDailyClaimSlots) q.questDailyClaimed.resize(kDailyClaimSlots);
  q.questDailyClaimed.assign(q.questDailyClaimed.size(), false);
}

void SkinData::AddQuestWonMatch(std::int32_t value) {
  database.playerInfo.questDataInfo.dailyNumberOfMatchesWon =
      SaturatingAdd(database.playerInfo.questDataInfo.dailyNumberOfMatchesWon, value);
  Save();
}

void SkinData::AddQuestPunch(std::int32_t value) {
  database.playerInfo.questDataInfo.dailyNumberOfPunch =
      SaturatingAdd(database.playerInfo.questDataInfo.dailyNumberOfPunch, value);
  Save();
}

void SkinData::AddQuestPlayMatch(std::int32_t value) {
  database.playerInfo.questDataInfo.dailyNumberOfMatches =
      SaturatingAdd(database.playerInfo.questDataInfo.dailyNumberOfMatches, value);
  Save();
}

void SkinData::AddQuestPvp(std::int32_t value) {
  database.playerInfo.questDataInfo.dailyNumberOfPvp =
      SaturatingAdd(database.playerInfo.questDataInfo.dailyNumberOfPvp, value);
  Save();
}

void SkinData::AddTimePvpPlay() {
  std::int32_t& runs = database.playerInfo.playPvpTime;
  // Must stay ahead of the increment: with runs at 3 the event ends in 3, and the saved count then
  // becomes 4.
  if (runs != 0 && sendEvent) sendEvent("PVP_Play_" + std::to_string(runs));
  runs = SaturatingAdd(runs, 1);
  Save();
}

const std::string& SkinData::GetRandomName() const {
  // The upper bound has to be exclusive, as an index equal to the size lies past the end. The
  // result refers into botNames and lives only as long as that entry.
  return botNames[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(botNames.size())))];
}

const SkinAvatar& SkinData::GetSpriteSkinShop(std::int32_t id) const {
  return skinInfos[static_cast<std::size_t>(id)].skinShopAvatar;
}

// The id is not checked here; CharacterDemoView::Init, for one, tests it against skinInfos before
// calling.
const SkinMaterial& SkinData::GetMaterialSkin(std::int32_t id) const {
  return skinInfos[static_cast<std::size_t>(id)].material;
}

// Returned as a mutable reference so that AddCrown can raise the score in place; changing a row
// this way does not write the save.
Leaderboard& SkinData::GetLeaderboard(std::int32_t id) {
  return database.leaderboard[static_cast<std::size_t>(id)];
}

}  // namespace wr

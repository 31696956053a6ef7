/*
 * Checks that the built-in catalogues and the default save tree fit together. Skin and quest ids
 * must equal their positions, and the skin and pet lists of the default tree must be as long as
 * their catalogues. A catalogue entry added without its counterpart in the default tree fails
 * here.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "data/Catalogues.h"

namespace wr {
namespace {

TEST(CatalogueContent, SkinsLookDifferentFromEachOther) {
  const auto& skins = SkinCatalogue::Get();
  ASSERT_GE(skins.size(), 24u);
  // Two skins that share both colours, the pattern and the accessory collapse into one entry, so
  // the set ends up smaller than the catalogue.
  std::set<std::tuple<std::uint32_t, std::uint32_t, SkinPattern, std::string>> looks;
  std::set<std::string> names;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const SkinMaterial& m = skins[i].material;
    EXPECT_EQ(skins[i].id, static_cast<std::int32_t>(i));
    // Skin 0 is the one entry that may have neither a pattern nor an accessory.
    EXPECT_TRUE(m.pattern != SkinPattern::None || !m.accessory.empty() || i == 0)
        << "a pattern or an accessory";
    looks.insert({m.mainColor, m.secondColor, m.pattern, m.accessory});
    names.insert(skins[i].skinShopAvatar.name);
  }
  EXPECT_EQ(looks.size(), skins.size());
  EXPECT_EQ(names.size(), skins.size());
}

TEST(CatalogueContent, BotNamesAreDistinctShortHandles) {
  const auto& names = BotNameList::Get();
  EXPECT_EQ(names.size(), 233u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const std::string& n : names) {
    EXPECT_FALSE(n.empty());
    EXPECT_LE(n.size(), 22u) << n;
  }
}

TEST(CatalogueContent, PetsHavePricesAfterTheNoPetEntry) {
  const auto& pets = PetCatalogue::Get();
  ASSERT_GE(pets.size(), 9u);
  EXPECT_EQ(pets[0].value_Pet, 0);
  // Starts at 1 because entry 0 stands for no pet and costs nothing.
  for (std::size_t i = 1; i < pets.size(); ++i) EXPECT_GT(pets[i].value_Pet, 0);
}

TEST(CatalogueContent, DailyQuestsCoverEveryKindAndFitTheClaimSlots) {
  const auto& quests = DailyQuestCatalogue::Get();
  std::set<DailyQuestType> kinds;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    EXPECT_EQ(quests[i].idQuest, static_cast<std::int32_t>(i));
    EXPECT_GT(quests[i].numberOfTarget, 0);
    EXPECT_GT(quests[i].numberOfStarReward, 0);
    kinds.insert(quests[i].type);
  }
  EXPECT_EQ(kinds.size(), 4u);
  // The default save needs a claim flag for each quest; spare flags are allowed.
  EXPECT_LE(quests.size(), DefaultDatabase::Get().playerInfo.questDataInfo.questDailyClaimed.size());
}

TEST(CatalogueContent, DefaultTreeFitsTheCatalogues) {
  const DataBase& d = DefaultDatabase::Get();
  const playerInfo& p = d.playerInfo;
  // The size is asserted first because back() on an empty list is undefined. With 250 rows the
  // player's id is 249.
  ASSERT_EQ(d.leaderboard.size(), 250u);
  for (std::size_t i = 0; i < d.leaderboard.size(); ++i)
    EXPECT_EQ(d.leaderboard[i].playerId, static_cast<int>(i));
  EXPECT_EQ(d.leaderboard.back().namePlayer, "Player");
  ASSERT_EQ(p.mapData.size(), 18u);
  EXPECT_TRUE(p.mapData[0].isUnlock);
  EXPECT_FALSE(p.mapData[1].isUnlock) << "the tutorial opens it";
  ASSERT_EQ(p.skinStates.size(), SkinCatalogue::Get().size());
  // The size check above stops the test before a short list could be indexed out of range. The
  // skin selected at the start must already be unlocked.
  EXPECT_TRUE(p.skinStates[static_cast<std::size_t>(p.skinSellectedId)].isUnlock);
  ASSERT_EQ(p.petStates.size(), PetCatalogue::Get().size());
  EXPECT_TRUE(p.petStates[0].isUnlock);
  EXPECT_GE(p.questDataInfo.questWeeklyClaimed.size(), 5u);
  EXPECT_TRUE(p.settingDatabase.isSoundMusic && p.settingDatabase.isSoundEffect);
  EXPECT_GT(p.money + p.gem + p.goldTicket, 0);
}

}  // namespace
}  // namespace wr

#pragma once
#include <string>
#include <vector>

#include "data/Authored.h"
#include "data/DailyQuestInfo.h"
#include "data/DataBase.h"
#include "data/PetInfo.h"
#include "data/SkinInfo.h"

namespace wr {

// The authored lists the game reads (registered by src/content/catalogues).
using SkinCatalogue = Authored<std::vector<SkinInfo>, struct SkinCatalogueTag>;
using PetCatalogue = Authored<std::vector<PetInfo>, struct PetCatalogueTag>;
using DailyQuestCatalogue = Authored<std::vector<DailyQuestInfo>, struct DailyQuestCatalogueTag>;
using BotNameList = Authored<std::vector<std::string>, struct BotNameListTag>;
// The save tree of a first start, before any file exists.
using DefaultDatabase = Authored<DataBase, struct DefaultDatabaseTag>;

}  // namespace wr

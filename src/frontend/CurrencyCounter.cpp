/*
 * Prints one saved currency field: Refresh gets the number from the subclass through SavedValue
 * and hands it to Init as text.
 */
#include "frontend/CurrencyCounter.h"

#include "platform/ui/Text.h"
#include "services/StageServices.h"

namespace wr {

void CurrencyCounter::Init(const std::string& text) {
  if (ticketValue) ticketValue->text = text;
}

void CurrencyCounter::Refresh() {
  if (SkinData* save = Stage::Save()) Init(std::to_string(SavedValue(save->database.playerInfo)));
}

}  // namespace wr

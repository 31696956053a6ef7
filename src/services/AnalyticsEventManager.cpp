/*
 * Forwards game events to Analytics. Step starts at 0 and rises with each step event sent, so in a
 * first session steps 1, 3, 2 send only 1 and 3.
 */
#include "services/AnalyticsEventManager.h"

namespace wr {

void AnalyticsEventManager::SendEventStep(std::int32_t step, const std::string& mess) {
  if (!fristSession || step <= Step) return;
  Analytics::LogEvent("STEP_" + std::to_string(step) + "_" + mess);
  Step = step;
}

void AnalyticsEventManager::SentEvent(const std::string& mess) { Analytics::LogEvent(mess); }

void AnalyticsEventManager::SentEvent(const std::string& mess, const Analytics::Params& params) {
  Analytics::LogEvent(mess, params);
}

}  // namespace wr

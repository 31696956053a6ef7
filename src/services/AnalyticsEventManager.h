#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/Analytics.h"

namespace wr {

// Sends the game's analytics events. Step events trace a new player's first session through
// the tutorial: each goes out at most once, only in rising order, and only in that session.
class AnalyticsEventManager : public Component {
 public:
  bool fristSession = false;  // set by the home screen when it finds tutorial step 0
  std::int32_t Step = 0;      // the last step event sent

  // Sends "STEP_<step>_<mess>" when this is the first session and `step` is above `Step`.
  void SendEventStep(std::int32_t step, const std::string& mess);
  void SentEvent(const std::string& mess);
  void SentEvent(const std::string& mess, const Analytics::Params& params);
};

}  // namespace wr

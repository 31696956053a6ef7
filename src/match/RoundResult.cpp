#include "match/RoundResult.h"

namespace wr {
namespace {
std::function<void(const RoundResult&)>& listener() {
  static std::function<void(const RoundResult&)> fn;
  return fn;
}
}  // namespace

void RoundResult::SetListener(std::function<void(const RoundResult&)> fn) { listener() = std::move(fn); }

void RoundResult::Publish(const RoundResult& result) {
  if (listener()) listener()(result);
}

}  // namespace wr

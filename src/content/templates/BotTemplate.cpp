#include "bots/BotController.h"
#include "content/templates/PlayerTemplate.h"
#include "match/Tags.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"

namespace wr {
namespace {

// A bot: the same bean body as the player, steered by the bot brain through a nav agent.
void BuildBot(GameObject& root) {
  root.SetName("Bot");
  root.SetTag(tags::kBot);
  auto* bot = root.AddComponent<BotController>();
  bot->isMainPlayer = false;
  BuildParticipant(root, *bot);
  auto* agent = root.AddComponent<NavAgent>();
  agent->speed = 4;
  agent->stoppingDistance = 0.3f;
  root.AddComponent<CheckStage>();
}

}  // namespace

WR_REGISTER_TEMPLATE("BotTemplate", BuildBot);

}  // namespace wr

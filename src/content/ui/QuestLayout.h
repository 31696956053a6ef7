#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class GameObject;
class QuestButton;
class QuestManager;

// The quest panel and its home-screen button in the game's look, every field filled in.
namespace QuestLayout {
inline constexpr const char* kLineTemplate = "DailyQuestLine";
QuestManager* BuildPanel(RectTransform* parent);
QuestButton* BuildButton(RectTransform* parent, Vec2 pos);
// Makes a button of the home screen the quest button, with its badge.
QuestButton* MakeButton(GameObject& button);
}  // namespace QuestLayout

}  // namespace wr

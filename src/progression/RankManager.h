#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "platform/core/Component.h"

namespace wr {

class Button;
class Image;
class LineRankContent;
class RankInfo;
class RectTransform;

// The local league: every row of the save sorted by crowns, with the player's own line
// highlighted (and kept as the last line when the player ranks below the shown lines).
class RankManager : public Component {
 public:
  static constexpr std::int32_t kPlayerId = 249;
  static inline RankManager* Instance = nullptr;  // the home screen's ranking panel

  std::vector<Ref<LineRankContent>> lineRankContents;
  Vec4 bannerPlayer{1, 235.f / 255.f, 4.f / 255.f, 1};  // the player's line
  Ref<Button> backBtn;
  bool isOpen = false;
  Ref<LineRankContent> playerLine;
  Ref<RectTransform> contentList;
  Ref<GameObject> cameraPivot;  // turned while the panel is open
  Ref<RankInfo> rankInfo;       // the home screen's rank badge, shown the player's place

  // The skin shop closes when the ranking opens over it.
  std::function<bool()> isSkinShopOpen;
  std::function<void()> closeSkinShop;

  void Init();
  // Fills the lines from the rows (sorted copy; the saved order stays).
  void Build(const std::vector<Leaderboard>& rows);
  void Open();
  void OnClose();
  void OnMoveToPlayerLine();
  void SetNamePlayer(const std::string& name);
  // 1-based position of the player's row (playerId 249), or 0 when it is missing.
  static int GetRankPlayer(const std::vector<Leaderboard>& newLeaderboard);
  // The rows by crowns, highest first.
  static std::vector<Leaderboard> Sorted(const std::vector<Leaderboard>& rows);
  // Content height that scrolls a line at local height `lineY` into view.
  static float ContentYFor(float lineY) { return -300 - lineY; }

  static constexpr float kOpenX = -398.1f;
  static constexpr float kClosedX = -1233;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace wr

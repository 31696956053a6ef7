#pragma once
#include <string_view>

// The tags game objects carry, which map pieces, bots and the match read to tell what they
// touched. One list, so a tag is never misspelt at one end.
namespace wr::tags {

inline constexpr std::string_view kPlayer = "Player";  // the local player's character
inline constexpr std::string_view kBot = "Bot";
inline constexpr std::string_view kGround = "Ground";  // floor a bot may choose to stand on
inline constexpr std::string_view kObstakles = "Obstakles";
inline constexpr std::string_view kObstaklesView = "ObstaklesView";  // the zone a bot steers away from
inline constexpr std::string_view kEnemy = "Enemy";                  // a runaway creature to catch
inline constexpr std::string_view kMonster = "Monster";
inline constexpr std::string_view kMonsterHit = "MonsterHit";  // a monster's blow
inline constexpr std::string_view kEgg = "Egg";
inline constexpr std::string_view kCandyBullet = "CandyBullet";
inline constexpr std::string_view kJumpPoint = "JumpPoint";
inline constexpr std::string_view kJumpUpPoint = "JumpUpPoint";
inline constexpr std::string_view kJumpPosConnect = "JumpPosConnect";
inline constexpr std::string_view kSavePos = "SavePos";
inline constexpr std::string_view kStagePos = "StagePos";
inline constexpr std::string_view kStagePosCustom = "StagePosCustom";
inline constexpr std::string_view kSunk = "Sunk";  // the syrup about to swallow a tower
inline constexpr std::string_view kSoccerBall = "SoccerBall";
inline constexpr std::string_view kFakeFlatform = "FakeFlatform";  // a tile of the tile rows

}  // namespace wr::tags

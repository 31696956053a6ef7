// MAP_11, the ball game: a walled pitch with a goal at each end, two big balls and seven
// beans a side. Push a ball into the other team's goal; the team with more goals when the
// clock runs out wins. Blue (stripes) defends the near goal, orange (dots) the far one.
#include <vector>

#include "bots/BotSpawnController.h"
#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/Goal_Scoccer.h"
#include "maps/MapManager_11.h"
#include "match/GameManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"

namespace wr {
namespace map11_scene {

using namespace mapkit;

const Palette kPitchPalette{
    ColorHex(0x7ED957),  // grass
    ColorHex(0x98E86F),  // mown stripes
    ColorHex(0xF4F1FF),  // white boards
    ColorHex(0xFFE45C),  // sunny podium
    ColorHex(0x16324A),  // evening sky below
};
// Blue against orange tells apart for every kind of colour blindness; stripes against dots
// tell apart without colour at all.
constexpr Vec4 kTeam0Color{0.2f, 0.5f, 1.f, 1.f};
constexpr Vec4 kTeam1Color{1.f, 0.55f, 0.1f, 1.f};

constexpr float kHalfWidth = 12;      // x
constexpr float kHalfLength = 18;     // z, to the goal lines
constexpr float kBoardHeight = 2.4f;  // over a bean jumping off the bank
constexpr float kBoard = 0.6f;        // board thickness
constexpr float kMouth = 7;           // goal mouth width
constexpr float kGoalDepth = 3.2f;
constexpr float kGoalHeight = 3;
constexpr float kCorner = 5;   // the cut-off corner blocks
constexpr float kBank = 2.2f;  // width of the banked edge
constexpr float kBankHeight = 0.9f;

std::shared_ptr<Material> TeamLook(int team) {
  return team == 0 ? Material::Make(kTeam0Color, Pattern::Stripes, ColorHex(0xFFFFFF), 3)
                   : Material::Make(kTeam1Color, Pattern::Dots, ColorHex(0xFFFFFF), 3);
}

void BuildPitch(Transform& map) {
  Floor(map, Vec3(0, -0.5f, 0), Vec3(2 * kHalfWidth, 1, 2 * (kHalfLength + kGoalDepth)),
        Vec2(2 * kHalfWidth, 3), kPitchPalette.path, kPitchPalette.pathAlt);
  const auto chalk = Material::Make(ColorHex(0xFFFFFF));
  GameObject* lines = Point(map, "Lines", Vec3(0, 0.01f, 0));
  Look(*lines, MeshLibrary::Box(), chalk, vec3::zero, Vec3(2 * kHalfWidth, 0.02f, 0.25f));
  Look(*lines, MeshLibrary::Torus(4, 0.12f), chalk, vec3::zero, Vec3(1, 0.1f, 1));
  for (float side : {-1.f, 1.f})
    Look(*lines, MeshLibrary::Box(), chalk, Vec3(0, 0, side * (kHalfLength - 0.1f)),
         Vec3(kMouth, 0.02f, 0.2f));
}

// Banked edges in front of the boards: a ball pushed to the side rolls back into play instead
// of sticking in a scrum against the wall.
void BuildBanks(Transform& map) {
  const Vec4 bank = ColorHex(0x5DBE45);
  for (float side : {-1.f, 1.f}) {
    Ramp(map, Vec3(side * (kHalfWidth - kBank), 0, 0), Vec3(side * kHalfWidth, kBankHeight, 0),
         2 * kHalfLength, 0.6f, bank);
    const float wing = kHalfWidth - kMouth / 2;
    for (float end : {-1.f, 1.f})
      Ramp(map, Vec3(side * (kMouth / 2 + wing / 2), 0, end * (kHalfLength - kBank)),
           Vec3(side * (kMouth / 2 + wing / 2), kBankHeight, end * kHalfLength), wing, 0.6f, bank);
  }
}

// Boards all round, open only at the goal mouths, so a ball stays in play. The corners are cut
// off on the diagonal, so no ball gets wedged in one.
void BuildBoards(Transform& map) {
  const Vec4 white = kPitchPalette.rim;
  for (float side : {-1.f, 1.f})
    for (float end : {-1.f, 1.f})
      Tile(map, Vec3(side * kHalfWidth, kBoardHeight / 2, end * kHalfLength),
           Vec3(kCorner, kBoardHeight, kCorner), white)
          ->transform()
          .SetRotation(Euler(0, 45, 0));
  const float y = kBoardHeight / 2;
  for (float side : {-1.f, 1.f}) {
    Tile(map, Vec3(side * (kHalfWidth + kBoard / 2), y, 0),
         Vec3(kBoard, kBoardHeight, 2 * kHalfLength + 2 * kBoard), white);
    const float wing = kHalfWidth - kMouth / 2;
    for (float end : {-1.f, 1.f})
      Tile(map, Vec3(side * (kMouth / 2 + wing / 2), y, end * (kHalfLength + kBoard / 2)),
           Vec3(wing, kBoardHeight, kBoard), white);
  }
}

// A goal box behind the line at `end` (-1 near, +1 far), in its defending team's colours,
// with the scoring trigger inside the net.
GameObject* BuildGoal(Transform& map, MapManager_11& manager, int team, float end) {
  const auto look = TeamLook(team);
  const float lineZ = end * kHalfLength;
  const float backZ = end * (kHalfLength + kGoalDepth);
  const float midZ = (lineZ + backZ) / 2;
  for (float side : {-1.f, 1.f})
    Tile(map, Vec3(side * (kMouth / 2 + 0.2f), kGoalHeight / 2, midZ), Vec3(0.4f, kGoalHeight, kGoalDepth),
         look);
  Tile(map, Vec3(0, kGoalHeight / 2, backZ + end * 0.2f), Vec3(kMouth + 0.8f, kGoalHeight, 0.4f), look);
  Tile(map, Vec3(0, kGoalHeight + 0.2f, midZ), Vec3(kMouth + 0.8f, 0.4f, kGoalDepth + 0.4f), look);
  GameObject* zone =
      Zone(map, "Goal_" + std::to_string(team), "Untagged",
           Vec3(0, kGoalHeight / 2, end * (kHalfLength + 1.9f)), Vec3(kMouth, kGoalHeight, 2.2f));
  auto* goal = zone->AddComponent<Goal_Scoccer>();
  goal->idTeam = team;
  goal->mapManager = &manager;
  return zone;
}

void BuildBalls(MapFrame& frame) {
  auto* manager = frame.gameManager->gameObject().AddComponent<MapManager_11>();
  manager->spawnBallPos = Point(*frame.map, "BallSpot", Vec3(0, 2.5f, 0));
  manager->ballParent = Group("Balls", *frame.map);
  manager->goals[0] = BuildGoal(*frame.map, *manager, 0, -1);
  manager->goals[1] = BuildGoal(*frame.map, *manager, 1, 1);
}

// 25 places on each team's own half, first rows nearest the middle.
std::vector<Vec3> TeamSeats(float end) {
  std::vector<Vec3> seats;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      seats.emplace_back((column - 2) * 4.f, 0.1f, end * (4.f + row * 2.8f));
  return seats;
}

void Seats(MapFrame& frame) {
  const std::vector<Vec3> team0 = TeamSeats(-1), team1 = TeamSeats(1);
  std::vector<Vec3> all = team0;
  all.insert(all.end(), team1.begin(), team1.end());
  Spawns(frame, all, Vec3(0, 0.1f, -9), 0);
  Transform& list = frame.bots->transform();
  for (std::size_t i = 0; i < team0.size(); ++i) {
    frame.bots->spawnPosition.team_1_pos.emplace_back(Point(list, "Team0_" + std::to_string(i), team0[i]));
    frame.bots->spawnPosition.team_2_pos.emplace_back(Point(list, "Team1_" + std::to_string(i), team1[i]));
  }
}

void BuildMap11() {
  MapFrame frame = Frame(MapID::MAP_11, 10, 200, kPitchPalette);
  frame.gameManager->team_0_Color = kTeam0Color;
  frame.gameManager->team_1_Color = kTeam1Color;
  BuildPitch(*frame.map);
  BuildBanks(*frame.map);
  BuildBoards(*frame.map);
  BuildBalls(frame);
  Seats(frame);
  WayPoints(frame, Grid(vec3::zero, 4, 5, 6));
  matchhud::AddHelpPage("Ball", matchhud::kBallGlyph,
                        "Run into a ball to push it. Score in the far goal with the orange dots!");
  matchhud::AddHelpPage("Team", matchhud::kBallGlyph,
                        "You play for blue stripes. Team-mates can't knock you over; the team with "
                        "more goals at the whistle wins.");
  ResultStage(frame, Vec3(80, 0, 0), kPitchPalette);
}

}  // namespace map11_scene

WR_REGISTER_SCENE(11, "MAP_11", map11_scene::BuildMap11);
}  // namespace wr

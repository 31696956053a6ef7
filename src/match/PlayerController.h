#pragma once
#include <string>

#include "match/Player.h"

namespace wr {

// The human participant: set up once for the match, then walks by keys or joystick
// relative to the camera while the round runs.
class PlayerController : public Player {
 public:
  float speed = 4;
  Vec3 moveDir{0, 0, 0};

  // Offline set-up of the local player (identity, skin, score line, weapon).
  void Init();
  // Online set-up of a participant on every peer, its own or another's: slot actor - 1, the
  // peer's name, skin and pet, and the team by the slot's parity on the team maps.
  void InitNetwork(int actorNumber, const std::string& nickname, int skinId, int petId, bool isLocal);
  void FixedUpdate(float dt) override;

  // Velocity for stick input (x, y) with the camera turned `cameraYaw` degrees.
  static Vec3 WalkVelocity(Vec2 stick, float cameraYaw, float walkSpeed, float verticalSpeed);

 private:
  Vec2 ReadStick() const;
  void Steer();
  void RideTurningPlatform(float dt);
  void BecomeUntouchable();
  void SetTeam();
};

}  // namespace wr

#pragma once

namespace wr {

class Collider;
class GameObject;
class Player;

// The object a trigger notice is about: the body the collider belongs to.
GameObject& BodyOf(Collider& collider);
// The participant behind a collider, when its body is tagged "Player" or "Bot".
Player* ParticipantOf(Collider& collider);

}  // namespace wr

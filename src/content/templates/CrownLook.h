#pragma once

namespace wr {

class GameObject;

// The crown a participant wears on the keep-item map, hidden until it is won: a big golden
// crown with a ruby that glints and sheds sparkles, popping onto the head when it changes
// hands, so the holder reads from across the arena.
GameObject* BuildCarriedCrown(GameObject& root);

}  // namespace wr

#pragma once

namespace wr {

class GameObject;

// What a participant carries on the mining map, both hidden until the map shows them: the
// pickaxe in hand while digging, and the glowing sack of five gems on the back when full.
GameObject* BuildCarriedPickaxe(GameObject& root);
GameObject* BuildCarriedGemLoad(GameObject& root);

}  // namespace wr

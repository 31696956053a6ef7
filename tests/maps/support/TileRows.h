#pragma once
// Bare tile rows for the tests of the rows and of the bots that cross them: tile c of row r
// stands at (3c, 0, 3r), a trigger until it is made the row's solid tile.
#include "maps/FakeFlatform.h"
#include "maps/LineFakeFlatForm.h"
#include "maps/ManagerModular.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr::test {

// Rows of `width` tiles; the first row `firstWidth` wide.
inline ManagerModular* MakeTileRows(Transform* parent, int rows, int width, int firstWidth) {
  auto* manager = GameObject::Create("TileRows", parent)->AddComponent<ManagerModular>();
  for (int r = 0; r < rows; ++r) {
    auto* line = GameObject::Create("Row", &manager->transform())->AddComponent<LineFakeFlatForm>();
    for (int c = 0; c < (r == 0 ? firstWidth : width); ++c) {
      GameObject* g = GameObject::Create("Tile", &line->transform());
      g->SetTag("FakeFlatform");
      g->transform().SetPosition({static_cast<float>(c) * 3, 0, static_cast<float>(r) * 3});
      g->AddComponent<BoxCollider>(Vec3(2.4f, 0.4f, 2.4f))->SetTrigger(true);
      auto* tile = g->AddComponent<FakeFlatform>();
      tile->idFlatform = c;
      line->fakeFlatforms.emplace_back(tile);
    }
    manager->lineFakes.emplace_back(line);
  }
  return manager;
}

}  // namespace wr::test

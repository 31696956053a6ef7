#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// Draws a way point that still exists from a list; none when every point is gone.
GameObject* DrawPresentPoint(const std::vector<Ref<GameObject>>& points);

// The map's way points (at "/MAP").
class NoteListOnMap : public Component {
 public:
  std::vector<Ref<GameObject>> notes;
  GameObject* GetRandomNotes() const { return DrawPresentPoint(notes); }
};

// A named group of way points; `isDanger` marks points bots should treat as risky.
class ListNoteManager : public Component {
 public:
  bool isDanger = false;
  std::vector<Ref<GameObject>> noteTransform;
  GameObject* GetRandomNote() const { return DrawPresentPoint(noteTransform); }
};

}  // namespace wr

#pragma once
#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace wr {

// The mixer's copy of a clip, converted to the device format the first time it plays.
struct AudioClip::Impl {
  Mix_Chunk* chunk = nullptr;
};

}  // namespace wr

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Image;

// The gem bar of the mining map: fills a fifth for every gem the local player carries.
class GemProcess : public Component {
 public:
  static constexpr int kFullLoad = 5;

  Ref<Image> fill;

  void UpdateGem(int value);
};

}  // namespace wr

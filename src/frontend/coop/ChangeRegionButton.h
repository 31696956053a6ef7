#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;
class ChangeRegion;
class Text;

// The region label of the co-op panel; pressing it opens the region picker.
class ChangeRegionButton : public Component {
 public:
  // Shown on top of the service's own count of the region's players.
  static constexpr std::uint32_t kOnlineShownExtra = 250;

  Ref<Button> changeRegionBtn;
  Ref<ChangeRegion> changeRegion;
  Ref<Text> regionText;

  // Each time the lobby is joined.
  void GetRegion();
  static std::string RegionLabel(const std::string& region, std::uint32_t playersOnRegion);

 protected:
  void Start() override;
};

}  // namespace wr

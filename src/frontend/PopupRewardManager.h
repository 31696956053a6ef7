#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class Button;
class Image;
class Text;

// "You got ...": a reward popup with the currency's icon and the amount; Claim closes it.
class PopupRewardManager : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> valueText;
  Ref<Button> claimBtn;
  Ref<GameObject> panel;             // what pops; the popup's own object when unset
  std::vector<std::uint32_t> icons;  // glyphs: 0 coins, 1 gems, 2 tickets
  std::vector<Vec4> iconColors;

  void Init(int iconValue, const std::string& valueIcon);
  void OnClaim();

 protected:
  void Start() override;
};

}  // namespace wr

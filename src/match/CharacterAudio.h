#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class AudioSource;
class AudioClip;

// The character's own sounds, by clip number. It whistles once on its own when the character
// drops a long way.
class CharacterAudio : public Component {
 public:
  static constexpr int kJump = 0;
  static constexpr int kPushed = 1;
  static constexpr int kBotItem = 2;    // a bot picks up an item or the crown
  static constexpr int kHumanItem = 3;  // the player does
  static constexpr int kPunch = 4;      // a punch or a shot
  static constexpr int kLand = 5;       // a landing from a real fall
  static constexpr int kFall = 6;       // a long drop, off the course or down a level
  // Coming down faster than this is a long drop (a jump lands at about 4).
  static constexpr float kFallSpeed = 10;

  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<AudioClip>> clips;

  void Awake() override;
  // Silent when sound effects are off; a new sound cuts the previous one off.
  void PlaySound(int index, float volumeValue);
  void LateUpdate(float dt) override;

 private:
  bool isFalling_ = false;
};

}  // namespace wr

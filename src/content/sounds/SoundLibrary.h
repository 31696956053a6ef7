#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"

namespace wr {

// Every sound of the game, synthesized once (on first use) and shared by name:
//   effects  "click" (every button), "unlock" (skin unlocked), "tick" (count-down),
//            "reward_shown", "round_over" (banner), "reward" (granted or equipped),
//            "eliminated", "jump", "push" (knocked back), "punch", "shoot", "grab" (item taken),
//            "release" (item let go), "coin", "fall" (whoosh), "explosion"
//   jingles  "jingle_intro" (opening shot), "jingle_round" (count-down start, elimination,
//            banner), "jingle_results", "win", "lose"
//   music    "music_home", "music_race", "music_battle", "music_party" (clean loops)
// Play one with `source->clip = SoundLibrary::Get("jump"); source->Play();` or
// `source->PlayOneShot(SoundLibrary::Get("coin"), 0.5f);`.
class SoundLibrary {
 public:
  using Sounds = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;

  // Null, with an error in the log, for a name that is not in the library.
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();

 private:
  static const Sounds& All();
};

namespace synth {
void AddSoundEffects(SoundLibrary::Sounds& into);
void AddJingles(SoundLibrary::Sounds& into);
void AddMusic(SoundLibrary::Sounds& into);
}  // namespace synth

}  // namespace wr

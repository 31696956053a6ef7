/*
 * Builds the name-to-clip map on first use and serves every later lookup from it, so callers share
 * the same clip objects. Filling it mixes nothing, since the entries are lazy clips.
 */
#include "content/sounds/SoundLibrary.h"

#include "platform/core/Log.h"

namespace wr {

const SoundLibrary::Sounds& SoundLibrary::All() {
  static const Sounds sounds = [] {
    Sounds s;
    synth::AddSoundEffects(s);
    synth::AddJingles(s);
    synth::AddMusic(s);
    return s;
  }();
  return sounds;
}

std::shared_ptr<AudioClip> SoundLibrary::Get(std::string_view name) {
  const Sounds& all = All();
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = all.find(name);
  if (it != all.end()) return it->second;
  Log::Error("SoundLibrary: no sound named " + std::string(name));
  return nullptr;
}

std::vector<std::string> SoundLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, clip] : All()) names.push_back(name);
  return names;
}

}  // namespace wr

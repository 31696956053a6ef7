#pragma once
// A map piece's own sound (a monster's blow, a cannon's bang) plays only while the player
// has sound effects on, as every other effect does.
namespace wr {

class AudioSource;

void PlayEffectSound(AudioSource* source);

}  // namespace wr

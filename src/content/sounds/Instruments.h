/*
 * Defines the synth voices as shared constants, melodic ones first and drums after. The melodic
 * voices leave hz and seconds at Tone's defaults, while each drum sets its own seconds. Envelope
 * braces read attack, decay, sustain, release, and the named fields must stay in Tone's
 * declaration order to compile.
 */
#pragma once
#include "content/sounds/Tone.h"

// The voices the game's music and jingles are played with.
namespace wr::synth::instruments {

using W = Waveform;

inline const Tone kBass{
    .wave = W::Triangle, .envelope = {0.005f, 0.1f, 0.6f, 0.05f}, .gain = 0.5f, .lowPass = 1200};
// A saw carries stronger overtones than the triangle above, hence the lower cutoff and gain.
inline const Tone kGrowlBass{
    .wave = W::Saw, .envelope = {0.005f, 0.1f, 0.5f, 0.05f}, .gain = 0.35f, .lowPass = 700};
// The slow attack means a note held for only 0.03 s peaks at half level.
inline const Tone kPad{
    .wave = W::Square, .envelope = {0.06f, 0.2f, 0.5f, 0.2f}, .gain = 0.12f, .duty = 0.25f, .lowPass = 1400};
inline const Tone kLead{.wave = W::Square,
                        .envelope = {0.01f, 0.08f, 0.6f, 0.08f},
                        .gain = 0.22f,
                        .lowPass = 3500,
                        .vibratoHz = 5,
                        .vibratoSemitones = 0.15f};
// Sustain is just 0.15, so a long note drops to a faint level after about 0.15 s.
inline const Tone kPluck{.wave = W::Triangle, .envelope = {0.002f, 0.15f, 0.15f, 0.08f}, .gain = 0.25f};
inline const Tone kBrass{.wave = W::Saw,
                         .envelope = {0.03f, 0.1f, 0.7f, 0.15f},
                         .gain = 0.25f,
                         .lowPass = 2200,
                         .vibratoHz = 5.5f,
                         .vibratoSemitones = 0.2f};
// Zero sustain makes a drum die away however long it is held. Held for 0.05 s, this envelope
// releases at about 0.67 and is silent at 0.1 s.
inline const Tone kKick{.wave = W::Sine,
                        .hz = 150,
                        .endHz = 40,
                        .seconds = 0.05f,
                        .envelope = {0.001f, 0.15f, 0.f, 0.05f},
                        .gain = 0.9f};
// The two filters together keep a band of noise between roughly 900 and 7000 Hz.
inline const Tone kSnare{.wave = W::Noise,
                         .seconds = 0.03f,
                         .envelope = {0.001f, 0.12f, 0.f, 0.05f},
                         .gain = 0.35f,
                         .lowPass = 7000,
                         .highPass = 900};
inline const Tone kHat{.wave = W::Noise,
                       .seconds = 0.01f,
                       .envelope = {0.001f, 0.03f, 0.f, 0.02f},
                       .gain = 0.15f,
                       .highPass = 7000};
// The 0.9 s decay has barely begun after 0.05 s, with the level near 0.95, so a hit that short
// gets its tail from the 0.3 s release.
inline const Tone kCrash{.wave = W::Noise,
                         .seconds = 0.05f,
                         .envelope = {0.002f, 0.9f, 0.f, 0.3f},
                         .gain = 0.25f,
                         .lowPass = 9000,
                         .highPass = 3000};

}  // namespace wr::synth::instruments

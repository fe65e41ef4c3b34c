#pragma once
// A small sfxr-style synthesiser: one oscillator (square with duty, saw, triangle, sine or
// sample-and-hold noise) with a pitch slide, vibrato, one arpeggio jump, an ADSR envelope and
// one-pole low- and high-pass filters. Sounds are layers of such tones mixed into float
// buffers, then scaled to 16 bits. Noise comes from a seeded generator, so a sound is the same
// on every start.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace content {

inline constexpr int kSampleRate = 44100;

enum class Wave { Square, Saw, Triangle, Sine, Noise };

struct Envelope {
    float attack = 0.003f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level held after the decay, until the gate closes
    float release = 0.1f;
};

struct Tone {
    Wave wave = Wave::Square;
    float frequency = 440.0f;   // Hz at the start; for noise, how often a new value is drawn
    float slide = 0.0f;         // octaves per second
    float slideCurve = 0.0f;    // change of the slide, octaves per second per second
    float duty = 0.5f;          // share of the period a square wave is high
    float dutySweep = 0.0f;     // per second
    float vibratoDepth = 0.0f;  // semitones
    float vibratoRate = 0.0f;   // Hz
    float arpDelay = 0.0f;      // seconds until the pitch jumps by arpSemitones; 0: never
    float arpSemitones = 0.0f;
    float gate = 0.1f;  // seconds the note is held before its release
    Envelope envelope;
    float volume = 1.0f;
    float lowpass = 0.0f;   // cutoff in Hz; 0 leaves the sound open
    float highpass = 0.0f;  // cutoff in Hz; 0 keeps the lows
    uint32_t seed = 1;
};

float Duration(const Tone& tone);
std::vector<float> Render(const Tone& tone);
float MidiToHz(float midi);

// Adds clip (times gain) into `into` from startSeconds on; the buffer grows to fit unless wrap
// is set, in which case what runs past the end continues at the start (a seamless loop).
void MixInto(std::vector<float>& into, const std::vector<float>& clip, double startSeconds,
             float gain, bool wrap = false);
// Scales the buffer so that its loudest sample reaches `peak` (0..1) and converts it.
engine::Sound ToSound(std::string name, const std::vector<float>& samples, float peak);

// A finished buffer and how loud its peak should be in the bank.
struct NamedClip {
    std::string name;
    std::vector<float> samples;
    float peak = 0.8f;
};

}  // namespace content

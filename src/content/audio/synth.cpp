/*
 * Turns descriptions of single tones into float sample buffers, layers them and converts the mix
 * to a 16-bit sound. Render steps one oscillator sample by sample, shapes its pitch, filters it
 * and applies the envelope; MixInto sums the results at their start times, and ToSound scales the
 * finished mix. No state outlives a call, so the same tone gives the same buffer again. Sums may
 * pass 1.0 while layers are mixed, because the level is set in the last step.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float kTau = 6.28318531f;

// The release fades from whatever level the note had when the gate closed, so a short gate causes
// no jump. With attack 0.1 and gate 0.05 the fade starts at 0.5; halfway through the release it is
// 0.5 * 0.5 * 0.5 = 0.125.
float EnvelopeLevel(const Tone& tone, float t) {
    const Envelope& e = tone.envelope;
    auto held = [&e](float time) {
        if (time < e.attack) return time / std::max(e.attack, 1e-5f);
        if (time < e.attack + e.decay)
            return 1.0f - (1.0f - e.sustain) * (time - e.attack) / std::max(e.decay, 1e-5f);
        return e.sustain;
    };
    if (t < tone.gate) return held(t);
    const float released = (t - tone.gate) / std::max(e.release, 1e-5f);
    return released >= 1.0f ? 0.0f : held(tone.gate) * (1.0f - released) * (1.0f - released);
}

// xorshift32: tiny, seedable, the same on every platform.
class NoiseSource {
public:
    // A xorshift state of zero would stay zero for good, hence the substitute for seed 0.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly; dividing by 2^23 and subtracting 1 maps them to
        // -1 up to, but not including, 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

}  // namespace

float Duration(const Tone& tone) { return tone.gate + tone.envelope.release; }

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<float> Render(const Tone& tone) {
    const auto count = static_cast<size_t>(Duration(tone) * kSampleRate);
    std::vector<float> out(count);
    NoiseSource noise(tone.seed);
    const float dt = 1.0f / kSampleRate;
    // An alpha of 1 makes the low-pass follow its input at once, which is how a cutoff of 0 leaves
    // the sound open.
    const float lowAlpha = tone.lowpass > 0 ? 1.0f - std::exp(-kTau * tone.lowpass * dt) : 1.0f;
    const float highAlpha = tone.highpass > 0 ? 1.0f - std::exp(-kTau * tone.highpass * dt) : 0.0f;
    float phase = 0.0f;
    float held = noise.Next();
    float low = 0.0f;
    float lowForHigh = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        // The slide is integrated over time: with slide 1 and slideCurve 2, at 0.5 s the pitch has
        // risen 0.5 + 0.25 = 0.75 octaves.
        float octaves = tone.slide * t + 0.5f * tone.slideCurve * t * t;
        float semitones = tone.vibratoDepth * std::sin(kTau * tone.vibratoRate * t);
        if (tone.arpDelay > 0 && t >= tone.arpDelay) semitones += tone.arpSemitones;
        const float frequency =
            std::clamp(tone.frequency * std::exp2(octaves + semitones / 12.0f), 10.0f, 22000.0f);
        // Phase is accumulated, not computed from t, so a change of frequency bends the wave
        // without a jump.
        phase += frequency * dt;
        const bool wrapped = phase >= 1.0f;
        phase -= std::floor(phase);
        const float duty = std::clamp(tone.duty + tone.dutySweep * t, 0.05f, 0.95f);
        float v = 0.0f;
        switch (tone.wave) {
            case Wave::Square:
                v = phase < duty ? 1.0f : -1.0f;
                break;
            case Wave::Saw:
                v = 2.0f * phase - 1.0f;
                break;
            case Wave::Triangle:
                v = 1.0f - 4.0f * std::fabs(phase - 0.5f);
                break;
            case Wave::Sine:
                v = std::sin(kTau * phase);
                break;
            case Wave::Noise:
                // A value is held until the phase wraps: at 441 Hz a new one comes about every 100
                // samples.
                if (wrapped || frequency * dt >= 1.0f) held = noise.Next();
                v = held;
                break;
        }
        low += lowAlpha * (v - low);
        v = low;
        if (highAlpha > 0) {
            // The high-pass is the signal minus its own low-passed copy.
            lowForHigh += highAlpha * (v - lowForHigh);
            v -= lowForHigh;
        }
        out[i] = v * EnvelopeLevel(tone, t) * tone.volume;
    }
    return out;
}

void MixInto(std::vector<float>& into, const std::vector<float>& clip, double startSeconds,
             float gain, bool wrap) {
    const auto start = static_cast<size_t>(std::max(0.0, startSeconds) * kSampleRate);
    if (wrap) {
        if (into.empty()) return;
        // With 100 samples in the loop and start 90, clip sample 10 lands on index 0. A clip
        // longer than the loop overlaps itself.
        for (size_t i = 0; i < clip.size(); ++i) into[(start + i) % into.size()] += clip[i] * gain;
        return;
    }
    if (into.size() < start + clip.size()) into.resize(start + clip.size(), 0.0f);
    for (size_t i = 0; i < clip.size(); ++i) into[start + i] += clip[i] * gain;
}

engine::Sound ToSound(std::string name, const std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence keeps a scale of 0, which avoids dividing by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    engine::Sound sound;
    sound.name = std::move(name);
    sound.sampleRate = kSampleRate;
    sound.samples.reserve(samples.size());
    for (float s : samples) {
        sound.samples.push_back(
            static_cast<int16_t>(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f)));
    }
    return sound;
}

}  // namespace content

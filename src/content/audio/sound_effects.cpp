// The game's sound effects, each a few synthesised layers: chirpy square-wave jumps, a zapping
// blink, shattering ice and glass (a noise crash with a scatter of high pings), chest creaks
// and sparkles, coin and level-up jingles.
#include <cstdint>
#include <string>

#include "content/audio/clip_sets.h"

namespace content {

namespace {

// A fixed pseudo-random number in [0, 1) for the i-th ping of a sound: variety without a clock.
float Scatter(int i, int salt, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(i) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(salt) * 0xC2B2AE35u;
    h = (h ^ (h >> 16)) * 0x7FEB352Du;
    h = (h ^ (h >> 15)) * 0x846CA68Bu;
    return static_cast<float>((h ^ (h >> 16)) >> 8) / 16777216.0f;
}

struct Layer {
    Tone tone;
    float start = 0.0f;
    float gain = 1.0f;
};

std::vector<float> Layers(const std::vector<Layer>& layers) {
    std::vector<float> out;
    for (const Layer& layer : layers) MixInto(out, Render(layer.tone), layer.start, layer.gain);
    return out;
}

Tone Make(Wave wave, float frequency, float gate, float release) {
    Tone tone;
    tone.wave = wave;
    tone.frequency = frequency;
    tone.gate = gate;
    tone.envelope.release = release;
    return tone;
}

std::vector<float> Jump() {
    Tone chirp = Make(Wave::Square, 320.0f, 0.07f, 0.09f);
    chirp.slide = 2.4f;
    chirp.duty = 0.3f;
    chirp.lowpass = 7000.0f;
    Tone body = Make(Wave::Triangle, 160.0f, 0.05f, 0.06f);
    body.slide = 2.0f;
    return Layers({{chirp}, {body, 0.0f, 0.6f}});
}

std::vector<float> JumpSlimed() {
    Tone gloop = Make(Wave::Square, 170.0f, 0.13f, 0.12f);
    gloop.slide = 1.0f;
    gloop.vibratoDepth = 1.6f;
    gloop.vibratoRate = 22.0f;
    gloop.lowpass = 1600.0f;
    Tone squelch = Make(Wave::Noise, 2400.0f, 0.05f, 0.09f);
    squelch.lowpass = 900.0f;
    return Layers({{gloop}, {squelch, 0.0f, 0.7f}});
}

std::vector<float> Blink() {
    Tone zap = Make(Wave::Square, 1500.0f, 0.06f, 0.1f);
    zap.slide = -5.0f;
    zap.duty = 0.2f;
    zap.dutySweep = 1.5f;
    zap.lowpass = 8000.0f;
    Tone whoosh = Make(Wave::Noise, 30000.0f, 0.06f, 0.12f);
    whoosh.envelope.attack = 0.03f;
    whoosh.highpass = 2500.0f;
    Tone shimmer = Make(Wave::Sine, 700.0f, 0.05f, 0.08f);
    shimmer.slide = 4.0f;
    return Layers({{zap}, {whoosh, 0.0f, 0.5f}, {shimmer, 0.06f, 0.35f}});
}

// A noise crash, a low thump and a scatter of high pings; the seed and brightness vary it.
std::vector<float> Shatter(uint32_t seed, float brightness, int pings, float spread) {
    Tone crash =
        Make(Wave::Noise, 9000.0f + 6000.0f * brightness, 0.02f, 0.22f + 0.1f * brightness);
    crash.highpass = 1200.0f + 1500.0f * brightness;
    crash.seed = seed;
    Tone thump = Make(Wave::Triangle, 120.0f - 30.0f * brightness, 0.03f, 0.14f);
    thump.slide = -2.0f;
    std::vector<Layer> layers = {{crash}, {thump, 0.0f, 0.7f}};
    for (int i = 0; i < pings; ++i) {
        Tone ping = Make(i % 2 ? Wave::Sine : Wave::Triangle,
                         2000.0f + 2500.0f * brightness + 2600.0f * Scatter(i, 1, seed), 0.008f,
                         0.08f + 0.12f * Scatter(i, 2, seed));
        const float start = 0.015f + spread * (static_cast<float>(i) + Scatter(i, 3, seed)) / pings;
        layers.push_back({ping, start, 0.35f});
    }
    return Layers(layers);
}

std::vector<float> ChestOpen() {
    Tone creak = Make(Wave::Saw, 85.0f, 0.24f, 0.05f);
    creak.slide = 0.9f;
    creak.vibratoDepth = 3.0f;
    creak.vibratoRate = 28.0f;
    creak.lowpass = 1100.0f;
    std::vector<Layer> layers = {{creak, 0.0f, 0.6f}};
    const float notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        Tone sparkle = Make(Wave::Square, MidiToHz(notes[i]), 0.05f, 0.16f);
        sparkle.duty = 0.25f;
        sparkle.lowpass = 6000.0f;
        layers.push_back({sparkle, 0.24f + 0.06f * i, 0.35f});
    }
    return Layers(layers);
}

std::vector<float> Book() {
    Tone page = Make(Wave::Noise, 7000.0f, 0.06f, 0.07f);
    page.highpass = 2000.0f;
    std::vector<Layer> layers = {{page, 0.0f, 0.3f}};
    const float notes[] = {81, 85, 88, 93};  // A5 C#6 E6 A6
    for (int i = 0; i < 4; ++i) {
        Tone chime = Make(Wave::Triangle, MidiToHz(notes[i]), 0.04f, 0.35f);
        chime.vibratoDepth = 0.15f;
        chime.vibratoRate = 6.0f;
        layers.push_back({chime, 0.04f + 0.06f * i, 0.45f});
    }
    return Layers(layers);
}

// A struck glass bell: a fundamental and two inharmonic partials that die away faster.
std::vector<float> Bell(float frequency, float length) {
    return Layers({{Make(Wave::Sine, frequency, 0.005f, length)},
                   {Make(Wave::Sine, frequency * 2.76f, 0.005f, length * 0.45f), 0.0f, 0.35f},
                   {Make(Wave::Sine, frequency * 5.40f, 0.005f, length * 0.18f), 0.0f, 0.18f}});
}

std::vector<float> RestGlass() {
    std::vector<float> out = Bell(MidiToHz(88), 0.9f);   // E6
    MixInto(out, Bell(MidiToHz(95), 0.7f), 0.12, 0.6f);  // B6
    return out;
}

std::vector<float> CoinGain() {
    Tone coin = Make(Wave::Square, MidiToHz(83), 0.1f, 0.15f);  // B5, then up to E6
    coin.arpDelay = 0.06f;
    coin.arpSemitones = 5.0f;
    coin.lowpass = 9000.0f;
    return Layers({{coin}});
}

std::vector<float> SlimeHit() {
    Tone splat = Make(Wave::Triangle, 280.0f, 0.08f, 0.12f);
    splat.slide = -3.0f;
    splat.vibratoDepth = 2.0f;
    splat.vibratoRate = 25.0f;
    Tone wet = Make(Wave::Noise, 1500.0f, 0.04f, 0.1f);
    wet.lowpass = 800.0f;
    return Layers({{splat}, {wet, 0.0f, 0.6f}});
}

std::vector<float> Hit(float noiseRate, Wave wave, float pitch, uint32_t seed) {
    Tone smack = Make(Wave::Noise, noiseRate, 0.03f, 0.16f);
    smack.lowpass = 4200.0f;
    smack.seed = seed;
    Tone drop = Make(wave, pitch, 0.04f, 0.13f);
    drop.slide = -3.0f;
    drop.lowpass = 3000.0f;
    return Layers({{smack, 0.0f, 0.8f}, {drop, 0.0f, 0.7f}});
}

std::vector<float> LevelUp() {
    std::vector<Layer> layers;
    const float notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        Tone note =
            Make(Wave::Square, MidiToHz(notes[i]), i == 3 ? 0.38f : 0.07f, i == 3 ? 0.3f : 0.04f);
        note.duty = 0.25f;
        note.lowpass = 6000.0f;
        if (i == 3) {
            note.vibratoDepth = 0.3f;
            note.vibratoRate = 7.0f;
        }
        layers.push_back({note, 0.09f * i, 0.5f});
    }
    layers.push_back({Make(Wave::Triangle, MidiToHz(48), 0.55f, 0.3f), 0.0f, 0.6f});
    for (int i = 0; i < 5; ++i) {
        layers.push_back(
            {Make(Wave::Sine, MidiToHz(96.0f + 2.0f * i), 0.01f, 0.12f), 0.36f + 0.05f * i, 0.2f});
    }
    return Layers(layers);
}

// A drop leaving the slime: a wet pluck falling in pitch.
std::vector<float> SlimeDrip() {
    Tone pluck = Make(Wave::Sine, 900.0f, 0.03f, 0.09f);
    pluck.slide = -4.0f;
    Tone wet = Make(Wave::Noise, 2000.0f, 0.02f, 0.05f);
    wet.lowpass = 1200.0f;
    return Layers({{pluck}, {wet, 0.0f, 0.4f}});
}

// A bow: the string's twang and the whoosh of the arrow leaving.
std::vector<float> BowShot() {
    Tone twang = Make(Wave::Triangle, 220.0f, 0.05f, 0.16f);
    twang.vibratoDepth = 0.6f;
    twang.vibratoRate = 30.0f;
    twang.slide = -0.6f;
    Tone whoosh = Make(Wave::Noise, 20000.0f, 0.08f, 0.08f);
    whoosh.envelope.attack = 0.02f;
    whoosh.highpass = 3000.0f;
    return Layers({{twang}, {whoosh, 0.02f, 0.5f}});
}

// An arrowhead going into wood or stone: a short knock and a quiver.
std::vector<float> ArrowHit() {
    Tone knock = Make(Wave::Noise, 6000.0f, 0.01f, 0.05f);
    knock.lowpass = 3000.0f;
    Tone quiver = Make(Wave::Square, 140.0f, 0.08f, 0.08f);
    quiver.duty = 0.3f;
    quiver.vibratoDepth = 2.0f;
    quiver.vibratoRate = 40.0f;
    quiver.lowpass = 1500.0f;
    return Layers({{knock}, {quiver, 0.01f, 0.5f}});
}

// A goblin rider running into the hero: a growl and a heavy thump.
std::vector<float> GoblinHit() {
    Tone growl = Make(Wave::Saw, 110.0f, 0.14f, 0.1f);
    growl.vibratoDepth = 2.5f;
    growl.vibratoRate = 18.0f;
    growl.lowpass = 900.0f;
    Tone thump = Make(Wave::Triangle, 90.0f, 0.04f, 0.15f);
    thump.slide = -2.5f;
    Tone scuff = Make(Wave::Noise, 4000.0f, 0.04f, 0.08f);
    scuff.lowpass = 2500.0f;
    return Layers({{growl, 0.0f, 0.7f}, {thump}, {scuff, 0.0f, 0.5f}});
}

// A sword on a swing and a clang of iron.
std::vector<float> ShieldStrike() {
    Tone swish = Make(Wave::Noise, 25000.0f, 0.06f, 0.06f);
    swish.envelope.attack = 0.03f;
    swish.highpass = 2000.0f;
    std::vector<Layer> layers = {{swish, 0.0f, 0.6f}};
    for (float f : {1250.0f, 1870.0f, 2960.0f}) {
        layers.push_back({Make(Wave::Square, f, 0.01f, 0.18f), 0.08f, 0.2f});
    }
    Tone body = Make(Wave::Triangle, 180.0f, 0.02f, 0.1f);
    body.slide = -1.5f;
    layers.push_back({body, 0.08f, 0.6f});
    return Layers(layers);
}

// A stomp: a crunch of bones underfoot and a bright pop as the coin jumps out.
std::vector<float> Stomp() {
    Tone crunch = Make(Wave::Noise, 3000.0f, 0.04f, 0.08f);
    crunch.lowpass = 2000.0f;
    Tone boing = Make(Wave::Square, 200.0f, 0.06f, 0.06f);
    boing.slide = 3.0f;
    boing.duty = 0.25f;
    Tone coin = Make(Wave::Square, MidiToHz(88), 0.06f, 0.12f);
    coin.arpDelay = 0.04f;
    coin.arpSemitones = 7.0f;
    coin.lowpass = 9000.0f;
    return Layers({{crunch}, {boing, 0.0f, 0.6f}, {coin, 0.08f, 0.4f}});
}

// The door giving way beneath the hero: a low crack under the shatter of its ice.
std::vector<float> DoorBreak() {
    Tone crack = Make(Wave::Noise, 1800.0f, 0.02f, 0.12f);
    crack.lowpass = 1400.0f;
    Tone drop = Make(Wave::Sine, 70.0f, 0.05f, 0.2f);
    drop.slide = -1.0f;
    return Layers({{crack}, {drop, 0.0f, 0.8f}});
}

std::vector<float> Click() {
    Tone tick = Make(Wave::Square, 1800.0f, 0.012f, 0.02f);
    tick.envelope.attack = 0.001f;
    Tone body = Make(Wave::Triangle, 900.0f, 0.01f, 0.02f);
    return Layers({{tick, 0.0f, 0.6f}, {body}});
}

// A badge clicks into its slot: a short metal clasp and a bright ring.
std::vector<float> BadgeEquip() {
    Tone clasp = Make(Wave::Noise, 6000.0f, 0.015f, 0.04f);
    clasp.highpass = 1500.0f;
    Tone ring = Make(Wave::Square, MidiToHz(88), 0.05f, 0.18f);
    ring.duty = 0.125f;
    ring.lowpass = 7000.0f;
    Tone low = Make(Wave::Triangle, MidiToHz(64), 0.04f, 0.08f);
    return Layers({{clasp, 0.0f, 0.7f}, {low, 0.0f, 0.6f}, {ring, 0.03f, 0.35f}});
}

// A page of the story opens: a slow rising arpeggio of soft bells over a held fifth.
std::vector<float> FragmentUnlock() {
    std::vector<Layer> layers;
    const float notes[] = {69, 72, 76, 81, 84};  // A4 C5 E5 A5 C6
    for (int i = 0; i < 5; ++i) {
        Tone bell = Make(Wave::Sine, MidiToHz(notes[i]), 0.05f, 0.5f);
        bell.vibratoDepth = 0.15f;
        bell.vibratoRate = 5.0f;
        layers.push_back({bell, 0.12f * i, 0.4f});
    }
    layers.push_back({Make(Wave::Triangle, MidiToHz(45), 0.7f, 0.5f), 0.0f, 0.45f});
    layers.push_back({Make(Wave::Triangle, MidiToHz(52), 0.7f, 0.5f), 0.0f, 0.3f});
    return Layers(layers);
}

}  // namespace

std::vector<NamedClip> MakeSoundEffects() {
    std::vector<NamedClip> clips = {
        {"jump", Jump(), 0.6f},
        {"jump_slimed", JumpSlimed(), 0.6f},
        {"blink", Blink(), 0.6f},
        {"chest_open", ChestOpen(), 0.7f},
        {"book", Book(), 0.6f},
        {"rest_glass", RestGlass(), 0.55f},
        {"coin_gain", CoinGain(), 0.5f},
        {"slime_hit", SlimeHit(), 0.7f},
        {"hit_1", Hit(5000.0f, Wave::Square, 220.0f, 3), 0.75f},
        {"hit_2", Hit(3200.0f, Wave::Saw, 160.0f, 4), 0.75f},
        {"level_up", LevelUp(), 0.65f},
        {"click", Click(), 0.45f},
        {"slime_drip", SlimeDrip(), 0.35f},
        {"bow_shot", BowShot(), 0.45f},
        {"arrow_hit", ArrowHit(), 0.45f},
        {"goblin_hit", GoblinHit(), 0.7f},
        {"shield_strike", ShieldStrike(), 0.55f},
        {"stomp", Stomp(), 0.6f},
        {"door_break", DoorBreak(), 0.5f},
        {"badge_equip", BadgeEquip(), 0.6f},
        {"fragment_unlock", FragmentUnlock(), 0.6f},
    };
    for (int i = 1; i <= 6; ++i) {
        clips.push_back({"door_break_" + std::to_string(i),
                         Shatter(100u + static_cast<uint32_t>(i), 0.15f * static_cast<float>(i - 1),
                                 5 + i % 3, 0.3f),
                         0.75f});
    }
    for (int i = 1; i <= 3; ++i) {
        clips.push_back({"glass_break_" + std::to_string(i),
                         Shatter(200u + static_cast<uint32_t>(i),
                                 0.8f + 0.1f * static_cast<float>(i), 8 + i, 0.4f),
                         0.7f});
    }
    return clips;
}

}  // namespace content

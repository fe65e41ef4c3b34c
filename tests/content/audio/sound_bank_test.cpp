/*
 * Checks the synthesised effects and music by measuring their samples, since a test cannot listen.
 * Peak and RMS level stand in for loudness, differences between neighbouring samples for clicks,
 * and equality of whole sample arrays for variety and repeatability. The tests read from one
 * shared bank, and only the last builds a second to compare with it.
 */
#include "content/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace content {
namespace {

// Synthesising the music takes a moment; every test shares one bank.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

std::vector<std::string> EffectNames() {
    std::vector<std::string> names = {"jump",  "jump_slimed", "blink",     "chest_open",
                                      "book",  "rest_glass",  "coin_gain", "slime_hit",
                                      "hit_1", "hit_2",       "level_up",  "click"};
    for (int i = 1; i <= 6; ++i) names.push_back("door_break_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) names.push_back("glass_break_" + std::to_string(i));
    return names;
}

// The result is an int because the lowest 16-bit sample, -32768, has a magnitude that 16 bits
// cannot hold.
int Peak(const engine::Sound& s) {
    int peak = 0;
    for (int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// An empty sound gives 0 instead of dividing by zero.
double Rms(const engine::Sound& s) {
    double sum = 0;
    for (int16_t v : s.samples) sum += static_cast<double>(v) * v;
    return s.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.samples.size()));
}

TEST(SoundBankTest, EveryEffectExistsIsAudibleAndShort) {
    for (const std::string& name : EffectNames()) {
        const engine::Sound* s = Bank().Get(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name, name);
        EXPECT_EQ(s->sampleRate, 44100) << name;
        EXPECT_GE(s->Duration(), 0.03f) << name;
        EXPECT_LE(s->Duration(), 1.5f) << name;
        EXPECT_GT(Peak(*s), 8000) << name;
        // The peak alone would accept a single click in silence; the RMS level asks for sound
        // throughout.
        EXPECT_GT(Rms(*s), 500.0) << name;
    }
    EXPECT_EQ(Bank().Get("no_such_sound"), nullptr);
}

TEST(SoundBankTest, VariantsSoundDifferent) {
    for (const char* stem : {"door_break_", "glass_break_", "hit_"}) {
        // The families differ in size, so the loops run to the largest, six, and pairs with a
        // missing member are skipped. For "hit_" only 1 against 2 is compared.
        for (int a = 1; a <= 6; ++a) {
            for (int b = a + 1; b <= 6; ++b) {
                const engine::Sound* first = Bank().Get(stem + std::to_string(a));
                const engine::Sound* second = Bank().Get(stem + std::to_string(b));
                if (first && second) {
                    EXPECT_NE(first->samples, second->samples) << stem << a << " " << b;
                }
            }
        }
    }
}

// Loops long enough not to grate, and seamless: the step from the last sample back to the first
// is no bigger than the steps the music takes anyway.
TEST(SoundBankTest, MusicLoopsAreLongAndSeamless) {
    for (const char* name : {"music_gameplay", "music_menu"}) {
        const engine::Sound* s = Bank().Get(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GE(s->Duration(), 16.0f) << name;
        EXPECT_LE(s->Duration(), 30.0f) << name;
        EXPECT_GT(Rms(*s), 1500.0) << name;
        std::vector<int> steps;
        for (size_t i = 1; i < s->samples.size(); ++i)
            steps.push_back(std::abs(s->samples[i] - s->samples[i - 1]));
        // Puts the 99th-percentile step at its sorted position without sorting the rest, which is
        // enough because only that element is read below. Taking the percentile rather than the
        // maximum keeps one rare jump in the music from excusing a click at the seam.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const int wrap = std::abs(s->samples.front() - s->samples.back());
        EXPECT_LE(wrap, steps[steps.size() * 99 / 100]) << name;
        // No silent stretch of a second anywhere in the loop.
        const size_t second = 44100;
        // Only whole seconds are examined: a loop of 16.5 seconds gives 16 windows.
        for (size_t start = 0; start + second <= s->samples.size(); start += second) {
            int loudest = 0;
            for (size_t i = start; i < start + second; ++i)
                loudest = std::max(loudest, std::abs(static_cast<int>(s->samples[i])));
            EXPECT_GT(loudest, 3000) << name << " at " << start / second << " s";
        }
    }
}

TEST(SoundBankTest, SynthesisIsDeterministic) {
    // Must be a fresh bank, as Bank() would return the same object and compare it with itself.
    const SoundBank other;
    ASSERT_EQ(other.Names(), Bank().Names());
    for (const std::string& name : other.Names())
        EXPECT_EQ(other.Get(name)->samples, Bank().Get(name)->samples) << name;
}

}  // namespace
}  // namespace content

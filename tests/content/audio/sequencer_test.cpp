/*
 * Covers the way from written notes to playable sound: text is parsed into timed notes, notes are
 * mixed into a looping song, and a single tone is rendered and converted to 16-bit samples.
 */
#include "content/audio/sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content {
namespace {

TEST(SequencerTest, ParsesNotesTiesRestsAndBars) {
    EXPECT_EQ(NoteNumber("A4"), 69);
    EXPECT_EQ(NoteNumber("C#5"), 73);
    EXPECT_EQ(NoteNumber("Bb3"), 58);
    EXPECT_EQ(NoteNumber("H2"), -1);
    EXPECT_EQ(NoteNumber("C"), -1);

    // Each token lasts half a beat and the bar line takes no time. A4 with one tie fills 0 to 1,
    // the rest ends at 1.5, C#5 with two ties ends at 3, and H2 passes the time to 3.5.
    const std::vector<NoteEvent> notes = ParseNotes("A4 ~ - | C#5 ~ ~ H2 E4", 0.5f);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(notes[0].beat, 0.0f);
    EXPECT_FLOAT_EQ(notes[0].beats, 1.0f);
    EXPECT_FLOAT_EQ(notes[0].midi, 69.0f);
    EXPECT_FLOAT_EQ(notes[1].beat, 1.5f);
    EXPECT_FLOAT_EQ(notes[1].beats, 1.5f);
    EXPECT_FLOAT_EQ(notes[2].beat, 3.5f);  // the unknown token takes its step as a rest
}

TEST(SequencerTest, SongLengthIsTheLoopAndTailsWrapToTheStart) {
    Song song(120.0f, 4.0f);  // two seconds
    ASSERT_EQ(song.Samples().size(), 88200u);
    Tone tone;
    tone.envelope.release = 0.5f;
    // The note starts at beat 3.5 and ends with the song, so its release has to wrap.
    song.AddNotes(ParseNotes("- - - - - - - A4", 0.5f), tone, 1.0f, 1.0f);
    float head = 0;
    for (size_t i = 0; i < 4410; ++i) head = std::max(head, std::fabs(song.Samples()[i]));
    EXPECT_GT(head, 0.05f);  // the last note's release rings on at the start
}

TEST(SynthTest, RendersTheToneLengthAndSeedsNoise) {
    Tone noise;
    noise.wave = Wave::Noise;
    noise.frequency = 20000.0f;
    noise.gate = 0.1f;
    noise.envelope.release = 0.1f;
    const std::vector<float> a = Render(noise);
    // Gate and release together make 0.2 seconds.
    EXPECT_EQ(a.size(), static_cast<size_t>(0.2f * kSampleRate));
    EXPECT_EQ(a, Render(noise));
    noise.seed = 2;
    EXPECT_NE(a, Render(noise));
    const engine::Sound sound = ToSound("n", a, 0.5f);
    int peak = 0;
    for (int16_t v : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // Half of full scale, 0.5 x 32767.
    EXPECT_NEAR(peak, 16384, 2);
}

}  // namespace
}  // namespace content

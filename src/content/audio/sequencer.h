#pragma once
// A tiny step sequencer for looping chiptune tracks. Melodies are written as text, one token per
// step: a note name with its octave ("A4", "C#5", "Bb3"), "-" for a rest, "~" to hold the
// previous note one more step; "|" marks bars for the reader and is skipped. Drum lines use one
// letter per step, looked up in a kit. Everything renders into one buffer whose length is the
// loop, and sound that rings past the end wraps round to the start, so the loop is seamless.
#include <string_view>
#include <vector>

#include "content/audio/synth.h"

namespace content {

struct NoteEvent {
    float beat;
    float beats;  // length
    float midi;
};

// Notes from text; stepBeats is the length of one token in beats.
std::vector<NoteEvent> ParseNotes(std::string_view text, float stepBeats, float startBeat = 0.0f);
// Midi number of a note name such as "C#5", or -1 if it is not one.
int NoteNumber(std::string_view name);

struct DrumSound {
    char key;
    std::vector<Tone> layers;
};

class Song {
public:
    Song(float bpm, float lengthBeats);

    float SecondsPerBeat() const { return 60.0f / bpm_; }
    // Each note plays the instrument at its pitch, held for `legato` of its length.
    void AddNotes(const std::vector<NoteEvent>& notes, const Tone& instrument, float gain,
                  float legato = 0.9f);
    // One character per step; characters not in the kit are silent.
    void AddDrums(std::string_view steps, float stepBeats, const std::vector<DrumSound>& kit,
                  float gain);
    const std::vector<float>& Samples() const { return samples_; }

private:
    float bpm_;
    std::vector<float> samples_;
};

}  // namespace content

/*
 * Turns written melodies and drum lines into one looping buffer. ParseNotes reads names through
 * NoteNumber and yields events timed in beats; a Song, whose constructor fixes the buffer's
 * length, converts beats to seconds and mixes each rendered tone in. Notes and drums share that
 * buffer, so parts build up call by call.
 */
#include "content/audio/sequencer.h"

#include <cctype>
#include <cmath>

namespace content {

int NoteNumber(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    // C4 is 60, so A4 gives 12 * 5 + 9 = 69. A flat on C simply steps below the octave: Cb4 is 59.
    return 12 * (octave + 1) + semitone;
}

std::vector<NoteEvent> ParseNotes(std::string_view text, float stepBeats, float startBeat) {
    std::vector<NoteEvent> notes;
    float beat = startBeat;
    bool holding = false;  // whether "~" may extend the last note
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        if (token.empty() || token == "|") continue;
        if (token == "~") {
            // holding is true only once a note has been pushed, so back() is valid. After a rest
            // or an unreadable token "~" is silent, yet still takes its step.
            if (holding) notes.back().beats += stepBeats;
        } else if (token == "-") {
            holding = false;
        } else {
            const int midi = NoteNumber(token);
            holding = midi >= 0;
            if (holding) notes.push_back({beat, stepBeats, static_cast<float>(midi)});
        }
        beat += stepBeats;
    }
    return notes;
}

Song::Song(float bpm, float lengthBeats)
    : bpm_(bpm),
      samples_(static_cast<size_t>(std::lround(lengthBeats * 60.0f / bpm * kSampleRate)), 0.0f) {}

void Song::AddNotes(const std::vector<NoteEvent>& notes, const Tone& instrument, float gain,
                    float legato) {
    for (const NoteEvent& note : notes) {
        Tone tone = instrument;
        tone.frequency = MidiToHz(note.midi);
        // Half a beat at 140 bpm with a legato of 0.8 is held for about 0.17 s; the release rings
        // on after that.
        tone.gate = note.beats * SecondsPerBeat() * legato;
        MixInto(samples_, Render(tone), note.beat * SecondsPerBeat(), gain, true);
    }
}

void Song::AddDrums(std::string_view steps, float stepBeats, const std::vector<DrumSound>& kit,
                    float gain) {
    float beat = 0.0f;
    for (char key : steps) {
        if (key == ' ' || key == '|') continue;
        for (const DrumSound& drum : kit) {
            if (drum.key != key) continue;
            for (const Tone& layer : drum.layers)
                MixInto(samples_, Render(layer), beat * SecondsPerBeat(), gain, true);
        }
        beat += stepBeats;
    }
}

}  // namespace content

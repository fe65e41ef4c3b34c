// The two music loops. Gameplay: A minor at 140 bpm, sixteen bars (about 27 s) of driving
// octave bass, a square-wave lead, a triangle arpeggio in the second half and noise drums.
// Menu: the same key at 92 bpm, eight calm bars (about 21 s) of arpeggios, a soft lead and a
// light shaker.
#include <string>
#include <vector>

#include "content/audio/clip_sets.h"
#include "content/audio/sequencer.h"

namespace content {

namespace {

// Leaves frequency and gate at their defaults, since Song::AddNotes sets both for each note it
// plays.
Tone Instrument(Wave wave, float duty, Envelope envelope, float lowpass) {
    Tone tone;
    tone.wave = wave;
    tone.duty = duty;
    tone.envelope = envelope;
    tone.lowpass = lowpass;
    return tone;
}

// All layers of a drum start on the same step, so the kick is a pitched body plus a short noise
// click. hatLength is the closed hat's release in seconds.
std::vector<DrumSound> Kit(float hatLength) {
    Tone kick;
    kick.wave = Wave::Sine;
    kick.frequency = 150.0f;
    kick.slide = -14.0f;
    kick.gate = 0.02f;
    kick.envelope = {0.001f, 0.05f, 0.6f, 0.12f};
    // Copied from the kick, the click keeps whatever is not set below, such as the slide and the
    // attack.
    Tone click = kick;
    click.wave = Wave::Noise;
    click.frequency = 8000.0f;
    click.gate = 0.002f;
    click.envelope.release = 0.01f;
    click.volume = 0.4f;
    Tone snare;
    snare.wave = Wave::Noise;
    snare.frequency = 18000.0f;
    snare.gate = 0.01f;
    snare.envelope = {0.001f, 0.03f, 0.5f, 0.13f};
    snare.highpass = 900.0f;
    snare.seed = 7;
    Tone snareBody;
    snareBody.wave = Wave::Triangle;
    snareBody.frequency = 190.0f;
    snareBody.slide = -2.0f;
    snareBody.gate = 0.02f;
    snareBody.envelope.release = 0.06f;
    snareBody.volume = 0.6f;
    Tone hat;
    hat.wave = Wave::Noise;
    hat.frequency = 30000.0f;
    hat.gate = 0.005f;
    hat.envelope = {0.001f, 0.01f, 0.4f, hatLength};
    hat.highpass = 7000.0f;
    hat.seed = 11;
    hat.volume = 0.5f;
    // With a hatLength of 0.035 the open hat's release is 0.175 s; all else is shared with the
    // closed hat.
    Tone openHat = hat;
    openHat.envelope.release = hatLength * 5.0f;
    return {{'k', {kick, click}}, {'s', {snare, snareBody}}, {'h', {hat}}, {'o', {openHat}}};
}

// Eighth-note octave bass: root, octave, root, octave ... with a fifth as the pickup.
std::vector<NoteEvent> DrivingBass(const std::vector<int>& roots) {
    std::vector<NoteEvent> notes;
    // Semitones above the root, one per half beat: a root of 45 plays 45, 57, 45, 57, 45, 57, 52,
    // 57.
    static constexpr int kPattern[8] = {0, 12, 0, 12, 0, 12, 7, 12};
    for (size_t bar = 0; bar < roots.size(); ++bar) {
        for (int step = 0; step < 8; ++step) {
            notes.push_back({static_cast<float>(bar) * 4.0f + step * 0.5f, 0.5f,
                             static_cast<float>(roots[bar] + kPattern[step])});
        }
    }
    return notes;
}

// Chord tones going up and back, one per step.
std::vector<NoteEvent> Arpeggio(const std::vector<std::vector<int>>& chords, float firstBar,
                                float stepBeats) {
    std::vector<NoteEvent> notes;
    // The cast rounds down, so stepBeats should divide 4: 0.25 gives 16 steps, while 1.5 would
    // give 2 and leave the last beat of each bar empty.
    const int perBar = static_cast<int>(4.0f / stepBeats);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const std::vector<int>& chord = chords[bar];
        const int n = static_cast<int>(chord.size());
        for (int step = 0; step < perBar; ++step) {
            // The way back skips both end tones, so neither sounds twice in a row. Three tones
            // give a cycle of 4 and the order 0 1 2 1; four give 6 and 0 1 2 3 2 1. A chord needs
            // at least two tones, since one would make the cycle 0 and the remainder undefined.
            const int cycle = 2 * n - 2;
            const int i = step % cycle < n ? step % cycle : cycle - step % cycle;
            notes.push_back({(firstBar + static_cast<float>(bar)) * 4.0f + step * stepBeats,
                             stepBeats, static_cast<float>(chord[static_cast<size_t>(i)])});
        }
    }
    return notes;
}

std::vector<float> Gameplay() {
    // 64 beats at 140 bpm are sixteen bars of four, 27.4 s; sound that runs past them wraps onto
    // the start.
    Song song(140.0f, 64.0f);
    // Am Am F G | Am Am F E | Dm Am Dm E | F G E E
    song.AddNotes(DrivingBass({45, 45, 41, 43, 45, 45, 41, 40, 38, 45, 38, 40, 41, 43, 40, 40}),
                  Instrument(Wave::Square, 0.25f, {0.002f, 0.06f, 0.55f, 0.03f}, 1300.0f), 0.42f,
                  0.8f);
    const char* lead =
        "A4 ~ C5 E5 ~ D5 C5 B4 | A4 ~ ~ E4 A4 B4 C5 D5 | C5 ~ A4 F4 ~ A4 C5 F5 | E5 ~ D5 ~ B4 ~ G4 "
        "B4 |"
        "A4 ~ C5 E5 ~ D5 C5 B4 | A4 ~ ~ C5 E5 ~ A5 G5 | F5 ~ E5 ~ D5 ~ C5 ~ | B4 ~ G#4 ~ E4 ~ ~ - |"
        "D5 ~ F5 ~ A5 ~ F5 D5 | E5 ~ C5 ~ A4 ~ C5 E5 | F5 ~ E5 D5 ~ E5 F5 A5 | G#5 ~ ~ E5 ~ B4 ~ "
        "G#4 |"
        "A4 C5 F5 A5 G5 F5 E5 D5 | B4 D5 G5 B5 A5 G5 F5 D5 | E5 ~ G#5 ~ B5 ~ G#5 E5 | B4 ~ ~ ~ G#4 "
        "~ E4 - |";
    Tone leadTone = Instrument(Wave::Square, 0.5f, {0.004f, 0.12f, 0.65f, 0.07f}, 4200.0f);
    leadTone.dutySweep = -0.6f;
    leadTone.vibratoDepth = 0.18f;
    leadTone.vibratoRate = 5.5f;
    song.AddNotes(ParseNotes(lead, 0.5f), leadTone, 0.3f);
    // Bar 8, counted from 0, is beat 32, so eight chords fill the second half exactly. Each bar
    // holds 16 steps, four rounds of the 4-step figure.
    song.AddNotes(Arpeggio({{62, 65, 69},
                            {64, 69, 72},
                            {62, 65, 69},
                            {64, 68, 71},
                            {65, 69, 72},
                            {67, 71, 74},
                            {64, 68, 71},
                            {64, 68, 71}},
                           8.0f, 0.25f),
                  Instrument(Wave::Triangle, 0.5f, {0.002f, 0.05f, 0.4f, 0.05f}, 0.0f), 0.2f, 0.7f);
    // Sixteen characters of a quarter beat make one bar. "-" is not in the kit, so it is silent
    // but still takes its step.
    const std::string beat = "k-h-s-h-k-khs-hh";
    const std::string fill = "k-h-s-h-k-s-ssss";
    std::string drums;
    // Counting from 1 puts the variations at the end of each phrase. The test for 8 has to come
    // first, as 8 and 16 are multiples of 4 too.
    for (int bar = 1; bar <= 16; ++bar)
        drums += (bar % 8 == 0) ? fill : (bar % 4 == 0 ? "k-h-s-h-k-khs-ho" : beat);
    song.AddDrums(drums, 0.25f, Kit(0.035f), 0.5f);
    return song.Samples();
}

std::vector<float> Menu() {
    Song song(92.0f, 32.0f);
    // Am F C G | Am F C E
    song.AddNotes(
        ParseNotes("A2 ~ ~ ~ ~ ~ ~ ~ | F2 ~ ~ ~ ~ ~ ~ ~ | C3 ~ ~ ~ ~ ~ ~ ~ | G2 ~ ~ ~ ~ ~ ~ ~ |"
                   "A2 ~ ~ ~ ~ ~ ~ ~ | F2 ~ ~ ~ ~ ~ ~ ~ | C3 ~ ~ ~ ~ ~ ~ ~ | E2 ~ ~ ~ G#2 ~ ~ ~ |",
                   0.5f),
        Instrument(Wave::Triangle, 0.5f, {0.02f, 0.3f, 0.6f, 0.3f}, 0.0f), 0.45f, 0.95f);
    // Eight steps a bar against a cycle of 6 play 0 1 2 3 2 1 0 1, and the next bar starts again
    // from its own lowest tone.
    song.AddNotes(Arpeggio({{57, 60, 64, 69},
                            {53, 57, 60, 65},
                            {55, 60, 64, 67},
                            {55, 59, 62, 67},
                            {57, 60, 64, 69},
                            {53, 57, 60, 65},
                            {55, 60, 64, 67},
                            {56, 59, 64, 68}},
                           0.0f, 0.5f),
                  Instrument(Wave::Triangle, 0.5f, {0.005f, 0.15f, 0.35f, 0.25f}, 0.0f), 0.3f,
                  0.8f);
    const char* lead =
        "E5 ~ ~ ~ D5 ~ C5 ~ | C5 ~ ~ ~ A4 ~ ~ ~ | G4 ~ C5 ~ E5 ~ D5 ~ | D5 ~ ~ ~ ~ ~ - - |"
        "E5 ~ ~ ~ G5 ~ E5 ~ | F5 ~ ~ ~ E5 ~ C5 ~ | E5 ~ D5 ~ C5 ~ G4 ~ | B4 ~ ~ ~ ~ ~ - - |";
    Tone leadTone = Instrument(Wave::Square, 0.125f, {0.03f, 0.2f, 0.6f, 0.25f}, 2200.0f);
    leadTone.vibratoDepth = 0.2f;
    leadTone.vibratoRate = 4.5f;
    song.AddNotes(ParseNotes(lead, 0.5f), leadTone, 0.22f);
    std::string shaker;
    for (int bar = 0; bar < 8; ++bar) shaker += "hhhhhhho";
    song.AddDrums(shaker, 0.5f, Kit(0.03f), 0.18f);
    return song.Samples();
}

// The tower's air, under the run's music on the HUD: gusts of filtered wind that swell and fade
// over a low open fifth, eight seconds that loop without a seam.
std::vector<float> Ambience() {
    constexpr double kLength = 8.0;
    std::vector<float> out(static_cast<size_t>(kLength * kSampleRate), 0.0f);
    for (int i = 0; i < 4; ++i) {
        Tone gust;
        gust.wave = Wave::Noise;
        gust.frequency = 2500.0f + 700.0f * i;
        gust.gate = 1.6f;
        gust.envelope = {1.2f, 0.2f, 0.8f, 1.4f};
        gust.lowpass = 380.0f + 90.0f * i;
        gust.seed = 40u + static_cast<uint32_t>(i);
        // Gusts start at 0.3, 2.3, 4.3 and 6.3 s and last about 3 s, gate plus release, so
        // neighbours overlap by a second. The last runs to about 9.3 s and wraps onto the first
        // 1.3 s.
        MixInto(out, Render(gust), 2.0 * i + 0.3, 0.8f, true);
    }
    for (float midi : {33.0f, 40.0f}) {  // A1 and E2
        Tone pad;
        pad.wave = Wave::Sine;
        pad.frequency = MidiToHz(midi);
        pad.gate = 3.2f;
        pad.envelope = {0.8f, 0.2f, 0.9f, 0.8f};
        pad.vibratoDepth = 0.08f;
        pad.vibratoRate = 0.3f;
        // Gate 3.2 plus release 0.8 is 4 s, so the first pad has faded as the second starts, and
        // the second ends with the loop.
        MixInto(out, Render(pad), 0.0, 0.35f, true);
        MixInto(out, Render(pad), 4.0, 0.35f, true);
    }
    return out;
}

}  // namespace

// The last value is the clip's peak, which SoundBank hands to ToSound; the ambience gets half the
// gameplay track's.
std::vector<NamedClip> MakeMusic() {
    return {{"music_gameplay", Gameplay(), 0.6f},
            {"music_menu", Menu(), 0.55f},
            {"music_ambience", Ambience(), 0.3f}};
}

}  // namespace content

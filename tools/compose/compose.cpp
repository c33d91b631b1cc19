// Writes the game's music and effects as Ogg Vorbis: five slow dusk pieces over a ruined city and
// two effects, all synthesised here from oscillators, plucked strings, bells, bowed tones and noise.
// Every piece comes from a fixed seed, so running it again gives the same sounds.
//
//   compose OUTPUT_DIR     writes OUTPUT_DIR/<Name>.ogg for each of the seven sounds
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Both the synthesis and the encoder use this rate. Frequencies above half of it, 11025 Hz, fold
// back as false tones.
constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Buffer = std::vector<float>;

class Rng {
  public:
    // A xorshift state of zero would stay zero for good, so the added constant keeps seed 0 from
    // landing there.
    explicit Rng(std::uint64_t seed) : s_(seed * 2862933555777941757ull + 3037000493ull) {}
    // In [0, 1).
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        // The top 53 bits fit a double exactly, so the largest result is just under 1.
        return double(s_ >> 11) / double(1ull << 53);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    int pick(int n) { return std::min(n - 1, int(next() * n)); }
    bool chance(double p) { return next() < p; }

  private:
    std::uint64_t s_;
};

// Note 69 is 440 Hz and 12 semitones double it, so 57 gives 220 Hz. Fractions are allowed, and pad
// relies on that for its detuning.
double midiFreq(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

int sampleAt(double seconds) {
    return int(seconds * RATE);
}

// One period of a soft sawtooth (a handful of falling harmonics), read by phase.
struct Wavetable {
    static constexpr int SIZE = 2048;
    std::array<float, SIZE> table{};
    explicit Wavetable(int harmonics, double tilt) {
        for (int i = 0; i < SIZE; ++i) {
            double v = 0;
            for (int k = 1; k <= harmonics; ++k) v += std::sin(2 * PI * k * i / SIZE) / std::pow(k, tilt);
            table[i] = float(v);
        }
        // Scaling to a peak of 1 makes a voice's amp mean the same whatever the number of
        // harmonics.
        float peak = 0;
        for (float v : table) peak = std::max(peak, std::fabs(v));
        for (float& v : table) v /= peak;
    }
    float at(double phase) const {
        // Phase counts cycles, not radians, and floor also wraps negative phases: -0.21 becomes
        // 0.79, position 1617.92, which blends entries 1617 and 1618. The modulo joins the last
        // entry to the first.
        double p = (phase - std::floor(phase)) * SIZE;
        int i = int(p);
        double f = p - i;
        return float(table[i] * (1 - f) + table[(i + 1) % SIZE] * f);
    }
};

const Wavetable& softSaw() {
    static const Wavetable t(7, 1.3);
    return t;
}
const Wavetable& reed() {
    static const Wavetable t(12, 1.0);
    return t;
}

// Samples outside the buffer are dropped, so a voice may ring past the end of a piece without its
// caller checking.
void add(Buffer& out, int at, float v) {
    if (at >= 0 && at < int(out.size())) out[at] += v;
}

// A slow-breathing chord pad: detuned soft saws with a long swell in and out.
void pad(Buffer& out, double start, double length, const std::vector<double>& notes, double amp) {
    // The two extra seconds are the release, so one chord is still fading while the next swells
    // in.
    const int n0 = sampleAt(start), n = sampleAt(length + 2.0);
    for (double note : notes) {
        // The outer layers sit a few hundredths of a semitone off the note, so they beat slowly
        // against the middle one: at 220 Hz, 0.07 of a semitone is about 0.9 Hz.
        for (double detune : {-0.07, 0.0, 0.06}) {
            double f = midiFreq(note + detune), phase = detune * 3;
            for (int i = 0; i < n; ++i) {
                double t = double(i) / RATE;
                double env = std::min(1.0, t / (length * 0.35)) *
                             (t < length ? 1.0 : std::max(0.0, 1 - (t - length) / 2.0));
                // The level breathes between 0.7 and 1.0 over five seconds. Using the note as a
                // phase offset keeps the chord's notes from swelling in step.
                env *= 0.85 + 0.15 * std::sin(2 * PI * 0.2 * t + note);
                phase += f / RATE;
                // Dividing by the number of layers keeps the chord within amp however many notes
                // it has.
                add(out, n0 + i, float(amp * env * softSaw().at(phase) / (3.0 * notes.size())));
            }
        }
    }
}

// A plucked string: a noise burst circulating in a delay line that loses its brightness.
void pluck(Buffer& out, double start, double note, double amp, double decay = 0.996, double seconds = 3.5) {
    // This generator is shared by all plucks in the run, so each gets different noise. Adding,
    // removing or reordering plucks in one piece therefore changes the noise in the plucks
    // rendered after it.
    static Rng rng(77);
    const double f = midiFreq(note);
    // The delay length sets the pitch and is cut to whole samples: 220 Hz gives 22050 / 220 = 100.
    // The minimum of 2 keeps idx and nextIdx on different cells.
    const int period = std::max(2, int(RATE / f));
    std::vector<float> line(period);
    float last = 0;
    for (float& v : line) {
        float x = float(rng.range(-1, 1));
        v = 0.5f * (x + last);
        last = x;
    }
    const int n0 = sampleAt(start), n = sampleAt(seconds);
    int idx = 0;
    for (int i = 0; i < n; ++i) {
        int nextIdx = (idx + 1) % period;
        float y = line[idx];
        // Averaging neighbours takes off treble on each trip round the line, while decay lowers
        // the whole level. The loss is per trip, so high notes die sooner: at 220 Hz, 0.996 leaves
        // about 0.41 after a second, before the averaging loss.
        line[idx] = float(decay * 0.5 * (line[idx] + line[nextIdx]));
        idx = nextIdx;
        // The last quarter second fades linearly, since stopping a string that still rings would
        // click.
        double tail = i > n - RATE / 4 ? double(n - i) / (RATE / 4) : 1.0;
        add(out, n0 + i, float(amp * y * tail));
    }
}

// A struck bell: frequency modulation with an inharmonic ratio, the brightness dying first.
void bell(Buffer& out, double start, double note, double amp, double seconds = 5.0) {
    const double f = midiFreq(note);
    const int n0 = sampleAt(start), n = sampleAt(seconds);
    double pc = 0, pm = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / RATE;
        // The 4 ms rise avoids a click at the strike. After the default five seconds the
        // exponential is down to about 0.004, so the note can simply stop.
        double env = std::exp(-t * 1.1) * std::min(1.0, t / 0.004);
        // The modulation depth falls faster than the loudness, so the overtones fade first and
        // leave nearly a plain sine.
        double index = 2.2 * std::exp(-t * 2.5);
        pm += 3.51 * f / RATE;
        pc += f / RATE;
        double v = std::sin(2 * PI * pc + index * std::sin(2 * PI * pm));
        add(out, n0 + i, float(amp * env * v));
    }
}

// A bowed string: a reedy wave that swells in, with a slow vibrato and a one-pole filter.
void bowed(Buffer& out, double start, double length, double note, double amp) {
    const double f = midiFreq(note);
    const int n0 = sampleAt(start), n = sampleAt(length + 1.2);
    double phase = 0, low = 0;
    // The cutoff follows the note at five times its frequency, so low notes keep a similar colour
    // to higher ones, until the 2400 Hz cap takes over from 480 Hz up.
    const double cut = 1 - std::exp(-2 * PI * std::min(2400.0, f * 5) / RATE);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / RATE;
        double env = std::min(1.0, t / 0.6) * (t < length ? 1.0 : std::max(0.0, 1 - (t - length) / 1.2));
        // The vibrato is 0.4 percent, about 7 cents, and grows over the first second so that the
        // note starts steady.
        double vib = 1 + 0.004 * std::sin(2 * PI * 5.1 * t) * std::min(1.0, t / 1.0);
        phase += f * vib / RATE;
        low += cut * (reed().at(phase) - low);
        add(out, n0 + i, float(amp * env * low));
    }
}

// A resonant band of noise whose centre drifts: wind through broken windows.
void wind(Buffer& out, double amp, double centre, std::uint64_t seed) {
    Rng rng(seed);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE;
        // The centre drifts between 0.3 and 1.7 times its given value. The seed offsets the drift
        // as well as the noise, so pieces with different seeds do not move alike.
        double fc =
            centre * (1 + 0.5 * std::sin(2 * PI * 0.05 * t + seed) + 0.2 * std::sin(2 * PI * 0.13 * t));
        double fq = 2 * std::sin(PI * std::min(fc, 4000.0) / RATE);
        double x = rng.range(-1, 1);
        // The order of the filter steps matters: low takes the previous band, high takes the new
        // low, and band then takes the new high. The 0.3 is the damping; a smaller value rings
        // longer and narrower.
        low += fq * band;
        double high = x - low - 0.3 * band;
        band += fq * high;
        double gust = 0.55 + 0.45 * std::sin(2 * PI * 0.031 * t + seed * 0.7);
        out[i] += float(amp * gust * band);
    }
}

// Radio hiss that comes and goes, with sparse crackles.
void radioStatic(Buffer& out, double amp, std::uint64_t seed) {
    Rng rng(seed);
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE;
        // The gate closes fully while the sine is below -0.375, roughly 8 seconds of each 22
        // second cycle.
        double gate = std::max(0.0, std::sin(2 * PI * 0.045 * t) * 0.8 + 0.3);
        low += 0.25 * (rng.range(-1, 1) - low);
        double v = amp * gate * low;
        // Crackles bypass the gate, so they are heard in the quiet stretches too. At 22050 draws a
        // second, 0.0004 gives about nine a second.
        if (rng.chance(0.0004)) v += amp * rng.range(-4, 4);
        out[i] += float(v);
    }
}

// A soft sine tone with short edges: the signal under the static.
void beep(Buffer& out, double start, double length, double note, double amp) {
    const double f = midiFreq(note);
    const int n0 = sampleAt(start), n = sampleAt(length);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / RATE;
        // The lowest of the three ramps wins, so a very short tone does not reach full level: a
        // length of 0.035 s peaks at t = 0.01 with an envelope of 0.5.
        double env = std::min({1.0, t / 0.02, (length - t) / 0.05});
        add(out, n0 + i, float(amp * env * std::sin(2 * PI * f * t)));
    }
}

// A small mono room (parallel combs into allpasses), mixed under the dry sound.
void reverb(Buffer& out, double wet, double roomSize = 0.84) {
    const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allpasses[] = {556, 441, 341, 225};
    // The delay lengths are in samples at 44100 Hz; scaling keeps their durations, so 1116 becomes
    // 558 here.
    const double scale = double(RATE) / 44100.0;
    Buffer result(out.size(), 0.f);
    for (int c : combs) {
        std::vector<float> line(std::max(1, int(c * scale)), 0.f);
        float store = 0;
        std::size_t idx = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            float y = line[idx];
            // Smoothing inside the feedback loop makes the treble of the tail die before the bass.
            // roomSize must stay below 1 or the loop would not decay.
            store = y * 0.8f + store * 0.2f;
            line[idx] = float(out[i] * 0.015 + store * roomSize);
            idx = (idx + 1) % line.size();
            result[i] += y;
        }
    }
    // The allpasses run one after another in place, each smearing the summed combs into a denser
    // tail.
    for (int a : allpasses) {
        std::vector<float> line(std::max(1, int(a * scale)), 0.f);
        std::size_t idx = 0;
        for (float& v : result) {
            float b = line[idx];
            line[idx] = v + b * 0.5f;
            v = b - v;
            idx = (idx + 1) % line.size();
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = float(out[i] * (1 - wet * 0.5) + result[i] * wet * 3);
}

// An echo that repeats and darkens.
void echo(Buffer& out, double seconds, double feedback) {
    const int d = sampleAt(seconds);
    double low = 0;
    // The delayed sample is read from the buffer being written, so it already holds earlier
    // echoes. Each repeat is thus filtered and scaled again; feedback must stay below 1. A buffer
    // shorter than the delay is left unchanged.
    for (std::size_t i = d; i < out.size(); ++i) {
        low += 0.4 * (out[i - d] - low);
        out[i] += float(feedback * low);
    }
}

void fadeAndLevel(Buffer& out, double fadeIn, double fadeOut, double peakLevel) {
    const int in = sampleAt(fadeIn), outLen = sampleAt(fadeOut);
    for (int i = 0; i < in && i < int(out.size()); ++i) out[i] *= float(i) / in;
    for (int i = 0; i < outLen && i < int(out.size()); ++i) out[out.size() - 1 - i] *= float(i) / outLen;
    // The peak is taken after the fades, and its small floor avoids dividing by zero on a silent
    // buffer.
    float peak = 1e-6f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // The tanh rounds off the loudest samples. With peakLevel 0.5 the peak becomes tanh(0.55) /
    // tanh(1.1), about 0.63; 1.0 would give full scale.
    for (float& v : out) v = float(std::tanh(v / peak * peakLevel * 1.1) / std::tanh(1.1));
}

// ---- The pieces ----

struct Key {
    int root;                  // MIDI note of the tonic
    std::array<int, 7> scale;  // semitones above the tonic
    // The note of a scale step (0 the tonic, 7 the tonic an octave up, negative below).
    double step(int s) const {
        // Plain division rounds toward zero, so negative steps need this form to round down. Step
        // -3 gives octave -1 and within 4, which in MINOR is root - 12 + 7.
        int octave = s >= 0 ? s / 7 : -((-s + 6) / 7);
        int within = s - octave * 7;
        return root + 12 * octave + scale[within];
    }
    // Taking alternate scale steps lets the key decide major or minor: in MINOR on 57, degree 0 is
    // 57, 60, 64 and degree 5 is 65, 69, 72. octaveSteps counts scale steps, so an octave is 7.
    std::vector<double> triad(int degree, int octaveSteps = 0) const {
        return {step(degree + octaveSteps), step(degree + 2 + octaveSteps), step(degree + 4 + octaveSteps)};
    }
};

constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> DORIAN{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> PHRYGIAN{0, 1, 3, 5, 7, 8, 10};

// A short motif of scale steps (a large number is a rest), walked from the seed.
std::vector<int> motif(Rng& rng, int length) {
    std::vector<int> m;
    // The walk starts on step 0, 2 or 4, a note of the tonic triad. The first entry is not a rest,
    // and a rest leaves the walk where it was.
    int s = rng.pick(3) * 2;
    for (int i = 0; i < length; ++i) {
        if (i > 0 && rng.chance(0.22)) {
            m.push_back(99);
            continue;
        }
        m.push_back(s);
        int moveBy = rng.chance(0.7) ? (rng.chance(0.5) ? 1 : -1) : (rng.chance(0.5) ? 2 : -3);
        // The clamp keeps the melody in a narrow range and well away from 99, the value the
        // players test for a rest.
        s = std::clamp(s + moveBy, -2, 9);
    }
    return m;
}

struct Piece {
    std::string name;
    double seconds;
    double bpm;
    Key key;
    // Must not be empty, because render takes the bar's index modulo its size.
    std::vector<int> progression;  // scale degrees, two bars each
    std::uint64_t seed;
    // Plays one bar of the piece's voices: bar number, its start, beat length, the chord's degree,
    // the piece's motif, the section (0 intro, 1 theme, 2 variation, 3 outro) and the generator.
    std::function<void(Buffer&, int, double, double, int, const std::vector<int>&, int, Rng&)> bar;
    // Optional; it runs once over the whole buffer, after the bars and before the reverb.
    std::function<void(Buffer&)> texture;
    double reverbWet;
};

Buffer render(const Piece& p) {
    Buffer out(sampleAt(p.seconds), 0.f);
    // One generator makes the motif and then serves the bars, so an extra draw anywhere changes
    // each random choice after it in the piece.
    Rng rng(p.seed);
    const std::vector<int> theme = motif(rng, 8);
    const double beat = 60.0 / p.bpm, barLength = 4 * beat;
    // The six seconds held back cover the half second lead-in and let the last notes ring.
    // SndSundown1 has bars of 3.43 s, so (86 - 6) / 3.43 gives 23.
    const int bars = int((p.seconds - 6) / barLength);
    for (int b = 0; b < bars; ++b) {
        int degree = p.progression[(b / 2) % p.progression.size()];
        // With 23 bars, 0 to 3 are the intro, 4 to 7 theme, 8 to 15 variation, 16 to 19 theme and
        // 20 to 22 the outro.
        int section = b < 4 ? 0 : b >= bars - 3 ? 3 : ((b / 8) % 2 == 0 ? 1 : 2);
        p.bar(out, b, b * barLength + 0.5, beat, degree, theme, section, rng);
    }
    // The texture goes in before the reverb and levelling so that it shares the room, the fades
    // and the peak with the notes.
    if (p.texture) p.texture(out);
    reverb(out, p.reverbWet);
    fadeAndLevel(out, 3.0, 5.0, 0.5);
    return out;
}

// The theme on a plucked voice, each note shifted toward the chord.
void playTheme(Buffer& out, double t0, double beat, int degree, const std::vector<int>& theme, int half,
               const Key& key, double amp, int octave, bool bowedVoice) {
    for (int i = 0; i < 4; ++i) {
        int s = theme[(half * 4 + i) % theme.size()];
        if (s == 99) continue;
        // The modulo limits the shift to 0, 1 or 2 steps, so the tune leans with the chord without
        // leaping. With s 2, degree 5 and octave 1 it is step 11, which for root 57 in MINOR is
        // 76.
        double note = key.step(s + degree % 3 + 7 * octave);
        if (bowedVoice)
            bowed(out, t0 + i * beat, beat * 0.95, note, amp);
        else
            pluck(out, t0 + i * beat, note, amp);
    }
}

std::vector<Piece> pieces() {
    std::vector<Piece> list;

    // Sundown, first: a pad at dusk with a sparse plucked theme and low bass.
    Key a{57, MINOR};
    // The bar functions capture their key by value because they are called after this function has
    // returned.
    list.push_back({"SndSundown1",
                    86,
                    70,
                    a,
                    {0, 5, 2, 6},
                    11,
                    [a](Buffer& out, int b, double t, double beat, int deg, const std::vector<int>& th,
                        int sec, Rng& rng) {
                        // The pad lasts eight beats, two bars, to match the rate at which render
                        // changes chord.
                        if (b % 2 == 0) pad(out, t, beat * 8, a.triad(deg), 0.45);
                        if (b % 2 == 0) pluck(out, t, a.step(deg - 7) - 0, 0.25, 0.998, 5);
                        if (sec == 1 || sec == 2) playTheme(out, t, beat, deg, th, b % 2, a, 0.32, 1, false);
                        // The draw happens only in the variation, because the section is tested
                        // first; swapping the two tests would shift the random sequence.
                        if (sec == 2 && rng.chance(0.5)) bell(out, t + beat * 2.5, a.step(deg + 11), 0.06);
                    },
                    [](Buffer& out) { wind(out, 0.05, 500, 3); },
                    0.45});

    // Sundown, second: the same hour a little later; guitar-like arpeggios, a bowed line, more wind.
    Key d{50, DORIAN};
    list.push_back(
        {"SndSundown2",
         98,
         62,
         d,
         {0, 3, 5, 4},
         23,
         [d](Buffer& out, int b, double t, double beat, int deg, const std::vector<int>& th, int sec, Rng&) {
             auto chord = d.triad(deg, 7);
             for (int i = 0; i < 8; ++i) {
                 const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
                 pluck(out, t + i * beat / 2, chord[order[i]], 0.16, 0.995, 2.5);
             }
             if (b % 2 == 0) bowed(out, t, beat * 7.5, d.step(deg - 7), 0.16);
             if (sec == 1 || sec == 2) playTheme(out, t, beat, deg, th, (b + 1) % 2, d, 0.11, 1, true);
         },
         [](Buffer& out) { wind(out, 0.08, 700, 5); },
         0.4});

    // Notes from the field, first: a drone on the tonic and fifth, far bells, insects in the rubble.
    Key e{52, PHRYGIAN};
    list.push_back({"SndNotesFromTheField1",
                    80,
                    54,
                    e,
                    {0, 1, 0, 6},
                    37,
                    [e](Buffer& out, int b, double t, double beat, int deg, const std::vector<int>& th,
                        int sec, Rng& rng) {
                        // The drone lasts four bars and ignores the degree, so the chords move
                        // against a fixed tonic and fifth, notes 40 and 47.
                        if (b % 4 == 0) {
                            bowed(out, t, beat * 16, e.step(-7), 0.18);
                            bowed(out, t, beat * 16, e.step(-3), 0.1);
                        }
                        if (sec != 0 && sec != 3) {
                            for (int i = 0; i < 4; ++i) {
                                int s = th[(b * 4 + i) % th.size()];
                                if (s != 99 && rng.chance(0.6))
                                    bell(out, t + i * beat, e.step(s + deg + 7), 0.12);
                            }
                        } else if (rng.chance(0.5)) {
                            bell(out, t + beat, e.step(deg + 14), 0.05);
                        }
                        if (b % 2 == 1) pad(out, t, beat * 4, e.triad(deg), 0.18);
                    },
                    [](Buffer& out) {
                        wind(out, 0.09, 350, 7);
                        Rng rng(8);
                        // Each chirp is four beeps 70 ms apart, and the loop stops six seconds
                        // before the end, ahead of the closing fade.
                        for (double t = 4; t < double(out.size()) / RATE - 6; t += rng.range(1.5, 5))
                            for (int k = 0; k < 4; ++k)
                                beep(out, t + k * 0.07, 0.035, 103 + rng.range(0, 2), 0.012);
                    },
                    0.55});

    // Notes from the field, second: a cello-like voice over a slow ostinato, descending.
    Key c{48, MINOR};
    list.push_back(
        {"SndNotesFromTheField2",
         104,
         58,
         c,
         {0, 6, 5, 4},
         41,
         [c](Buffer& out, int b, double t, double beat, int deg, const std::vector<int>& th, int sec, Rng&) {
             for (int i = 0; i < 4; ++i)
                 pluck(out, t + i * beat, c.step(deg + (i % 2 ? 4 : 0)), 0.13, 0.994, 2.2);
             if (b % 2 == 0) pad(out, t, beat * 8, c.triad(deg, 7), 0.2);
             if (sec == 1 || sec == 2)
                 playTheme(out, t, beat, deg, th, b % 2, c, 0.2, sec == 1 ? 0 : 1, true);
         },
         [](Buffer& out) { wind(out, 0.04, 420, 11); },
         0.5});

    // Frequency log: a radio left on in an empty room; static, a signal, echoing bell arpeggios.
    Key fs{54, MINOR};
    list.push_back({"SndFrequencyLog",
                    90,
                    76,
                    fs,
                    {0, 2, 6, 3},
                    53,
                    [fs](Buffer& out, int b, double t, double beat, int deg, const std::vector<int>& th,
                         int sec, Rng& rng) {
                        if (b % 2 == 0) pad(out, t, beat * 8, fs.triad(deg, -7), 0.3);
                        if (sec != 0) {
                            auto chord = fs.triad(deg, 7);
                            for (int i = 0; i < 3; ++i) bell(out, t + i * beat * 0.75, chord[i], 0.07, 3.5);
                        }
                        if (sec == 1 || sec == 2) {
                            for (int i = 0; i < 4; ++i) {
                                // The window moves three notes a bar over an eight-note motif, so
                                // it takes eight bars to come round to the same place.
                                int s = th[(b * 3 + i) % th.size()];
                                if (s != 99)
                                    beep(out, t + beat * (i + 0.5), beat * 0.4, fs.step(s + 14), 0.05);
                            }
                        }
                        if (rng.chance(0.3)) pluck(out, t + beat * 3, fs.step(deg - 7), 0.2, 0.997, 4);
                    },
                    [](Buffer& out) {
                        radioStatic(out, 0.05, 13);
                        // The echo follows the static and the notes, so it repeats both. Its 0.79
                        // s is about one beat at 76 bpm.
                        echo(out, 0.79, 0.35);
                    },
                    0.35});
    return list;
}

Buffer click() {
    Buffer out(sampleAt(0.07), 0.f);
    Rng rng(101);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE;
        double fq = 2 * std::sin(PI * 2600 / RATE);
        // A noise burst that dies within milliseconds excites the resonant filter, which supplies
        // the click's ring; the sine below adds its body.
        double x = rng.range(-1, 1) * std::exp(-t / 0.004);
        low += fq * band;
        band += fq * (x - low - 0.4 * band);
        double knock = std::sin(2 * PI * 1250 * t) * std::exp(-t / 0.009);
        out[i] = float(0.6 * band + 0.5 * knock);
    }
    fadeAndLevel(out, 0.0005, 0.01, 0.6);
    return out;
}

Buffer growl() {
    const double seconds = 1.7;
    Buffer out(sampleAt(seconds), 0.f);
    Rng rng(202);
    double phase = 0, wander = 0, lo1 = 0, bd1 = 0, lo2 = 0, bd2 = 0, nlo = 0, nbd = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE;
        wander += 0.002 * (rng.range(-1, 1) - wander * 0.01);
        // The pitch sways around 78 Hz with a small random wander, while the last factor slides it
        // down to 85 percent by the end.
        double f0 = 78 * (1 + 0.18 * std::sin(2 * PI * 0.9 * t) + 0.05 * wander) * (1 - 0.15 * t / seconds);
        phase += f0 / RATE;
        double rough = 0.6 + 0.4 * std::sin(2 * PI * (29 + 6 * std::sin(t * 7)) * t);
        double src = reed().at(phase) * rough;
        // Two resonances shape the same source in parallel: this one sweeps between 360 and 600
        // Hz, the next stays at 1150 Hz. A third filter below turns noise into breath.
        double f1 = 2 * std::sin(PI * (480 + 120 * std::sin(2 * PI * 1.3 * t)) / RATE);
        lo1 += f1 * bd1;
        bd1 += f1 * (src - lo1 - 0.25 * bd1);
        double f2 = 2 * std::sin(PI * 1150.0 / RATE);
        lo2 += f2 * bd2;
        bd2 += f2 * (src - lo2 - 0.35 * bd2);
        double fn = 2 * std::sin(PI * 900.0 / RATE);
        nlo += fn * nbd;
        nbd += fn * (rng.range(-1, 1) - nlo - 0.5 * nbd);
        double env = std::min(1.0, t / 0.18) * std::min(1.0, (seconds - t) / 0.6) *
                     (0.8 + 0.2 * std::sin(2 * PI * 2.1 * t));
        // The tanh sits inside the envelope, so the swell and fade change the loudness but not the
        // amount of distortion.
        out[i] = float(env * std::tanh(2.5 * (0.7 * bd1 + 0.4 * bd2 + 0.3 * src * 0.3 + 0.25 * nbd)));
    }
    reverb(out, 0.15, 0.6);
    fadeAndLevel(out, 0.01, 0.3, 0.65);
    return out;
}

// Encodes mono samples as Ogg Vorbis at a low quality; false when the file cannot be written.
bool writeOgg(const std::string& path, const Buffer& samples, float quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, RATE, quality) != 0) {
        std::fclose(file);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "tolvane2 compose");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 20);
    ogg_packet header, comments, codebooks;
    // The three header packets must come before any audio. Flushing them, instead of waiting for a
    // full page, makes the audio begin on a page of its own.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    auto writePage = [&] {
        std::fwrite(og.header, 1, og.header_len, file);
        std::fwrite(og.body, 1, og.body_len, file);
    };
    while (ogg_stream_flush(&os, &og)) writePage();

    std::size_t pos = 0;
    bool end = false;
    while (!end) {
        const std::size_t chunk = std::min<std::size_t>(1024, samples.size() - pos);
        if (chunk == 0) {
            // Writing zero samples tells the encoder that the input has ended. It then marks the
            // last packet, and the loop runs until the page carrying that mark is written.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(chunk));
            std::memcpy(buffer[0], samples.data() + pos, chunk * sizeof(float));
            vorbis_analysis_wrote(&vd, int(chunk));
            pos += chunk;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    writePage();
                    if (ogg_page_eos(&og)) end = true;
                }
            }
        }
    }
    // The block is cleared before the encoder state it belongs to, and the info last because that
    // state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose writes out what is still buffered, so its failure counts as a failed file.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: compose OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    for (const Piece& p : pieces()) {
        Buffer music = render(p);
        // The call stands before && ok so that the remaining sounds are still written after one
        // fails. The output directory must already exist, as fopen does not create it.
        ok = writeOgg(dir + "/" + p.name + ".ogg", music, 0.0f) && ok;
        std::printf("%s: %.0f s\n", p.name.c_str(), p.seconds);
    }
    ok = writeOgg(dir + "/SndClick.ogg", click(), 0.3f) && ok;
    ok = writeOgg(dir + "/SndGrowl.ogg", growl(), 0.2f) && ok;
    if (!ok) std::fprintf(stderr, "compose: could not write every sound into %s\n", dir.c_str());
    return ok ? 0 : 1;
}

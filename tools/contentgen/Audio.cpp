/*
 * Builds each sound as a buffer of doubles at kSampleRate and adds it to the output set as a WAV.
 * AddSounds is the way in: for each table row, AddGroup looks up a recipe by name, runs it and
 * encodes the result. A recipe starts from a silent buffer, layers noise bursts, sweeps and tones
 * onto it by addition, then scales the sum to a set peak. One-shots are faded at both ends first;
 * loops wrap their tails or crossfade instead. Noise comes from a generator with a fixed seed per
 * recipe, so the order and number of draws are part of the sound.
 */
#include "tools/contentgen/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "game/data/tables/MusicId.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/UISoundId.h"
#include "tools/contentgen/Rng.h"

namespace contentgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

using Samples = std::vector<double>;

// Rounds to the nearest sample, so 0.002 s gives 44 samples (44.1). Times must not be negative,
// because the result is unsigned.
std::size_t Count(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// A Chamberlin state-variable filter: cheap, stable for the cut-offs used here, and sweepable.
class Svf {
public:
    // Damping is the inverse of q, so a higher q gives a narrower, more ringing band. It must not
    // be zero.
    explicit Svf(double q = 0.7) : m_Damp(1.0 / q) {}
    // One sample through; the low-pass, band-pass and high-pass outputs are kept.
    void Step(double input, double cutoff)
    {
        // The cut-off is held at a sixth of the rate, 3675 Hz, where f reaches 2 * sin(pi / 6) =
        // 1; a larger f would bring the filter close to instability. Recipes that ask for 7000 or
        // 9000 Hz therefore run at 3675, and a glide from above is only heard once it drops below
        // that.
        const double f = 2.0 * std::sin(kPi * std::min(cutoff, kRate / 6.0) / kRate);
        // The order matters: low takes the previous band, high takes the new low, and band takes
        // the new high. Swapping these updates changes the response and the stable range.
        m_Low += f * m_Band;
        m_High = input - m_Low - m_Damp * m_Band;
        m_Band += f * m_High;
    }
    double Low() const { return m_Low; }
    double Band() const { return m_Band; }
    double High() const { return m_High; }

private:
    double m_Damp;
    double m_Low = 0.0;
    double m_Band = 0.0;
    double m_High = 0.0;
};

// Exponential glide from `from` to `to` over `seconds`, then holding `to`.
double Glide(double t, double from, double to, double seconds)
{
    // Equal times give equal frequency ratios, as pitch is heard. From 7000 to 500 over 0.25 s,
    // the halfway value is about 1871, not 3750. Both ends must be non-zero with the same sign,
    // and `seconds` must be above zero.
    const double k = std::clamp(t / seconds, 0.0, 1.0);
    return from * std::pow(to / from, k);
}

// Attack then exponential decay with time constant `tau`.
double Hit(double t, double attack, double tau)
{
    // Rises in a straight line to 1 at `attack`, then falls to about 0.37 after each further
    // `tau`. An attack of zero never reaches the division, since t is then not below it.
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Scales to the given peak so every effect sits at a known level.
void Normalise(Samples& s, double peak)
{
    double top = 0.0;
    for (double v : s) top = std::max(top, std::abs(v));
    // A silent or empty buffer is left as it is, which avoids dividing by zero.
    if (top <= 0.0) return;
    for (double& v : s) v *= peak / top;
}

// Short fades at both ends of a one-shot, so it never starts or stops on a step.
void Fade(Samples& s, double inSeconds = 0.002, double outSeconds = 0.02)
{
    // Both lengths are cut to the buffer, so a very short sound is still indexed in range; where
    // the fades overlap, their gains multiply. The first and last samples become exactly zero.
    // Loops must not be passed through here, or they would dip at every repeat.
    const std::size_t in = std::min(Count(inSeconds), s.size());
    const std::size_t out = std::min(Count(outSeconds), s.size());
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

// Makes a loop of `loopLength` samples from a longer render: the part past the loop's end is
// faded into its start, so the last sample runs on into the first.
Samples CrossfadeLoop(const Samples& render, std::size_t loopLength)
{
    // `render` must hold at least `loopLength` samples, and its surplus must not exceed
    // `loopLength`, since the surplus is mixed over the loop's first samples.
    Samples loop(render.begin(), render.begin() + static_cast<std::ptrdiff_t>(loopLength));
    const std::size_t overlap = render.size() - loopLength;
    for (std::size_t i = 0; i < overlap; ++i) {
        // At i = 0 the weight is 0, so loop[0] is render[loopLength], the very sample that
        // followed the loop's last one. The weight then climbs towards 1 and the loop's own start
        // takes over.
        const double w = static_cast<double>(i) / static_cast<double>(overlap);
        loop[i] = loop[i] * w + render[loopLength + i] * (1.0 - w);
    }
    return loop;
}

// A sum of sine partials: {frequency ratio, amplitude, decay time constant}.
struct Partial {
    double ratio;
    double amp;
    double tau;
};

// Adds a decaying tone at `start`; with `wrap` its tail wraps to the buffer's start (loops).
void AddPartials(Samples& s, double start, double base, std::span<const Partial> partials, double gain, double length,
                 bool wrap = false)
{
    const std::size_t first = Count(start);
    const std::size_t n = Count(length);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t at = first + i;
        if (at >= s.size()) {
            if (!wrap) break;
            // The modulo lets a tail longer than the loop go round more than once.
            at %= s.size();
        }
        // Time runs from the tone's own start, so phase and decay carry on unbroken when the write
        // position wraps.
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : partials) {
            v += p.amp * std::sin(2.0 * kPi * base * p.ratio * t) * Hit(t, 0.001, p.tau);
        }
        s[at] += gain * v;
    }
}

// Filtered noise burst at `start`: low-pass cut-off glides from `from` to `to` Hz over `glide` s.
void AddNoiseBurst(Samples& s, Rng& rng, double start, double gain, double attack, double tau, double from, double to,
                   double glide, double length, bool wrap = false)
{
    // Each burst has its own filter starting from rest, so no ringing leaks in from an earlier
    // layer.
    Svf filter;
    const std::size_t first = Count(start);
    const std::size_t n = Count(length);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t at = first + i;
        if (at >= s.size()) {
            if (!wrap) break;
            at %= s.size();
        }
        const double t = static_cast<double>(i) / kRate;
        // One random number is drawn for each sample written, and none after the break at the
        // buffer's end. Changing a burst's length, or the buffer's, therefore changes the noise of
        // every later layer that shares this generator.
        filter.Step(rng.Signed(), Glide(t, from, to, glide));
        s[at] += gain * filter.Low() * Hit(t, attack, tau);
    }
}

// A sine whose frequency glides, with a decay.
void AddSweep(Samples& s, double start, double from, double to, double glide, double gain, double attack, double tau,
              double length)
{
    double phase = 0.0;
    const std::size_t first = Count(start);
    const std::size_t n = Count(length);
    for (std::size_t i = 0; i < n && first + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Phase is summed step by step because the frequency moves; sin(2 * pi * f(t) * t) would
        // give the wrong pitch during the glide.
        phase += 2.0 * kPi * Glide(t, from, to, glide) / kRate;
        s[first + i] += gain * std::sin(phase) * Hit(t, attack, tau);
    }
}

// Scattered tiny clicks: debris, crackle.
void AddCrackle(Samples& s, Rng& rng, double start, double span, int count, double gain, double cutoff)
{
    for (int k = 0; k < count; ++k) {
        // Multiplying two draws crowds the clicks towards the start: they fall on average a
        // quarter of the way through the span instead of half.
        const double at = start + span * rng.Unit() * rng.Unit();
        AddNoiseBurst(s, rng, at, gain * rng.Range(0.3, 1.0), 0.0005, 0.006, cutoff, cutoff * 0.5, 0.01, 0.03);
    }
}

// --- In-level sounds ---

Samples RifleShot(std::uint64_t seed, double pitch, double brightness, double tail)
{
    Rng rng(seed);
    // The buffer matches the longest layer, the second burst, which also lasts 1.1 + tail. With a
    // tail of 0.2 both are 1.3 s and that layer's decay constant is 0.48 s.
    Samples s(Count(1.1 + tail));
    AddNoiseBurst(s, rng, 0.0, 1.0, 0.0008, 0.07, 7000.0 * brightness, 500.0, 0.25, 1.0);
    AddNoiseBurst(s, rng, 0.0, 0.45, 0.004, 0.28 + tail, 1500.0 * brightness, 200.0, 0.8, 1.1 + tail);
    // A falling low tone gives the shot its weight, while the 20 ms burst after it supplies the
    // initial snap. Pitch moves only this tone; brightness moves only the first two bursts.
    AddSweep(s, 0.0, 120.0 * pitch, 42.0 * pitch, 0.18, 0.9, 0.001, 0.12, 0.6);
    AddNoiseBurst(s, rng, 0.0, 0.6, 0.0003, 0.004, 9000.0, 9000.0, 0.01, 0.02);
    // The slap back from far ground.
    AddNoiseBurst(s, rng, 0.28, 0.18, 0.01, 0.2, 900.0, 250.0, 0.5, 0.7);
    // The fade comes before the scaling because it can lower the loudest sample, which often sits
    // near the start. In the other order the peak could end below its target.
    Fade(s);
    Normalise(s, 0.95);
    return s;
}

// Uses lower cut-offs than RifleShot and leaves out the snap layer, so the shot sounds dulled by
// distance. The echo starts at 0.35 s and ends at 1.15 s, inside the 1.2 s buffer.
Samples DistantShot(std::uint64_t seed)
{
    Rng rng(seed);
    Samples s(Count(1.2));
    AddNoiseBurst(s, rng, 0.0, 1.0, 0.002, 0.12, 2200.0, 300.0, 0.3, 1.2);
    AddSweep(s, 0.0, 90.0, 40.0, 0.2, 0.6, 0.002, 0.15, 0.6);
    AddNoiseBurst(s, rng, 0.35, 0.25, 0.02, 0.3, 600.0, 200.0, 0.5, 0.8);
    Fade(s);
    Normalise(s, 0.8);
    return s;
}

// A bullet passing close: a band of noise whose pitch falls as it goes by, loudest at the pass.
Samples FlyBy(std::uint64_t seed, double centre, double length, double whistle)
{
    Rng rng(seed);
    Samples s(Count(length));
    Svf band(3.0);
    // The closest point comes slightly before the middle, leaving more time for the sound to
    // recede.
    const double pass = length * 0.45;
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The factor slides from about 1.35 on approach to 0.65 afterwards and is exactly 1 at the
        // pass. The 12 sets how sudden the drop is.
        const double doppler = 1.0 + 0.35 * std::tanh((pass - t) * 12.0);
        band.Step(rng.Signed(), centre * doppler);
        // The whistle sits at 1.6 times the centre and shares the same factor, so tone and noise
        // fall together.
        phase += 2.0 * kPi * centre * 1.6 * doppler / kRate;
        // A bell curve around the pass: the level is down to about 0.37 at 16% of the length to
        // either side.
        const double near = std::exp(-std::pow((t - pass) / (length * 0.16), 2.0));
        s[i] = near * (band.Band() + whistle * std::sin(phase));
    }
    Fade(s, 0.01, 0.05);
    Normalise(s, 0.85);
    return s;
}

Samples BulletFollow()
{
    Rng rng(606);
    Samples s(Count(1.8));
    Svf band(1.5);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The centre rises from 400 Hz to 900 Hz at the midpoint and returns, on the same half
        // sine that shapes the level. Both use 1.8, the buffer length, so all three must change
        // together.
        band.Step(rng.Signed(), 400.0 + 500.0 * std::sin(kPi * t / 1.8));
        const double env = std::sin(kPi * t / 1.8);
        s[i] = env * env * band.Band();
    }
    Fade(s, 0.01, 0.05);
    Normalise(s, 0.8);
    return s;
}

Samples BodyImpact()
{
    Rng rng(1001);
    Samples s(Count(0.35));
    // The falling low tone carries the thud and sets the length; the duller noise over it is only
    // the contact.
    AddSweep(s, 0.0, 95.0, 50.0, 0.1, 1.0, 0.002, 0.07, 0.35);
    AddNoiseBurst(s, rng, 0.0, 0.7, 0.001, 0.03, 1200.0, 400.0, 0.05, 0.2);
    Fade(s);
    Normalise(s, 0.9);
    return s;
}

Samples DirtImpact()
{
    Rng rng(1007);
    Samples s(Count(0.5));
    AddNoiseBurst(s, rng, 0.0, 1.0, 0.001, 0.05, 2200.0, 600.0, 0.1, 0.3);
    // The 14 grains start between 0.02 and 0.37 s and last 0.03 s each, so they are finished
    // before the 0.5 s buffer ends.
    AddCrackle(s, rng, 0.02, 0.35, 14, 0.35, 3000.0);
    Fade(s);
    Normalise(s, 0.85);
    return s;
}

// The partial table gives the material its ring, while `noiseCut` sets the brightness of both the
// contact burst and the debris. `length` sets how long the ring is rendered and how far the debris
// spreads.
Samples MaterialHit(std::uint64_t seed, std::span<const Partial> partials, double base, double noiseCut,
                    double noiseTau, int debris, double length)
{
    Rng rng(seed);
    Samples s(Count(length));
    AddPartials(s, 0.0, base, partials, 0.8, length);
    AddNoiseBurst(s, rng, 0.0, 0.8, 0.0005, noiseTau, noiseCut, noiseCut * 0.3, 0.05, 0.2);
    AddCrackle(s, rng, 0.03, length * 0.6, debris, 0.25, noiseCut);
    Fade(s);
    Normalise(s, 0.85);
    return s;
}

Samples WaterHit()
{
    Rng rng(1016);
    Samples s(Count(0.7));
    AddNoiseBurst(s, rng, 0.0, 1.0, 0.004, 0.18, 3500.0, 400.0, 0.4, 0.7);
    // Nine short tones rise to 1.8 times their starting pitch in 40 ms, like bubbles. Position and
    // pitch are drawn in separate statements, which fixes the order of the draws.
    for (int k = 0; k < 9; ++k) {
        const double at = 0.03 + 0.4 * rng.Unit();
        const double f = rng.Range(450.0, 1300.0);
        AddSweep(s, at, f, f * 1.8, 0.04, 0.25, 0.002, 0.02, 0.06);
    }
    Fade(s);
    Normalise(s, 0.85);
    return s;
}

Samples Explosion(std::uint64_t seed, double size, double bright)
{
    Rng rng(seed);
    // Size stretches the length and the decays together: 1.0 gives 2.8 s and 1.3 gives 3.16 s. It
    // must be above zero, because it also sets a glide time that Glide divides by.
    const double length = 1.6 + 1.2 * size;
    Samples s(Count(length));
    AddNoiseBurst(s, rng, 0.0, 1.0, 0.004, 0.3 * size, 3000.0 * bright, 150.0, 0.8 * size, length);
    // The rumble glides across the whole length and decays more slowly than the blast above it, so
    // it is what remains at the end.
    AddNoiseBurst(s, rng, 0.0, 0.9, 0.02, 0.8 * size, 300.0, 60.0, length, length);
    AddSweep(s, 0.0, 70.0, 30.0, 0.6, 0.8, 0.005, 0.5 * size, length);
    AddCrackle(s, rng, 0.05, 0.9 * size, 40, 0.3, 4000.0 * bright);
    Fade(s, 0.002, 0.2);
    Normalise(s, 0.95);
    return s;
}

// Two footfalls in one loop; their tails wrap to its start.
Samples FootstepLoop()
{
    Rng rng(1008);
    Samples s(Count(0.8));
    // The steps are half a loop apart, so the spacing stays even across the repeat. The last burst
    // ends at 0.65 s of 0.8 s and each attack rises from zero, so no fade is needed.
    for (double at : {0.0, 0.4}) {
        AddNoiseBurst(s, rng, at, 1.0, 0.004, 0.04, 700.0, 300.0, 0.05, 0.25, true);
        AddNoiseBurst(s, rng, at + 0.01, 0.35, 0.002, 0.02, 3500.0, 2000.0, 0.03, 0.1, true);
    }
    Normalise(s, 0.7);
    return s;
}

// Wind-like noise: a band whose centre and level follow slow waves that fit the loop a whole
// number of times.
Samples WindLoop(std::uint64_t seed, double seconds, double centre, double swing, double q, double gust, double hiss)
{
    Rng rng(seed);
    const std::size_t loop = Count(seconds);
    // The extra half second is rendered only to be blended into the start by CrossfadeLoop.
    const std::size_t overlap = Count(0.5);
    Samples render(loop + overlap);
    Svf band(q);
    Svf air(0.7);
    for (std::size_t i = 0; i < render.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // These waves make one and three whole cycles per loop, so in the overlap they have the
        // same values as at the start, and the crossfade blends matching levels. A fractional
        // count would break that.
        const double slow = std::sin(2.0 * kPi * t / seconds);
        const double fast = std::sin(2.0 * kPi * 3.0 * t / seconds + 1.0);
        const double noise = rng.Signed();
        // The weights 0.6 and 0.4 add up to 1, so the centre stays within `swing` of its base: 300
        // with a swing of 180 keeps between 120 and 480 Hz. The swing must stay below the centre.
        band.Step(noise, centre + swing * (0.6 * slow + 0.4 * fast));
        air.Step(noise, 6000.0);
        // The level can fall by at most 0.75 * gust, so a gust of 0.55 still leaves it above 0.23.
        const double level = 0.65 + gust * (0.5 * slow + 0.25 * fast);
        render[i] = level * band.Band() + hiss * air.High();
    }
    Samples s = CrossfadeLoop(render, loop);
    Normalise(s, 0.6);
    return s;
}

Samples SeaLoop()
{
    Rng rng(1026);
    const double seconds = 6.0;
    const std::size_t loop = Count(seconds);
    const std::size_t overlap = Count(0.5);
    Samples render(loop + overlap);
    Svf body(0.7);
    Svf foam(0.7);
    for (std::size_t i = 0; i < render.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two waves a loop, each a swell that breaks into foam.
        const double wave = 0.5 + 0.5 * std::sin(2.0 * kPi * 2.0 * t / seconds);
        const double noise = rng.Signed();
        // The cut-off opens from 300 Hz in the trough to 1000 Hz at the crest, so the swell
        // brightens as it grows.
        body.Step(noise, 300.0 + 700.0 * wave);
        foam.Step(noise, 4000.0);
        // Cubing keeps the foam near the crest: halfway up the wave it has only an eighth of its
        // full level. The body never falls below 0.3, so the sea does not go silent between waves.
        render[i] = (0.3 + 0.7 * wave) * body.Low() + 0.25 * wave * wave * wave * foam.High();
    }
    Samples s = CrossfadeLoop(render, loop);
    Normalise(s, 0.6);
    return s;
}

// A metal click: a short bright burst with two ringing partials.
void AddClick(Samples& s, Rng& rng, double at, double pitch, double gain)
{
    // Decays of 5 to 12 ms make this a tick instead of a ring, with the higher partials dying
    // first.
    static constexpr std::array<Partial, 3> kClick{{{1.0, 1.0, 0.012}, {2.7, 0.6, 0.008}, {4.1, 0.3, 0.005}}};
    AddPartials(s, at, 2600.0 * pitch, kClick, gain, 0.05);
    AddNoiseBurst(s, rng, at, gain * 0.8, 0.0003, 0.004, 8000.0, 5000.0, 0.01, 0.02);
}

void AddSlide(Samples& s, Rng& rng, double at, double length, double centre, double gain)
{
    Svf band(2.0);
    const std::size_t first = Count(at);
    for (std::size_t i = 0; i < Count(length) && first + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The band rises by 40% over the slide, and the half-sine level starts and ends at zero,
        // so a slide can be placed anywhere without a click.
        band.Step(rng.Signed(), centre * (1.0 + 0.4 * t / length));
        s[first + i] += gain * band.Band() * std::sin(kPi * t / length);
    }
}

Samples Bolt(std::uint64_t seed, double pitch, double length)
{
    Rng rng(seed);
    // The 0.15 s beyond `length` leaves room for the last click, which starts exactly at `length`.
    Samples s(Count(length + 0.15));
    AddClick(s, rng, 0.0, pitch, 1.0);
    // Slides and the middle click are placed as fractions of `length`, so a slower action keeps
    // its rhythm. At 0.45 s the clicks fall at 0, 0.2475 and 0.45 s, with a slide between each
    // pair.
    AddSlide(s, rng, 0.04, length * 0.5, 1500.0 * pitch, 0.5);
    AddClick(s, rng, length * 0.55, pitch * 0.8, 0.8);
    AddSlide(s, rng, length * 0.6, length * 0.35, 1800.0 * pitch, 0.45);
    AddClick(s, rng, length, pitch * 1.1, 1.0);
    Fade(s);
    Normalise(s, 0.85);
    return s;
}

Samples Reload()
{
    Rng rng(1029);
    Samples s(Count(1.0));
    AddClick(s, rng, 0.0, 0.9, 0.9);
    AddSlide(s, rng, 0.05, 0.2, 900.0, 0.5);
    // The low thump begins 10 ms before the click, so the two are heard as one heavy contact.
    AddSweep(s, 0.55, 160.0, 110.0, 0.05, 0.8, 0.002, 0.05, 0.2);
    AddClick(s, rng, 0.56, 0.7, 1.0);
    AddClick(s, rng, 0.72, 1.2, 0.7);
    Fade(s);
    Normalise(s, 0.85);
    return s;
}

// --- Tones for stings, interface sounds and music ---

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A shaped note: partials of a waveform, an attack and a release, wrapping in loops.
enum class Wave { Sine, Soft, Square, Bell };

// Adds a note held for `length` and followed by `release`, both in seconds. Notes simply sum, so
// chords may pass 1.0 until the caller normalises.
void AddNote(Samples& s, double start, double length, double note, double gain, Wave wave, double attack,
             double release, bool wrap = false)
{
    const double f = MidiToHz(note);
    const std::size_t first = Count(start);
    const std::size_t n = Count(length + release);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t at = first + i;
        if (at >= s.size()) {
            if (!wrap) break;
            at %= s.size();
        }
        const double t = static_cast<double>(i) / kRate;
        double env = t < attack ? t / attack : 1.0;
        // Dividing by 4 brings the level down to about 2% when the release runs out, so cutting
        // the note there is barely heard. `release` must be above zero.
        if (t > length) env *= std::exp(-(t - length) / (release / 4.0));
        double v = 0.0;
        const double w = 2.0 * kPi * f * t;
        switch (wave) {
        case Wave::Sine: v = std::sin(w); break;
        case Wave::Soft: v = std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.12 * std::sin(3.0 * w); break;
        case Wave::Square:
            // The first four odd harmonics at 1/n approximate a square wave; a true one has
            // endless harmonics, which would fold back as false tones at this rate.
            v = std::sin(w) + std::sin(3.0 * w) / 3.0 + std::sin(5.0 * w) / 5.0 + std::sin(7.0 * w) / 7.0;
            break;
        case Wave::Bell:
            // The upper partials are not whole multiples of the note and die sooner, which gives
            // the struck-metal colour. The decay runs from the note's start, so a bell fades even
            // while it is held.
            v = std::sin(w) * std::exp(-t / 0.6) + 0.5 * std::sin(2.76 * w) * std::exp(-t / 0.25) +
                0.25 * std::sin(5.4 * w) * std::exp(-t / 0.1);
            break;
        }
        s[at] += gain * env * v;
    }
}

// Times are in seconds and the note is a MIDI number. Steps may overlap or share a start to form a
// chord, as the last two of ui_resultwin do at 0.39 s.
struct Step {
    double at;
    double length;
    double note;
};

// Notes that outlast `total` are cut at the buffer's end and the 0.05 s fade hides the cut. In
// openreward the last note would run to 1.01 s, but the buffer stops at 0.9.
Samples Melody(std::span<const Step> steps, double total, Wave wave, double release, double peak)
{
    Samples s(Count(total));
    for (const Step& step : steps) AddNote(s, step.at, step.length, step.note, 0.5, wave, 0.004, release);
    Fade(s, 0.002, 0.05);
    Normalise(s, peak);
    return s;
}

Samples Blip(double from, double to, double length, Wave wave, double peak)
{
    Samples s(Count(length + 0.02));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2.0 * kPi * Glide(t, from, to, length) / kRate;
        double v = std::sin(phase);
        // Harmonics are multiples of the running phase, so they follow the glide. Only Square
        // changes the timbre here; Soft and Bell give a plain sine.
        if (wave == Wave::Square) v += std::sin(3.0 * phase) / 3.0 + std::sin(5.0 * phase) / 5.0;
        // A decay of a third of the length leaves about 5% when the glide finishes, and the last
        // 20 ms lets it die away.
        s[i] = v * Hit(t, 0.002, length / 3.0);
    }
    Fade(s, 0.001, 0.01);
    Normalise(s, peak);
    return s;
}

Samples HeadshotSting()
{
    Rng rng(1013);
    Samples s(Count(1.0));
    // The two bells are an octave apart and are held for only 0.05 s, so most of what is heard is
    // the release.
    AddNote(s, 0.0, 0.05, 88.0, 0.6, Wave::Bell, 0.001, 0.9);
    AddNote(s, 0.0, 0.05, 76.0, 0.4, Wave::Bell, 0.001, 0.9);
    AddSweep(s, 0.0, 160.0, 60.0, 0.15, 0.7, 0.001, 0.1, 0.4);
    AddNoiseBurst(s, rng, 0.0, 0.5, 0.0005, 0.02, 6000.0, 2000.0, 0.05, 0.1);
    Fade(s, 0.001, 0.05);
    Normalise(s, 0.9);
    return s;
}

Samples ComboSting()
{
    // The steps climb a major triad, and the longer last note with its release ends at 0.73 s,
    // inside the 0.8 s buffer.
    static constexpr std::array<Step, 3> kSteps{{{0.0, 0.08, 79.0}, {0.09, 0.08, 83.0}, {0.18, 0.25, 86.0}}};
    Samples s = Melody(kSteps, 0.8, Wave::Square, 0.3, 0.8);
    return s;
}

// --- Music: each loop is whole bars; notes past the end wrap to the start, so it loops cleanly ---

struct Track {
    const char* name;
    double bpm;
    int root;                   // MIDI note of the key
    std::array<int, 4> chords;  // semitones from the root, one chord a bar
    bool minor;
    int drums;  // 0 none, 1 soft, 2 driving
    Wave lead;
    std::uint64_t seed;
};

Samples Music(const Track& track)
{
    Rng rng(track.seed);
    const double beat = 60.0 / track.bpm;
    const double bar = 4.0 * beat;
    // Four bars of four beats: at 112 beats a minute that is 960 / 112 s, or 189,000 samples.
    Samples s(Count(4.0 * bar));
    // One triad shape serves all four bars, so in a minor track every chord is minor whatever its
    // root.
    const std::array<int, 3> triad{0, track.minor ? 3 : 4, 7};
    // Five-note scales avoid semitone steps, so random picks seldom clash with the chord.
    const std::array<int, 5> scale =
        track.minor ? std::array<int, 5>{0, 3, 5, 7, 10} : std::array<int, 5>{0, 2, 4, 7, 9};
    for (int b = 0; b < 4; ++b) {
        const double t0 = b * bar;
        const int chord = track.root + track.chords[static_cast<std::size_t>(b)];
        // Pad: the chord held through the bar.
        for (int interval : triad) {
            // The pad lasts 0.9 bar plus a 0.4 s release, so it overlaps the next chord; in the
            // last bar the release wraps into the first.
            AddNote(s, t0, bar * 0.9, chord + interval, 0.12, Wave::Sine, 0.15, 0.4, true);
        }
        // Bass: root on the beats, fifth on the off-beats when driving.
        for (int k = 0; k < 4; ++k) {
            AddNote(s, t0 + k * beat, beat * 0.45, chord - 24, 0.35, Wave::Soft, 0.005, 0.08, true);
            if (track.drums == 2) {
                AddNote(s, t0 + (k + 0.5) * beat, beat * 0.3, chord - 17, 0.22, Wave::Soft, 0.005, 0.06, true);
            }
        }
        // Lead: eighth notes picked from the scale, with rests.
        for (int k = 0; k < 8; ++k) {
            // A rest skips the two draws below, so changing this chance alters every later choice
            // in the track, not just the number of rests.
            if (rng.Unit() < 0.35) continue;
            const int degree = static_cast<int>(rng.Unit() * 5.0);
            const int octave = rng.Unit() < 0.3 ? 12 : 0;
            // For example, root 57 with a chord offset of 8 gives 65; an octave up and degree 2 of
            // the minor scale give 65 + 12 + 5 = 82, or 94 with the extra octave.
            AddNote(s, t0 + k * beat * 0.5, beat * 0.4, chord + 12 + scale[static_cast<std::size_t>(degree)] + octave,
                    0.16, track.lead, 0.01, 0.12, true);
        }
        // Drums.
        for (int k = 0; k < 4 && track.drums > 0; ++k) {
            const double at = t0 + k * beat;
            // Even beats get a falling low drum and odd ones a noise hit. The drum is written out
            // here because AddSweep stops at the buffer's end and does not wrap.
            if (k % 2 == 0) {
                const std::size_t first = Count(at);
                double phase = 0.0;
                for (std::size_t i = 0; i < Count(0.25); ++i) {
                    const double t = static_cast<double>(i) / kRate;
                    phase += 2.0 * kPi * Glide(t, 140.0, 45.0, 0.08) / kRate;
                    s[(first + i) % s.size()] += 0.55 * std::sin(phase) * Hit(t, 0.001, 0.07);
                }
            } else {
                // The noise shares the lead's generator, so altering these bursts also changes the
                // lead in later bars.
                AddNoiseBurst(s, rng, at, 0.3, 0.001, 0.06, 5000.0, 1500.0, 0.1, 0.25, true);
            }
            if (track.drums == 2) {
                AddNoiseBurst(s, rng, at + beat * 0.5, 0.08, 0.0005, 0.015, 9000.0, 9000.0, 0.01, 0.05, true);
            }
        }
    }
    // No fade before this, since a dip at the ends would be heard at each repeat.
    Normalise(s, 0.7);
    return s;
}

// The decay constants separate the materials: the lowest partial has 0.08 s for wood, 0.02 s for
// stone and 0.6 s for iron.
constexpr std::array<Partial, 3> kWood{{{1.0, 1.0, 0.08}, {2.3, 0.5, 0.05}, {3.9, 0.3, 0.03}}};
constexpr std::array<Partial, 3> kStone{{{1.0, 0.6, 0.02}, {1.45, 0.5, 0.015}, {2.2, 0.3, 0.01}}};
constexpr std::array<Partial, 4> kIron{{{1.0, 1.0, 0.6}, {2.66, 0.6, 0.4}, {4.23, 0.4, 0.25}, {6.44, 0.2, 0.15}}};

// Each in-level sound by its row's asset name.
std::map<std::string, std::function<Samples()>> SoundRecipes()
{
    // Keys must match the table's names exactly, including case. The lambdas put off the rendering
    // until AddGroup asks for a row. Similar sounds are given different seeds so that their noise
    // differs.
    return {
        {"enemy_explode", [] { return Explosion(10000, 1.0, 1.0); }},
        {"EnemyImpact", [] { return BodyImpact(); }},
        {"fire_01", [] { return RifleShot(10002, 1.0, 1.0, 0.0); }},
        {"fire_02", [] { return RifleShot(10003, 0.85, 0.8, 0.2); }},
        {"fire_03", [] { return RifleShot(10004, 1.2, 1.2, 0.1); }},
        {"fire_04", [] { return RifleShot(10005, 0.75, 0.7, 0.35); }},
        {"BulletFollowSFX", [] { return BulletFollow(); }},
        {"DirtImpact", [] { return DirtImpact(); }},
        {"Run", [] { return FootstepLoop(); }},
        {"battle_hitWood", [] { return MaterialHit(10009, kWood, 420.0, 2500.0, 0.02, 6, 0.45); }},
        {"battle_hitStone", [] { return MaterialHit(10010, kStone, 1800.0, 7000.0, 0.03, 16, 0.5); }},
        {"battle_hitIron", [] { return MaterialHit(10011, kIron, 820.0, 6000.0, 0.01, 2, 1.2); }},
        {"enemy_killcombo2", [] { return ComboSting(); }},
        {"headshot", [] { return HeadshotSting(); }},
        {"c4_explode", [] { return Explosion(10014, 0.8, 1.4); }},
        {"drum_explode", [] { return Explosion(10015, 1.3, 0.8); }},
        {"battle_hitWater", [] { return WaterHit(); }},
        {"enemy_Shoot", [] { return DistantShot(10017); }},
        {"enemy_bullet1", [] { return FlyBy(10018, 1800.0, 0.6, 0.05); }},
        {"enemy_bullet2", [] { return FlyBy(10019, 2400.0, 0.5, 0.1); }},
        {"enemy_bullet3", [] { return FlyBy(10020, 1400.0, 0.7, 0.0); }},
        {"enemy_bullet4", [] { return FlyBy(10021, 3000.0, 0.45, 0.15); }},
        {"enemy_bullet5", [] { return FlyBy(10022, 2000.0, 0.65, 0.08); }},
        {"wind", [] { return WindLoop(10023, 4.0, 500.0, 250.0, 1.2, 0.3, 0.05); }},
        {"snowwind", [] { return WindLoop(10024, 4.0, 1100.0, 400.0, 4.0, 0.35, 0.15); }},
        {"hillwind", [] { return WindLoop(10025, 4.0, 300.0, 180.0, 0.9, 0.55, 0.02); }},
        {"seawater", [] { return SeaLoop(); }},
        {"cock_01", [] { return Bolt(10027, 1.0, 0.45); }},
        {"cock_02", [] { return Bolt(10028, 0.8, 0.6); }},
        {"Reload_fire", [] { return Reload(); }},
    };
}

std::map<std::string, std::function<Samples()>> UISoundRecipes()
{
    return {
        {"ui_button", [] { return Blip(1300.0, 1100.0, 0.05, Wave::Sine, 0.7); }},
        {"ui_viewClose", [] { return Blip(900.0, 450.0, 0.1, Wave::Sine, 0.7); }},
        {"openreward",
         [] {
             static constexpr std::array<Step, 4> k{
                 {{0.0, 0.07, 84}, {0.07, 0.07, 88}, {0.14, 0.07, 91}, {0.21, 0.3, 96}}};
             return Melody(k, 0.9, Wave::Bell, 0.5, 0.8);
         }},
        {"ui_popupView", [] { return Blip(400.0, 1000.0, 0.14, Wave::Sine, 0.7); }},
        {"ui_resultwin",
         [] {
             static constexpr std::array<Step, 5> k{
                 {{0.0, 0.12, 72}, {0.13, 0.12, 76}, {0.26, 0.12, 79}, {0.39, 0.5, 84}, {0.39, 0.5, 76}}};
             return Melody(k, 1.6, Wave::Square, 0.6, 0.8);
         }},
        {"ui_resultfail",
         [] {
             static constexpr std::array<Step, 4> k{
                 {{0.0, 0.2, 67}, {0.22, 0.2, 66}, {0.44, 0.2, 65}, {0.66, 0.6, 64}}};
             return Melody(k, 1.8, Wave::Soft, 0.6, 0.8);
         }},
        {"ui_getcoins",
         [] {
             static constexpr std::array<Step, 4> k{
                 {{0.0, 0.05, 83}, {0.06, 0.2, 88}, {0.18, 0.05, 83}, {0.24, 0.25, 88}}};
             return Melody(k, 0.8, Wave::Square, 0.2, 0.7);
         }},
        {"start",
         [] {
             // Each note starts 0.05 s later and is 0.05 s shorter than the one before, so the
             // chord is strummed but all four release together at 0.6 s.
             static constexpr std::array<Step, 4> k{
                 {{0.0, 0.6, 60}, {0.05, 0.55, 64}, {0.1, 0.5, 67}, {0.15, 0.45, 72}}};
             return Melody(k, 1.2, Wave::Soft, 0.4, 0.8);
         }},
        {"ui_notenough",
         [] {
             static constexpr std::array<Step, 2> k{{{0.0, 0.09, 42}, {0.13, 0.12, 42}}};
             return Melody(k, 0.4, Wave::Square, 0.05, 0.7);
         }},
        {"getreward",
         [] {
             static constexpr std::array<Step, 5> k{
                 {{0.0, 0.06, 79}, {0.06, 0.06, 83}, {0.12, 0.06, 86}, {0.18, 0.06, 91}, {0.24, 0.35, 95}}};
             return Melody(k, 1.0, Wave::Bell, 0.5, 0.8);
         }},
        {"tab", [] { return Blip(1900.0, 1700.0, 0.03, Wave::Sine, 0.6); }},
    };
}

std::map<std::string, Track> MusicTracks()
{
    // The map key is what gets matched against the table's row name.
    return {
        {"bgm_main", {"bgm_main", 112.0, 57, {0, 8, 3, 10}, true, 1, Wave::Soft, 1}},
        {"bgm_shop", {"bgm_shop", 124.0, 60, {0, 5, 9, 7}, false, 1, Wave::Square, 2}},
        {"bgm_sniper_low", {"bgm_sniper_low", 84.0, 50, {0, 0, 5, 3}, true, 0, Wave::Sine, 3}},
        {"bgm_sniper_med", {"bgm_sniper_med", 104.0, 52, {0, 3, 5, 1}, true, 1, Wave::Soft, 4}},
        {"bgm_sniper_high", {"bgm_sniper_high", 140.0, 55, {0, 1, 5, 3}, true, 2, Wave::Square, 5}},
    };
}

// Writes the low byte first whatever the host's byte order, as WAV requires, and ignores bits
// above 16.
void Put16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t v)
{
    // The low half goes first: 22050 is 0x5622 and is written as 22 56 00 00.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

template <class Member, class Recipes>
void AddGroup(FileSet& files, const std::string& folder, std::span<const Member> members, const Recipes& recipes)
{
    for (const auto& member : members) {
        if (static_cast<int>(member.Value) == 0) continue;  // None has no row
        const std::string name(member.Name);
        const auto it = recipes.find(name);
        // A row without a recipe stops the run instead of leaving a missing sound to be noticed in
        // the game. A recipe without a row is never rendered.
        if (it == recipes.end()) throw std::logic_error("no sound recipe for " + name);
        files.Add(folder + name + ".wav", EncodeWav(it->second()));
    }
}

}  // namespace

Bytes EncodeWav(const std::vector<double>& samples)
{
    Bytes out;
    // Two bytes a sample; the format stores sizes in 32 bits, which limits the length.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // This size leaves out the 8 bytes of the tag and the size itself, hence 44 - 8 = 36 plus the
    // data.
    Put32(out, 36 + dataBytes);
    for (char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    // Bytes per second, then below it bytes per sample frame and bits per sample; all three must
    // change together if the sample format does.
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string_view("data")) out.push_back(static_cast<std::uint8_t>(c));
    Put32(out, dataBytes);
    for (double v : samples) {
        // Clamping first keeps an overshoot from wrapping to the opposite sign when narrowed. The
        // scale is symmetric, so -1 becomes -32767; 0.95 becomes 31129.
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        // Going through the unsigned 16-bit type keeps the two's complement bits without sign
        // extension: -1 is written as FF FF.
        Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
    }
    return out;
}

void AddSounds(FileSet& files)
{
    AddGroup(files, "audio/sounds/", game::SoundIdMembers(), SoundRecipes());
    AddGroup(files, "audio/ui/", game::UISoundIdMembers(), UISoundRecipes());
    std::map<std::string, std::function<Samples()>> music;
    for (const auto& [name, track] : MusicTracks()) {
        // The track is copied into the lambda because the map being looped over is a temporary,
        // gone before AddGroup runs the recipe.
        music.emplace(name, [track = track] { return Music(track); });
    }
    AddGroup(files, "audio/music/", game::MusicIdMembers(), music);
}

}  // namespace contentgen

// The sound effects: one recipe per file, built from the shared synthesizer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "soundgen.h"

namespace quill::soundgen {

namespace {

// ---------------------------------------------------------------- building blocks

// A tone gliding (exponentially) from f0 to f1, with a linear attack and an exponential
// decay of time constant `tau` (0 keeps it level to the end).
Samples sweep(double seconds, double f0, double f1, Wave wave, double attack, double tau,
              uint64_t seed = 1) {
    const size_t n = to_samples(seconds);
    Samples out(n);
    Osc osc(wave, 0.0, seed);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        double a = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        if (tau > 0.0) a *= std::exp(-std::max(0.0, t - attack) / tau);
        out[i] = static_cast<float>(osc.tick(f) * a);
    }
    fade_edges(out, 0.0, std::min(0.005, seconds / 4));
    return out;
}

// Noise through a band-pass whose centre glides from f0 to f1.
Samples whoosh(double seconds, double f0, double f1, double q, double attack, double tau,
               uint64_t seed) {
    const size_t n = to_samples(seconds);
    Samples out(n);
    Rng rng(seed);
    Svf bp;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        if (i % 16 == 0) bp.set(f0 * std::pow(f1 / f0, t / seconds), q);
        double a = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        if (tau > 0.0) a *= std::exp(-std::max(0.0, t - attack) / tau);
        out[i] = static_cast<float>(bp.band(static_cast<float>(rng.bipolar())) * a);
    }
    fade_edges(out, 0.0, std::min(0.01, seconds / 4));
    return out;
}

struct Hit {
    double at;    // seconds
    double midi;  // pitch
    double held;  // seconds
    double velocity = 0.8;
};

// A few notes of one instrument.
Samples play(const Patch& patch, const std::vector<Hit>& hits, uint64_t seed = 7) {
    Samples out;
    Rng rng(seed);
    for (const Hit& h : hits) {
        mix_into(out, render_note(patch, midi_to_hz(h.midi), h.held, h.velocity, rng.next()), h.at);
    }
    return out;
}

// Random high glockenspiel pings over `seconds`, rising or falling in pitch.
Samples sparkles(double seconds, int count, double low_midi, double high_midi, bool rising,
                 uint64_t seed) {
    Rng rng(seed);
    std::vector<Hit> hits;
    static constexpr int kPentatonic[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < count; ++i) {
        const double pos = count == 1 ? 0.0 : double(i) / (count - 1);
        const double at = pos * seconds + rng.uniform() * 0.02;
        const double span = high_midi - low_midi;
        double target = low_midi + span * (rising ? pos : 1.0 - pos) + rng.bipolar() * 3.0;
        // Snap to a pentatonic scale on C so cascades always sound sweet.
        const int octave = static_cast<int>(std::floor(target / 12.0));
        int best = kPentatonic[0];
        for (int d : kPentatonic) {
            if (std::fabs(octave * 12 + d - target) < std::fabs(octave * 12 + best - target)) {
                best = d;
            }
        }
        hits.push_back({at, double(octave * 12 + best), 0.05, 0.5 + 0.4 * rng.uniform()});
    }
    return play(patches::glock(), hits, seed);
}

Samples lowpass(Samples s, double hz, double q = 0.7) {
    Svf f;
    f.set(hz, q);
    for (float& v : s) v = f.low(v);
    return s;
}

Samples highpass(Samples s, double hz, double q = 0.7) {
    Svf f;
    f.set(hz, q);
    for (float& v : s) v = f.high(v);
    return s;
}

// Mixes several layers, each at its own start time and gain.
struct Layer {
    Samples samples;
    double at = 0.0;
    double gain = 1.0;
};

Samples mix(const std::vector<Layer>& layers) {
    Samples out;
    for (const Layer& l : layers) mix_into(out, l.samples, l.at, l.gain);
    return out;
}

// A low thump that drops in pitch, the body of every hit.
Samples thump(double seconds, double f0, double f1, double tau) {
    return sweep(seconds, f0, f1, Wave::kSine, 0.002, tau);
}

// ---------------------------------------------------------------- the pet's voice

struct Meow {
    double seconds = 0.6;
    double f_start = 500.0, f_peak = 750.0, f_end = 450.0;
    double peak_at = 0.35;  // where the pitch tops out, 0..1
    double vibrato_hz = 6.0, vibrato_cents = 15.0;
    double size = 1.0;      // formant scale: above 1 is a smaller animal
    double trill_hz = 0.0;  // a rolled "rrr" when above zero
    double open_at = 0.4;   // when the mouth is widest, 0..1
};

// "mi-a-ou": a buzzy source through three moving formants, the mouth opening and closing.
Samples mew(const Meow& m, uint64_t seed) {
    const size_t n = to_samples(m.seconds);
    Samples out(n);
    Osc saw(Wave::kSaw, 0.0, seed), pulse(Wave::kPulse, 0.3, seed + 1);
    Rng rng(seed);
    Svf f1, f2, f3, tone;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double u = t / m.seconds;
        // Smooth rise to the peak, then a fall.
        double f;
        if (u < m.peak_at) {
            const double k = 0.5 - 0.5 * std::cos(kPi * u / m.peak_at);
            f = lerp(m.f_start, m.f_peak, k);
        } else {
            const double k = 0.5 - 0.5 * std::cos(kPi * (u - m.peak_at) / (1.0 - m.peak_at));
            f = lerp(m.f_peak, m.f_end, k);
        }
        f *= std::pow(2.0, m.vibrato_cents * std::sin(2 * kPi * m.vibrato_hz * t) *
                               std::min(1.0, u * 3.0) / 1200.0);
        // Mouth: closed ("m"), open ("a"), rounding ("ou").
        const double open =
            u < m.open_at ? std::sin(0.5 * kPi * u / m.open_at)
                          : 0.35 + 0.65 * std::cos(0.5 * kPi * (u - m.open_at) / (1.0 - m.open_at));
        if (i % 16 == 0) {
            f1.set((350.0 + 650.0 * open) * m.size, 4.0);
            f2.set((1900.0 - 700.0 * u) * m.size, 6.0);
            f3.set(3200.0 * m.size, 6.0);
            tone.set(700.0 + 5000.0 * open, 0.7);
        }
        const double src = 0.7 * saw.tick(f) + 0.3 * pulse.tick(f, 0.3) + 0.05 * rng.bipolar();
        const float s = static_cast<float>(src);
        double y = 1.0 * f1.band(s) + 0.7 * f2.band(s) + 0.25 * f3.band(s);
        y = tone.low(static_cast<float>(y));
        double amp = std::min(1.0, u / 0.08) * std::min(1.0, (1.0 - u) / 0.25);
        amp *= 0.5 + 0.5 * open;
        if (m.trill_hz > 0.0) amp *= 0.55 + 0.45 * std::sin(2 * kPi * m.trill_hz * t);
        out[i] = static_cast<float>(y * amp);
    }
    fade_edges(out, 0.004, 0.01);
    return out;
}

// ---------------------------------------------------------------- the recipes

Samples tick() {  // 1.wav
    return mix({{sweep(0.05, 1700, 1100, Wave::kSine, 0.001, 0.01)},
                {lowpass(whoosh(0.012, 3000, 2000, 1.0, 0.0005, 0.003, 3), 5000), 0.0, 0.5}});
}

Samples page_open() {  // a.wav
    return mix(
        {{whoosh(0.3, 700, 4500, 1.2, 0.12, 0.08, 11), 0.0, 0.8},
         {play(patches::glock(), {{0.0, 88, 0.05, 0.6}, {0.07, 95, 0.05, 0.7}}), 0.12, 0.9}});
}

Samples button() {  // b.wav
    return mix({{lowpass(sweep(0.07, 880, 700, Wave::kSquare, 0.002, 0.03), 3200)},
                {thump(0.05, 300, 150, 0.015), 0.0, 0.5}});
}

Samples sparkle_blip() {  // bp.wav
    return mix({{sweep(0.14, 600, 2400, Wave::kTriangle, 0.005, 0.06), 0.0, 0.8},
                {play(patches::glock(), {{0.0, 96, 0.04}, {0.05, 100, 0.04}, {0.1, 103, 0.04}}),
                 0.08, 0.8}});
}

Samples cash_register() {  // buy.wav
    Patch bell = patches::bell();
    bell.fm_ratio = 2.76;
    bell.fm_index = 1.6;
    return mix({{highpass(whoosh(0.05, 3000, 2500, 0.8, 0.001, 0.015, 21), 1500), 0.0, 0.6},
                {highpass(whoosh(0.05, 4000, 3000, 0.8, 0.001, 0.02, 22), 1500), 0.08, 0.7},
                {play(bell, {{0.0, 88, 0.3, 0.9}, {0.0, 93, 0.3, 0.7}}), 0.12, 1.0},
                {sparkles(0.3, 5, 96, 108, true, 23), 0.14, 0.4}});
}

Samples clack() {  // c.wav
    return mix({{whoosh(0.03, 2200, 1800, 3.0, 0.0005, 0.006, 31), 0.0, 1.0},
                {thump(0.04, 260, 180, 0.01), 0.0, 0.6},
                {whoosh(0.04, 1300, 1100, 3.0, 0.0005, 0.01, 32), 0.055, 0.9},
                {thump(0.05, 200, 140, 0.012), 0.055, 0.6}});
}

Samples change() {  // change.wav
    Samples up = sweep(0.45, 400, 1600, Wave::kTriangle, 0.05, 0.0);
    Samples down = sweep(0.45, 1600, 400, Wave::kSine, 0.05, 0.0);
    for (size_t i = 0; i < up.size(); ++i) {
        const double t = double(i) / kRate;
        const double trem = 0.6 + 0.4 * std::sin(2 * kPi * 18.0 * t);
        const double env = std::sin(kPi * std::min(1.0, t / 0.45));
        up[i] = static_cast<float>(up[i] * trem * env);
        down[i] = static_cast<float>(down[i] * (1.6 - trem) * env);
    }
    Samples out =
        mix({{up, 0.0, 0.5}, {down, 0.0, 0.5}, {sparkles(0.35, 7, 90, 104, true, 41), 0.1, 0.5}});
    echo(out, 0.07, 0.3, 0.3);
    return out;
}

Samples coin() {  // coin.wav
    Patch p = patches::square_lead();
    p.vibrato_cents = 0.0;
    p.amp = {0.001, 0.15, 0.5, 0.25};
    p.cutoff = 6000.0;
    return play(p, {{0.0, 83, 0.07, 0.9}, {0.075, 88, 0.3, 0.9}});
}

Samples gong(double base, double tau) {
    Patch p;
    p.voice = Voice::kAdditive;
    p.partial_ratio = {1.0, 1.47, 2.09, 2.56, 3.18, 3.92, 4.7, 5.6};
    p.partial_amp = {1.0, 0.8, 0.6, 0.5, 0.4, 0.3, 0.22, 0.15};
    p.partial_decay = {tau,       tau * 0.8, tau * 0.6,  tau * 0.5,
                       tau * 0.4, tau * 0.3, tau * 0.25, tau * 0.2};
    p.amp = {0.002, 100.0, 1.0, 0.3};
    return render_note(p, base, tau * 1.2, 1.0, 5);
}

Samples battle_start() {  // combo5.wav
    // The hit: gong, drum and cymbal together.
    Samples hit = mix({{gong(110, 1.2), 0.0, 0.6},
                       {render_note(patches::kick(), 45, 0.1, 1.0, 51), 0.0, 0.9},
                       {render_note(patches::crash(), 300, 0.1, 1.0, 52), 0.0, 0.5}});
    // The swell: a brass chord and rising noise growing into the end.
    Patch brass = patches::brass();
    brass.amp = {0.9, 0.5, 1.0, 0.25};
    Samples chord =
        play(brass,
             {{0.0, 50, 1.3, 0.9}, {0.0, 57, 1.3, 0.9}, {0.0, 62, 1.3, 0.9}, {0.0, 65, 1.3, 0.8}});
    Samples riser = whoosh(1.5, 300, 5000, 1.5, 1.3, 0.0, 53);
    return mix({{hit}, {chord, 0.35, 0.7}, {riser, 0.3, 0.35}});
}

Samples close() {  // d.wav
    return sweep(0.12, 900, 430, Wave::kSine, 0.003, 0.05);
}

Samples damage(bool heavy) {  // damage.wav, damage2.wav
    Samples body = heavy ? thump(0.4, 110, 32, 0.14) : thump(0.25, 150, 50, 0.07);
    Samples crack = heavy ? whoosh(0.3, 900, 400, 0.8, 0.001, 0.08, 61)
                          : whoosh(0.2, 2200, 1000, 0.8, 0.001, 0.04, 62);
    Samples out = mix({{body, 0.0, 1.0}, {crack, 0.0, heavy ? 1.4 : 1.1}});
    if (heavy) {
        mix_into(out, highpass(whoosh(0.08, 3000, 2000, 0.7, 0.001, 0.02, 63), 1200), 0.0, 0.6);
    }
    normalize_peak(out, 1.0);
    soft_clip(out, heavy ? 3.0 : 2.0);
    return out;
}

Samples game_over() {  // gameover.wav
    Patch lead = patches::oboe();
    lead.amp.release = 0.4;
    Samples tune = play(
        lead,
        {{0.0, 76, 0.38}, {0.4, 74, 0.38}, {0.8, 72, 0.38}, {1.2, 71, 0.3}, {1.5, 69, 0.7, 0.7}});
    Samples pad = play(patches::strings(), {{0.0, 57, 1.2, 0.6},
                                            {0.0, 60, 1.2, 0.6},
                                            {0.0, 64, 1.2, 0.6},
                                            {1.2, 53, 0.9, 0.5},
                                            {1.2, 57, 0.9, 0.5},
                                            {1.2, 60, 0.9, 0.5}});
    Samples bass = play(patches::sub_bass(), {{0.0, 45, 1.1}, {1.2, 41, 0.3}, {1.5, 45, 0.7}});
    Samples bell = play(patches::bell(), {{1.5, 69, 0.6, 0.5}, {1.5, 57, 0.6, 0.5}});
    Samples out = mix({{tune, 0.0, 1.0}, {pad, 0.0, 0.8}, {bass, 0.0, 0.6}, {bell, 0.0, 0.4}});
    echo(out, 0.21, 0.25, 0.2);
    return out;
}

Samples happy_arpeggio() {  // happy.wav
    return mix({{play(patches::e_piano(),
                      {{0.0, 72, 0.1}, {0.07, 76, 0.1}, {0.14, 79, 0.1}, {0.21, 84, 0.5, 0.9}})},
                {play(patches::glock(), {{0.21, 96, 0.2, 0.6}}), 0.0, 0.5}});
}

Samples item_fanfare() {  // mono.wav
    Patch p = patches::brass();
    p.cutoff_env = 3500.0;
    return mix({{play(p, {{0.0, 67, 0.07},
                          {0.09, 72, 0.07},
                          {0.18, 76, 0.07},
                          {0.27, 79, 0.45, 1.0},
                          {0.27, 76, 0.45, 0.7},
                          {0.27, 72, 0.45, 0.7}})},
                {sparkles(0.3, 4, 96, 103, true, 71), 0.3, 0.4}});
}

Samples heal_chime() {  // heal.wav
    Samples chimes = play(patches::glock(), {{0.0, 84, 0.1, 0.6},
                                             {0.09, 86, 0.1, 0.65},
                                             {0.18, 88, 0.1, 0.7},
                                             {0.27, 91, 0.1, 0.75},
                                             {0.36, 93, 0.1, 0.8},
                                             {0.45, 96, 0.4, 0.8}});
    Samples swell = sweep(0.9, 520, 1040, Wave::kSine, 0.4, 0.25);
    Samples out = mix({{chimes, 0.0, 1.0}, {swell, 0.0, 0.25}});
    echo(out, 0.12, 0.3, 0.25);
    return out;
}

Samples shine() {  // hikari.wav
    Samples sparkle = sparkles(1.1, 22, 108, 86, false, 81);
    Samples air = highpass(whoosh(1.4, 6000, 9000, 0.7, 0.05, 0.4, 82), 4000);
    Samples out = mix({{sparkle, 0.0, 1.0},
                       {air, 0.0, 0.3},
                       {play(patches::bell(), {{0.0, 96, 0.3, 0.8}}), 0.0, 0.5}});
    echo(out, 0.09, 0.35, 0.35);
    return out;
}

Samples warm_rise() {  // hp.wav
    Samples a = sweep(0.6, 330, 660, Wave::kTriangle, 0.12, 0.25);
    Samples b = sweep(0.6, 415, 830, Wave::kSine, 0.15, 0.25);
    return lowpass(mix({{a, 0.0, 0.7}, {b, 0.0, 0.5}}), 2500);
}

Samples soft_tick() {  // in.wav
    Patch p = patches::marimba();
    p.amp.release = 0.06;
    return play(p, {{0.0, 86, 0.02, 0.9}});
}

Samples pickup() {  // item.wav
    return play(patches::marimba(), {{0.0, 88, 0.06}, {0.06, 91, 0.06}, {0.12, 96, 0.25, 0.9}});
}

Samples rare_jingle() {  // rare.wav
    Samples tune = play(patches::glock(), {{0.0, 84, 0.1},
                                           {0.1, 88, 0.1},
                                           {0.2, 91, 0.1},
                                           {0.3, 95, 0.1},
                                           {0.4, 98, 0.1},
                                           {0.55, 96, 0.8, 0.9}});
    Samples chord = play(
        patches::bell(),
        {{0.55, 72, 0.8, 0.6}, {0.55, 76, 0.8, 0.6}, {0.55, 79, 0.8, 0.6}, {0.55, 83, 0.8, 0.6}});
    Samples pad = play(patches::choir(), {{0.4, 72, 1.0, 0.5}, {0.4, 79, 1.0, 0.5}});
    Samples out = mix({{tune},
                       {chord, 0.0, 0.5},
                       {pad, 0.0, 0.35},
                       {sparkles(1.2, 14, 100, 88, false, 91), 0.55, 0.35}});
    echo(out, 0.15, 0.3, 0.25);
    return out;
}

Samples item_use() {  // item_use.wav
    Samples bloop = sweep(0.25, 400, 900, Wave::kSine, 0.01, 0.1);
    return mix({{bloop, 0.0, 0.8}, {play(patches::glock(), {{0.0, 91, 0.2}}), 0.16, 0.8}});
}

Samples sprout() {  // koyasi.wav
    Patch boing = patches::flute();
    boing.vibrato_cents = 60.0;
    boing.vibrato_delay = 0.0;
    boing.vibrato_rate = 9.0;
    return mix({{play(patches::marimba(), {{0.0, 72, 0.08},
                                           {0.08, 74, 0.08},
                                           {0.16, 76, 0.08},
                                           {0.24, 79, 0.08},
                                           {0.32, 84, 0.3}})},
                {play(boing, {{0.0, 55, 0.35, 0.6}}), 0.0, 0.35},
                {sweep(0.3, 200, 600, Wave::kSine, 0.02, 0.1), 0.3, 0.3}});
}

Samples recovery() {  // kaifuku.wav
    Samples harp =
        play(patches::harp(),
             {{0.0, 72, 0.1}, {0.07, 76, 0.1}, {0.14, 79, 0.1}, {0.21, 84, 0.1}, {0.28, 88, 0.5}});
    Patch pad = patches::warm_pad();
    pad.amp = {0.2, 0.5, 0.9, 0.5};
    Samples swell = play(pad, {{0.0, 60, 0.6}, {0.0, 64, 0.6}, {0.0, 67, 0.6}});
    Samples out = mix({{harp, 0.0, 1.0}, {swell, 0.0, 0.6}});
    echo(out, 0.1, 0.3, 0.2);
    return out;
}

Samples stat_up(bool big) {  // up.wav, up2.wav
    Patch p = patches::square_lead();
    p.vibrato_cents = 0.0;
    p.amp = {0.002, 0.08, 0.5, 0.1};
    if (!big) {
        Samples out = play(p, {{0.0, 84, 0.06}, {0.08, 91, 0.12}});
        echo(out, 0.09, 0.3, 0.35);
        return out;
    }
    Samples blips =
        play(p, {{0.0, 84, 0.06}, {0.07, 88, 0.06}, {0.14, 91, 0.06}, {0.21, 96, 0.25}});
    Samples chord = play(patches::brass(), {{0.21, 72, 0.35}, {0.21, 76, 0.35}, {0.21, 79, 0.35}});
    Samples out = mix({{blips, 0.0, 0.8},
                       {chord, 0.0, 0.5},
                       {sparkles(0.35, 6, 96, 108, true, 101), 0.25, 0.35}});
    echo(out, 0.1, 0.25, 0.25);
    return out;
}

Samples inn_rest() {  // kaifuku2.wav
    Samples tune = play(patches::harp(), {{0.0, 69, 0.25},
                                          {0.25, 72, 0.25},
                                          {0.5, 77, 0.25},
                                          {0.75, 76, 0.25},
                                          {1.0, 72, 0.25},
                                          {1.25, 74, 0.25},
                                          {1.5, 77, 0.6, 0.7}});
    Samples low =
        play(patches::harp(),
             {{0.0, 53, 0.4, 0.6}, {0.5, 60, 0.4, 0.5}, {1.0, 58, 0.4, 0.6}, {1.5, 53, 0.6, 0.6}});
    Patch pad = patches::warm_pad();
    pad.amp = {0.3, 0.8, 0.9, 0.4};
    Samples chords = play(pad, {{0.0, 65, 0.9},
                                {0.0, 69, 0.9},
                                {1.0, 65, 1.0},
                                {1.0, 70, 0.5},
                                {1.0, 74, 0.5},
                                {1.5, 69, 0.5},
                                {1.5, 72, 0.5}});
    Samples out = mix({{tune, 0.0, 1.0}, {low, 0.0, 0.7}, {chords, 0.0, 0.45}});
    echo(out, 0.25, 0.25, 0.2);
    return out;
}

Samples key_tick() {  // key2.wav
    return sweep(0.03, 2300, 2000, Wave::kTriangle, 0.0008, 0.006);
}

Samples tab_tick() {  // key3.wav
    return mix({{sweep(0.035, 1900, 1700, Wave::kTriangle, 0.0008, 0.007)},
                {sweep(0.035, 2500, 2300, Wave::kTriangle, 0.0008, 0.007), 0.055, 1.0}});
}

Samples level_up() {  // lvup.wav
    Patch brass = patches::brass();
    brass.cutoff_env = 3500.0;
    Samples tune = play(brass, {{0.0, 67, 0.08},
                                {0.11, 72, 0.08},
                                {0.22, 76, 0.08},
                                {0.33, 79, 0.22},
                                {0.58, 76, 0.1},
                                {0.7, 79, 0.1},
                                {0.82, 84, 0.9, 1.0}});
    Samples harmony = play(brass, {{0.82, 76, 0.9, 0.7}, {0.82, 79, 0.9, 0.7}});
    Samples strings = play(patches::strings(), {{0.3, 60, 1.3}, {0.3, 64, 1.3}, {0.3, 67, 1.3}});
    Samples drums = mix({{render_note(patches::tom(), 70, 0.1, 1.0, 111), 0.0, 0.7},
                         {render_note(patches::tom(), 70, 0.1, 0.8, 112), 0.58, 0.6},
                         {render_note(patches::tom(), 70, 0.1, 0.8, 113), 0.7, 0.6},
                         {render_note(patches::crash(), 300, 0.1, 1.0, 114), 0.82, 0.4}});
    return mix({{tune}, {harmony, 0.0, 0.6}, {strings, 0.0, 0.4}, {drums}});
}

Samples pet_level_up() {  // lvup2.wav
    Patch p = patches::square_lead();
    p.wave = Wave::kPulse;
    p.pulse_width = 0.125;
    p.vibrato_cents = 0.0;
    p.amp = {0.002, 0.1, 0.5, 0.12};
    Samples tune =
        play(p, {{0.0, 88, 0.06}, {0.08, 91, 0.06}, {0.16, 96, 0.06}, {0.24, 100, 0.25}});
    return mix({{tune, 0.0, 0.8},
                {play(patches::glock(), {{0.24, 100, 0.3}}), 0.0, 0.6},
                {sparkles(0.3, 5, 98, 108, true, 121), 0.3, 0.3}});
}

Samples miss() {  // miss.wav
    return whoosh(0.26, 2600, 500, 1.5, 0.06, 0.07, 131);
}

Samples bell_chord() {  // new.wav
    Samples bells =
        play(patches::bell(), {{0.0, 84, 0.8}, {0.03, 88, 0.8}, {0.06, 91, 0.8}, {0.09, 96, 0.8}});
    Samples low = play(patches::bell(), {{0.0, 60, 0.8, 0.6}, {0.0, 72, 0.8, 0.6}});
    Samples out =
        mix({{bells}, {low, 0.0, 0.5}, {sparkles(0.8, 10, 96, 108, true, 141), 0.1, 0.35}});
    echo(out, 0.13, 0.3, 0.2);
    return out;
}

Samples buzzer() {  // no.wav
    Patch p;
    p.wave = Wave::kSaw;
    p.wave2 = Wave::kSquare;
    p.wave2_mix = 0.5;
    p.wave2_semis = 0.3;
    p.cutoff = 1400.0;
    p.amp = {0.004, 0.1, 0.9, 0.03};
    return play(p, {{0.0, 46, 0.11, 1.0}, {0.18, 46, 0.14, 1.0}});
}

Samples confirm() {  // ok.wav
    Samples chord = play(patches::brass(),
                         {{0.06, 60, 0.4}, {0.06, 64, 0.4}, {0.06, 67, 0.4}, {0.06, 72, 0.4, 0.9}});
    Samples grace = play(patches::brass(), {{0.0, 67, 0.05, 0.7}});
    Samples strings = play(patches::strings(), {{0.06, 48, 0.5}, {0.06, 55, 0.5}});
    return mix({{chord},
                {grace, 0.0, 0.6},
                {strings, 0.0, 0.5},
                {play(patches::glock(), {{0.06, 96, 0.2, 0.6}}), 0.0, 0.4}});
}

Samples chest_open() {  // open.wav
    // The creak: an uneven low pulse train through wooden resonances.
    const size_t n = to_samples(0.5);
    Samples creak(n);
    Rng rng(151);
    Svf wood1, wood2;
    wood1.set(700, 8.0);
    wood2.set(1500, 6.0);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double rate = 38.0 + 25.0 * std::sin(2 * kPi * 1.3 * t) + 6.0 * rng.bipolar();
        phase += rate / kRate;
        float pulse = 0.0f;
        if (phase >= 1.0) {
            phase -= 1.0;
            pulse = 1.0f;
        }
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.5 - t) / 0.1);
        creak[i] = static_cast<float>((wood1.band(pulse) + 0.6 * wood2.band(pulse)) * env);
    }
    Samples shine =
        mix({{sparkles(0.5, 9, 88, 105, true, 152)},
             {play(patches::bell(), {{0.0, 84, 0.4, 0.6}, {0.0, 91, 0.4, 0.5}}), 0.0, 0.5}});
    Samples out = mix({{creak, 0.0, 1.0}, {shine, 0.45, 0.8}});
    echo(out, 0.11, 0.25, 0.2);
    return out;
}

Samples pi() {  // pi.wav
    // A clean beep: mostly sine, with a little of the square's edge for presence.
    return mix({{sweep(0.09, 1760, 1760, Wave::kSine, 0.002, 0.0), 0.0, 1.0},
                {lowpass(sweep(0.09, 1760, 1760, Wave::kSquare, 0.002, 0.0), 3000), 0.0, 0.25}});
}

Samples mystic_chime(bool second) {  // reaitem1.wav, reaitem2.wav
    Patch bell = patches::bell();
    if (!second) {
        // Whole-tone steps, rising: something unknown awakens.
        bell.fm_ratio = 1.41;
        bell.fm_index = 1.8;
        Samples tune = play(bell, {{0.0, 74, 0.3},
                                   {0.12, 78, 0.3},
                                   {0.24, 82, 0.3},
                                   {0.36, 86, 0.6, 0.9},
                                   {0.36, 80, 0.6, 0.6}});
        Samples pad = play(patches::choir(), {{0.1, 62, 0.8, 0.5}, {0.1, 68, 0.8, 0.5}});
        Samples out = mix({{tune}, {pad, 0.0, 0.4}});
        echo(out, 0.17, 0.4, 0.35);
        return out;
    }
    // Minor pentatonic falling over a choir: an old power remembered.
    Samples tune =
        play(patches::glock(),
             {{0.0, 93, 0.2}, {0.1, 89, 0.2}, {0.2, 86, 0.2}, {0.3, 84, 0.2}, {0.4, 81, 0.6}});
    Samples pad =
        play(patches::choir(), {{0.0, 62, 0.9, 0.5}, {0.0, 69, 0.9, 0.5}, {0.0, 76, 0.9, 0.4}});
    Samples low = play(bell, {{0.0, 50, 0.8, 0.5}});
    Samples out = mix({{tune}, {pad, 0.0, 0.45}, {low, 0.0, 0.4}});
    echo(out, 0.23, 0.35, 0.3);
    return out;
}

Samples combo_slash() {  // renkei.wav
    Samples swish = whoosh(0.2, 300, 6000, 1.2, 0.15, 0.0, 161);
    Samples slash = highpass(whoosh(0.15, 7000, 3000, 0.8, 0.001, 0.04, 162), 2500);
    Patch brass = patches::brass();
    brass.cutoff_env = 4000.0;
    Samples chord =
        play(brass,
             {{0.0, 50, 0.6, 1.0}, {0.0, 57, 0.6, 1.0}, {0.0, 62, 0.6, 1.0}, {0.0, 69, 0.6, 0.8}});
    Samples out = mix({{swish, 0.0, 0.6},
                       {slash, 0.18, 0.8},
                       {render_note(patches::kick(), 45, 0.1, 1.0, 163), 0.18, 0.8},
                       {chord, 0.18, 0.7},
                       {render_note(patches::crash(), 300, 0.1, 0.8, 164), 0.18, 0.3}});
    soft_clip(out, 1.5);
    return out;
}

Samples revival() {  // sin2.wav
    Patch choir = patches::choir();
    choir.amp = {0.5, 1.0, 0.9, 0.6};
    choir.cutoff = 1800.0;
    Samples voices = play(choir, {{0.0, 60, 1.8, 0.6},
                                  {0.3, 67, 1.5, 0.6},
                                  {0.6, 72, 1.2, 0.6},
                                  {0.9, 76, 0.9, 0.6},
                                  {1.2, 79, 0.6, 0.6}});
    Samples rise = sweep(1.8, 400, 1600, Wave::kSine, 1.0, 0.0);
    fade_edges(rise, 0.0, 0.5);
    Samples out =
        mix({{voices}, {rise, 0.0, 0.08}, {sparkles(0.8, 10, 90, 108, true, 171), 1.1, 0.3}});
    echo(out, 0.19, 0.35, 0.3);
    return out;
}

// ---------------------------------------------------------------- the list

struct Recipe {
    const char* name;
    std::function<Samples()> make;
    double level = 0.89;       // peak after levelling
    double max_seconds = 2.5;  // longer tails are faded away
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> kRecipes = {
        // Clicks heard hundreds of times are kept a little below the rest.
        {"1.wav", tick, 0.6, 0.08},
        {"a.wav", page_open, 0.8, 0.8},
        {"b.wav", button, 0.75, 0.2},
        {"bp.wav", sparkle_blip, 0.8, 0.6},
        {"buy.wav", cash_register, 0.89, 1.2},
        {"c.wav", clack, 0.8, 0.2},
        {"cat.wav",
         [] {
             return mew({0.6, 500, 760, 430, 0.35, 6.0, 15.0, 1.0, 0.0, 0.4}, 181);
         }},
        {"cat1.wav",
         [] {
             return mew({0.28, 820, 1050, 760, 0.4, 7.0, 10.0, 1.25, 0.0, 0.35}, 182);
         }},
        {"cat2.wav",
         [] {
             // A happy trill that ends in a little upward chirp.
             return mix(
                 {{mew({0.38, 480, 700, 650, 0.7, 5.0, 10.0, 1.1, 26.0, 0.6}, 183)},
                  {mew({0.2, 700, 1000, 950, 0.7, 6.0, 10.0, 1.2, 0.0, 0.5}, 184), 0.36, 0.8}});
         }},
        {"cat3.wav",
         [] {
             return mew({0.95, 450, 660, 380, 0.3, 5.5, 40.0, 0.95, 0.0, 0.35}, 185);
         }},
        {"cat4.wav",
         [] {
             return mew({0.5, 520, 440, 860, 0.3, 6.0, 12.0, 1.05, 0.0, 0.75}, 186);
         }},
        {"cat_dead.wav",
         [] {
             return mix(
                 {{mew({1.1, 720, 760, 240, 0.15, 4.0, 30.0, 1.0, 0.0, 0.25}, 187)},
                  {play(patches::bell(), {{0.5, 57, 0.5, 0.5}, {0.5, 60, 0.5, 0.4}}), 0.0, 0.25}});
         }},
        {"change.wav", change, 0.85, 1.0},
        {"coin.wav", coin, 0.85, 0.6},
        {"combo5.wav", battle_start, 0.89, 2.4},
        {"d.wav", close, 0.75, 0.15},
        {"damage.wav", [] { return damage(false); }, 0.89, 0.3},
        {"damage2.wav", [] { return damage(true); }, 0.89, 0.5},
        {"gameover.wav", game_over, 0.89, 2.8},
        {"happy.wav", happy_arpeggio, 0.85, 1.0},
        {"mono.wav", item_fanfare, 0.85, 1.2},
        {"heal.wav", heal_chime, 0.85, 1.4},
        {"hikari.wav", shine, 0.85, 1.8},
        {"hp.wav", warm_rise, 0.8, 0.7},
        {"in.wav", soft_tick, 0.65, 0.12},
        {"item.wav", pickup, 0.85, 0.7},
        {"rare.wav", rare_jingle, 0.89, 2.4},
        {"item_use.wav", item_use, 0.85, 0.7},
        {"koyasi.wav", sprout, 0.85, 1.0},
        {"kaifuku.wav", recovery, 0.85, 1.4},
        {"up.wav", [] { return stat_up(false); }, 0.85, 0.6},
        {"up2.wav", [] { return stat_up(true); }, 0.89, 1.1},
        {"kaifuku2.wav", inn_rest, 0.85, 2.6},
        {"key2.wav", key_tick, 0.5, 0.05},
        {"key3.wav", tab_tick, 0.55, 0.12},
        {"lvup.wav", level_up, 0.89, 2.2},
        {"lvup2.wav", pet_level_up, 0.85, 1.0},
        {"miss.wav", miss, 0.8, 0.3},
        {"new.wav", bell_chord, 0.89, 1.8},
        {"no.wav", buzzer, 0.75, 0.4},
        {"ok.wav", confirm, 0.85, 0.9},
        {"open.wav", chest_open, 0.85, 1.6},
        {"pi.wav", pi, 0.6, 0.1},
        {"reaitem1.wav", [] { return mystic_chime(false); }, 0.85, 1.8},
        {"reaitem2.wav", [] { return mystic_chime(true); }, 0.85, 1.8},
        {"renkei.wav", combo_slash, 0.89, 1.3},
        {"sin2.wav", revival, 0.85, 2.5},
    };
    return kRecipes;
}

// Trims what has faded below hearing, keeps the length within `max_seconds` (fading the
// last stretch rather than cutting it) and sets the peak.
Samples finish(Samples s, double max_seconds, double level) {
    const float loudest = peak(s);
    if (loudest <= 0.0f) return s;
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < loudest * 0.0015f) --end;
    s.resize(end);
    const size_t limit = to_samples(max_seconds);
    if (s.size() > limit) {
        s.resize(limit);
        const size_t fade = limit / 6;
        for (size_t i = 0; i < fade; ++i) {
            const double k = double(i) / fade;
            s[limit - 1 - i] *= static_cast<float>(k * k);
        }
    }
    fade_edges(s, 0.0005, 0.004);
    // Even the shortest tick is a few hundredths of a second long, silent at the end.
    if (s.size() < to_samples(0.05)) s.resize(to_samples(0.05), 0.0f);
    normalize_peak(s, level);
    return s;
}

}  // namespace

std::vector<std::string> effect_names() {
    std::vector<std::string> names;
    for (const Recipe& r : recipes()) names.push_back(r.name);
    return names;
}

Samples make_effect(const std::string& name) {
    for (const Recipe& r : recipes()) {
        if (name == r.name) return finish(r.make(), r.max_seconds, r.level);
    }
    throw std::runtime_error("no effect " + name);
}

}  // namespace quill::soundgen

#include "bake/Wave.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>

namespace {

constexpr float silence = 1e-4F;
constexpr float trimmedBelow = 0.006F;  // of the peak
constexpr ptrdiff_t trimFade = Wave::rate / 50;

/// Peaks are bent from the knee on and never reach the ceiling, which leaves the encoder room to overshoot.
constexpr float knee = 0.5F;
constexpr float ceiling = 0.75F;
constexpr int loudnessPasses = 3;

constexpr double oggQuality = 0.5;
constexpr sf_count_t oggChunk = 4096;  // the encoder keeps a whole write on the stack

float softened(float sample) {
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

}  // namespace

Wave Wave::read(const Path& file) {
    SndfileHandle in(file.string());
    if (in.error()) throw BakeError(file, in.strError());
    if (in.channels() != 1 || in.samplerate() != rate)
        throw BakeError(file, "has the wrong rate or channels");
    Wave wave{std::vector<float>(in.frames())};
    wave.samples.resize(in.read(wave.samples.data(), in.frames()));
    return wave;
}

void Wave::mix(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    std::ranges::transform(other.samples, samples, samples.begin(), std::plus());
}

void Wave::trim() {
    const auto isHeard = [threshold = peak() * trimmedBelow](float sample) {
        return std::abs(sample) > threshold;
    };
    // Done once for each end: a little of the quiet is kept, to fade out in.
    for (int end = 0; end < 2; ++end) {
        const ptrdiff_t quiet = std::ranges::find_if(samples, isHeard) - samples.begin();
        const ptrdiff_t fade = std::min(quiet, trimFade);
        samples.erase(samples.begin(), samples.begin() + (quiet - fade));
        for (ptrdiff_t i = 0; i < fade; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fade);
        std::ranges::reverse(samples);
    }
}

void Wave::foldIntoLoop(double seconds) {
    const auto length = static_cast<size_t>(std::lround(seconds * rate));
    if (length == 0) throw BakeError("is too short to loop");
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::setLoudness(double decibels) {
    if (peak() < silence) throw BakeError("is silent");
    // Softer peaks lower the level a little, which the next pass makes up for.
    const std::vector<float> original = samples;
    float gain = 1;
    for (int pass = 0; pass < loudnessPasses; ++pass) {
        gain *= static_cast<float>(std::pow(10, (decibels - loudness()) / 20));
        std::ranges::transform(original, samples.begin(),
                               [gain](float sample) { return softened(sample * gain); });
    }
}

double Wave::loudness() const {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

float Wave::peak() const {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

std::string Wave::toOgg() const {
    const ScratchFolder scratch;
    const Path file = scratch / "sound.ogg";
    {
        SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, rate);
        double quality = oggQuality;
        out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        for (sf_count_t done = 0; done < std::ssize(samples); done += oggChunk) {
            const sf_count_t count = std::min<sf_count_t>(oggChunk, std::ssize(samples) - done);
            if (out.write(&samples[done], count) != count) throw BakeError(file, out.strError());
        }
    }
    return readFile(file);
}

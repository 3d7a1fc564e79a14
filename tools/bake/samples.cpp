/*
 * Measures and reshapes float samples, and hands files to sox for decoding and encoding. Speech is
 * levelled by a gated, K-weighted loudness with a limiter after each gain, while level() works
 * from the power of the loud windows and lowers its gain rather than limit. Both aim to stay under
 * the same highest peak. Trimming and levelling refuse near-silent data, since their thresholds
 * and gains are relative to its peak.
 */
#include "samples.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace bake {
namespace {

constexpr double kHighestPeak = 0.85;

float peakOf(const std::vector<float>& data) {
  float peak = 0;
  for (const float sample : data) peak = std::max(peak, std::abs(sample));
  // Callers divide by the peak or scale from it, so near silence is refused here.
  if (peak < 1e-4f) throw std::runtime_error("this makes no sound");
  return peak;
}

/// One second-order section, run over the whole signal.
struct Biquad {
  // Already divided by a0. The feedback terms a1 and a2 are subtracted.
  double b0, b1, b2, a1, a2;

  void run(std::vector<double>& signal) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& value : signal) {
      const double y = b0 * value + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // Each exchange stores the newest value and passes the previous one on to the older place.
      x2 = std::exchange(x1, value);
      y2 = std::exchange(y1, y);
      value = y;
    }
  }
};

/// The K-weighting of BS.1770 at any rate: a high shelf of +4 dB from 1.5 kHz, and a high pass at 38 Hz.
std::vector<double> kWeighted(const std::vector<float>& data, int rate) {
  std::vector<double> signal(data.begin(), data.end());
  const double pi = std::acos(-1.0);
  {
    // The shelf reaches gain squared: 10^(4/40) is about 1.26, and its square 1.58 is +4 dB.
    const double gain = std::pow(10, 4.0 / 40), w = 2 * pi * 1500 / rate, alpha = std::sin(w) / (2 / std::sqrt(2.0));
    const double c = std::cos(w), root = 2 * std::sqrt(gain) * alpha;
    const double a0 = (gain + 1) - (gain - 1) * c + root;
    Biquad{gain * ((gain + 1) + (gain - 1) * c + root) / a0, -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
           gain * ((gain + 1) + (gain - 1) * c - root) / a0, 2 * ((gain - 1) - (gain + 1) * c) / a0,
           ((gain + 1) - (gain - 1) * c - root) / a0}
        .run(signal);
  }
  {
    const double w = 2 * pi * 38 / rate, alpha = std::sin(w) / (2 * 0.5), c = std::cos(w), a0 = 1 + alpha;
    Biquad{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0}.run(signal);
  }
  return signal;
}

}  // namespace

double Samples::loudness() const {
  if (channels != 1) throw std::logic_error("loudness is measured on one channel");
  const std::vector<double> weighted = kWeighted(data, rate);
  // Blocks of 400 ms, a new one every 100 ms; a line shorter than a block is one block.
  const size_t block = std::min(weighted.size(), size_t(rate) * 4 / 10), step = std::max<size_t>(1, size_t(rate) / 10);
  std::vector<double> powers;
  for (size_t start = 0; start + block <= weighted.size(); start += step) {
    double sum = 0;
    for (size_t at = start; at < start + block; ++at) sum += weighted[at] * weighted[at];
    powers.push_back(sum / double(std::max<size_t>(1, block)));
  }
  // The floor keeps the logarithm finite for digital silence, which comes out near -200.
  const auto loudnessOf = [](double power) { return -0.691 + 10 * std::log10(std::max(power, 1e-20)); };
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    size_t count = 0;
    for (const double power : powers) {
      if (loudnessOf(power) > gate) sum += power, ++count;
    }
    return count ? sum / double(count) : 0.0;
  };
  // Two gates: blocks up to -70 are dropped first, then the gate is set 10 below the mean of the
  // rest. With a mean of -20, a pause at -45 does not pull the result down.
  const double relativeGate = loudnessOf(gatedMean(-70)) - 10;
  return loudnessOf(gatedMean(relativeGate));
}

void Samples::normalise(double lufs) {
  peakOf(data);  // throws on silence
  // A loud click counts in the loudness until the limiter takes it away, so the two are repeated until they agree.
  for (int pass = 0; pass < 4; ++pass) {
    const double gain = std::pow(10, (lufs - loudness()) / 20);
    // A gain within 1% is less than 0.1 dB off, close enough to stop.
    if (std::abs(gain - 1) < 0.01) break;
    for (float& sample : data) sample *= float(gain);
    limit();
  }
}

void Samples::limit() {
  // Each sample that would pass the highest peak is held to it, the hold eased in over 2 ms and out over 40, so that
  // a loud consonant is tamed without colouring the rest of the line.
  std::vector<float> reduction(data.size(), 1.0f);
  // The factor that would bring the sample down to the peak: 1.7 gets 0.5, and anything up to 0.85
  // gets 1.
  for (size_t at = 0; at < data.size(); ++at)
    reduction[at] = std::min(1.0f, float(kHighestPeak) / std::max(std::abs(data[at]), 1e-9f));
  const auto ahead = ptrdiff_t(rate / 500);
  // A second list, since spreading within `reduction` itself would carry a hold on from neighbour
  // to neighbour.
  std::vector<float> held(reduction);
  for (ptrdiff_t at = 0; at < std::ssize(reduction); ++at) {
    if (reduction[at] >= 1.0f) continue;
    for (ptrdiff_t near = std::max<ptrdiff_t>(0, at - ahead); near <= std::min(std::ssize(held) - 1, at + ahead);
         ++near)
      held[near] = std::min(held[near], reduction[at]);
  }
  // A time constant: after 40 ms about 63% of the way back is made.
  const double release = 1 - std::exp(-1.0 / (0.04 * rate));
  float envelope = 1.0f;
  for (size_t at = 0; at < data.size(); ++at) {
    // A lower hold is taken at once, and it begins 2 ms before its peak. On the way back the
    // envelope approaches `held` from below, so the peak limit still holds.
    envelope = held[at] < envelope ? held[at] : envelope + float(release) * (held[at] - envelope);
    data[at] *= envelope;
  }
}

Samples Samples::load(const std::string& input, int rate, int channels, const std::vector<std::string>& effects) {
  const Scratch scratch;
  // -R makes noise repeatable.
  std::vector<std::string> command{
      "sox", "-R", "-V1", input, "-r", std::to_string(rate), "-c", std::to_string(channels), scratch / "sound.f32"};
  // Sox expects effects after the output file.
  command.insert(command.end(), effects.begin(), effects.end());
  runProgram(command);
  const std::string bytes = readFile(scratch / "sound.f32");
  // The .f32 file has no header, so rate and channels come from the request.
  Samples samples{rate, channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!samples.data.empty()) std::memcpy(samples.data.data(), bytes.data(), samples.data.size() * sizeof(float));
  return samples;
}

void Samples::trim() {
  // About 43.5 dB below the peak.
  const float floor = peakOf(data) / 150;
  const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
  const ptrdiff_t first = (std::ranges::find_if(data, audible) - data.begin()) / channels;
  const ptrdiff_t last = (data.rend() - std::find_if(data.rbegin(), data.rend(), audible)) / channels;
  // 10 ms are kept before the first audible frame and 50 ms after the last, as far as the data
  // reaches, so soft starts and tails survive.
  const ptrdiff_t from = std::max<ptrdiff_t>(0, first - rate / 100);
  const ptrdiff_t to = std::min<ptrdiff_t>(std::ssize(data) / channels, last + rate / 20);
  data = std::vector(data.begin() + from * channels, data.begin() + to * channels);
  for (ptrdiff_t at = 0; at < std::ssize(data); ++at) {
    // Counted in frames from the new start, so the channels of a frame fade alike: in over 2 ms,
    // out over 20.
    const double in = double(at / channels) / rate, left = double(to - from - at / channels) / rate;
    data[at] *= float(std::min({1.0, in / 0.002, left / 0.02}));
  }
}

void Samples::fold(double seconds) {
  // Whole frames, so that the remainder below keeps each sample in its own channel. A tail longer
  // than the loop wraps round more than once; shorter data is padded with silence.
  const size_t length = size_t(std::lround(seconds * rate)) * channels;
  if (length == 0) throw std::runtime_error("this makes no sound");
  for (size_t at = length; at < data.size(); ++at) data[at % length] += data[at];
  data.resize(length);
}

void Samples::level(double decibels) {
  const float peak = peakOf(data);
  const size_t window = size_t(rate / 20) * channels;
  // Windows of 50 ms, rounded up so that a last partial one has a place.
  std::vector<double> powers((data.size() + window - 1) / window);
  for (size_t at = 0; at < data.size(); ++at) powers[at / window] += double(data[at]) * data[at] / double(window);
  // Pauses and tails do not count.
  const double gate = std::ranges::max(powers) / 30;
  // The loudest window passes its own gate, so at least one is left for the mean.
  std::erase_if(powers, [gate](double power) { return power < gate; });
  double mean = 0;
  for (const double power : powers) mean += power / double(powers.size());
  // With an RMS of 0.1, -17 dB asks for a gain of 1.41; a peak of 0.7 allows only 1.21, and the
  // smaller wins.
  const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(mean), kHighestPeak / peak);
  for (float& sample : data) sample *= float(gain);
}

std::string Samples::ogg(int quality) const {
  const Scratch scratch;
  replaceFile(scratch / "sound.f32", {reinterpret_cast<const char*>(data.data()), data.size() * sizeof(float)});
  // Raw samples carry no header, so sox must be told the rate and channels before the input.
  runProgram({"sox", "-R", "-V1", "-r", std::to_string(rate), "-c", std::to_string(channels), scratch / "sound.f32",
              "-C", std::to_string(quality), "--comment", "", scratch / "sound.ogg"});
  return readFile(scratch / "sound.ogg");
}

}  // namespace bake

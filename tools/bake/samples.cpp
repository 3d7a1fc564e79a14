#include "samples.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

constexpr double kHighestPeak = 0.85;

float peakOf(const std::vector<float>& data) {
  float peak = 0;
  for (const float sample : data) peak = std::max(peak, std::abs(sample));
  if (peak < 1e-4f) throw std::runtime_error("this makes no sound");
  return peak;
}

}  // namespace

Samples Samples::load(const std::string& input, int rate, int channels, const std::vector<std::string>& effects) {
  const Scratch scratch;
  // -R makes noise repeatable.
  std::vector<std::string> command{
      "sox", "-R", "-V1", input, "-r", std::to_string(rate), "-c", std::to_string(channels), scratch / "sound.f32"};
  command.insert(command.end(), effects.begin(), effects.end());
  runProgram(command);
  const std::string bytes = readFile(scratch / "sound.f32");
  Samples samples{rate, channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!samples.data.empty()) std::memcpy(samples.data.data(), bytes.data(), samples.data.size() * sizeof(float));
  return samples;
}

void Samples::trim() {
  const float floor = peakOf(data) / 150;
  const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
  const ptrdiff_t first = (std::ranges::find_if(data, audible) - data.begin()) / channels;
  const ptrdiff_t last = (data.rend() - std::find_if(data.rbegin(), data.rend(), audible)) / channels;
  const ptrdiff_t from = std::max<ptrdiff_t>(0, first - rate / 100);
  const ptrdiff_t to = std::min<ptrdiff_t>(std::ssize(data) / channels, last + rate / 20);
  data = std::vector(data.begin() + from * channels, data.begin() + to * channels);
  for (ptrdiff_t at = 0; at < std::ssize(data); ++at) {
    const double in = double(at / channels) / rate, left = double(to - from - at / channels) / rate;
    data[at] *= float(std::min({1.0, in / 0.002, left / 0.02}));
  }
}

void Samples::fold(double seconds) {
  const size_t length = size_t(std::lround(seconds * rate)) * channels;
  if (length == 0) throw std::runtime_error("this makes no sound");
  for (size_t at = length; at < data.size(); ++at) data[at % length] += data[at];
  data.resize(length);
}

void Samples::level(double decibels) {
  const float peak = peakOf(data);
  const size_t window = size_t(rate / 20) * channels;
  std::vector<double> powers((data.size() + window - 1) / window);
  for (size_t at = 0; at < data.size(); ++at) powers[at / window] += double(data[at]) * data[at] / double(window);
  // Pauses and tails do not count.
  const double gate = std::ranges::max(powers) / 30;
  std::erase_if(powers, [gate](double power) { return power < gate; });
  double mean = 0;
  for (const double power : powers) mean += power / double(powers.size());
  const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(mean), kHighestPeak / peak);
  for (float& sample : data) sample *= float(gain);
}

std::string Samples::ogg() const {
  const Scratch scratch;
  replaceFile(scratch / "sound.f32", {reinterpret_cast<const char*>(data.data()), data.size() * sizeof(float)});
  runProgram({"sox", "-R", "-V1", "-r", std::to_string(rate), "-c", std::to_string(channels), scratch / "sound.f32",
              "-C", "3", "--comment", "", scratch / "sound.ogg"});
  return readFile(scratch / "sound.ogg");
}

}  // namespace bake

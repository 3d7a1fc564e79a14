// Seeded value noise. The same inputs give the same bits everywhere, so a course map looks the same at every visit.
#pragma once

#include <cstdint>

namespace brevik {

/// In (-1, 1].
constexpr double noise(int64_t x, int64_t seed) {
  auto n = uint32_t(x) + uint32_t(x) * uint32_t(seed);
  n = (n << 13) ^ n;
  const uint32_t hash = (n * (n * n * 15731 + 789221) + 1376312589) & 0x7fffffff;
  return 1 - hash / 1073741824.0;
}

/// The quintic ease.
constexpr double qcurve(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

constexpr double val_noise(double a, double b, int64_t x, int64_t seed) {
  return a + (b - a) * (1 + noise(x, seed)) / 2;
}

/// Smooth noise with a knot every `period`. `vmax` need not be the larger bound.
constexpr double nx_noise(int64_t i, int64_t period, double vmax, double vmin, int64_t seed) {
  const double h0 = noise(i / period, seed);
  const double h1 = noise(i / period + 1, seed);
  const double blended = h0 + (h1 - h0) * qcurve(double(i % period) / double(period));
  return vmin + (vmax - vmin) * (blended + 1) / 2;
}

}  // namespace brevik

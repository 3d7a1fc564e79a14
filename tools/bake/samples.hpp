// Sound in memory: read and written through sox, trimmed and levelled here.
#pragma once

#include "util.hpp"

namespace bake {

/// The loudness of speech, in dB below full scale; effects and music are set against it.
inline constexpr double kVoiceLevel = -17;
/// The loudness every voice line is brought to, in LUFS (ITU-R BS.1770): the loudness that lines levelled to
/// kVoiceLevel had on average, so that music and effects keep their place under the voice.
inline constexpr double kVoiceLoudness = -19;

struct Samples {
  int rate = 44100;
  int channels = 1;
  std::vector<float> data;  ///< interleaved

  /// Reads what sox makes of `input` (a file, or "-n") under `effects`.
  static Samples load(const std::string& input, int rate, int channels, const std::vector<std::string>& effects = {});
  /// Cuts silence off both ends and fades them. Throws when there is nothing else.
  void trim();
  /// Adds all that sounds after `seconds` to the start, and ends there.
  void fold(double seconds);
  /// Brings the loud parts to `decibels`, or as near as the peaks allow.
  void level(double decibels);
  /// Integrated loudness in LUFS, K-weighted and gated as ITU-R BS.1770 measures it. Mono only.
  double loudness() const;
  /// Brings the integrated loudness to `lufs`, holding back only the few peaks that would pass the highest.
  void normalise(double lufs);
  /// Holds every sample within the highest peak, easing the hold in and out.
  void limit();
  /// As Ogg Vorbis at a quality from -1 to 10.
  std::string ogg(int quality = 3) const;
};

}  // namespace bake

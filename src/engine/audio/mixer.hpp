// Plays Ogg Vorbis streams. With a device its thread pulls the sound; without one the clock is stepped.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brevik {

/// An Ogg file that has been read and checked. Playing sounds keep what they need of it.
class Stream {
 public:
  /// Nothing for a file that is missing, damaged or cut short.
  static std::optional<Stream> open(std::string_view file);
  /// How long it plays, once through.
  double seconds() const;

 private:
  friend class Mixer;
  std::shared_ptr<const std::string> bytes;
};

/// One playing of a sound. The default is none, and every call takes it, as it takes one that has ended.
struct SoundId {
  int number = -1;
  explicit operator bool() const { return number >= 0; }
  bool operator==(const SoundId&) const = default;
};

struct Playback {
  bool loop = false;
  int priority = 10;  ///< when all channels are busy, the lowest gives way
  float gain = 1;
};

class Mixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr size_t kChannels = 32;

  Mixer();
  ~Mixer();

  /// `name` is what `stop` and `isPlaying` know it by.
  SoundId play(const Stream& stream, std::string_view name, Playback how = {});
  void stop(SoundId sound);
  void stop(std::string_view name);
  void stopAll();
  bool isPlaying(SoundId sound) const;
  bool isPlaying(std::string_view name) const;
  /// Seconds from its start; 0 once it has ended.
  double position(SoundId sound) const;
  void fade(SoundId sound, float gain, int milliseconds = 0);
  void pause(SoundId sound, bool paused = true);
  /// Holds every sound, also those started meanwhile.
  void pauseAll(bool paused = true);
  size_t playing() const;

  /// Fills interleaved stereo. The one call that may come from another thread.
  void mix(std::span<float> out);
  /// Lets time go by without making sound.
  void advance(int samples);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

Mixer& mixer();

}  // namespace brevik

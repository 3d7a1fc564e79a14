/*
 * Plays Ogg Vorbis sounds held in memory and sums them into one stereo buffer. `Stream::open`
 * checks and loads a file, `Mixer::play` gives each sound a `Voice` with its own `Decoder`, and
 * `mix` has the voices add themselves to the output before the sum is limited. `advance` moves the
 * same clocks and fades without producing sound. The voice list, the id counter and the pause flag
 * are shared between callers and the audio device, so they are touched under the mutex in `Impl`.
 */
#include "engine/audio/mixer.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstring>
#include <list>
#include <mutex>
#include <utility>

#include "engine/math.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

using Sample = std::array<float, 2>;

/// Whether the bytes are whole Ogg pages, each true to its checksum, up to the one that ends the stream.
bool isWholeOgg(const std::string& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const long size = long(bytes.size());
  std::memcpy(ogg_sync_buffer(&sync, size + 1), bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, size);
  ogg_page page;
  // `ogg_sync_pageseek` returns a positive size only for a complete page at the current position.
  // Zero, for a cut-off page, and a negative number, for bytes it had to skip, both end the loop
  // with `ended` still false.
  bool ended = false;
  while (!ended && ogg_sync_pageseek(&sync, &page) > 0) ended = ogg_page_eos(&page);
  ogg_sync_clear(&sync);
  return ended;
}

class Decoder {
 public:
  explicit Decoder(std::shared_ptr<const std::string> ogg) : bytes(std::move(ogg)) {
    // There is no close callback because the bytes belong to the shared pointer. Several decoders
    // can read the same bytes, each with its own `offset`.
    const ov_callbacks memory{&Decoder::read, &Decoder::seek, nullptr,
                              [](void* self) { return long(static_cast<Decoder*>(self)->offset); }};
    opened = ov_open_callbacks(this, &file, nullptr, 0, memory) == 0;
    if (!opened) return;
    rate = double(ov_info(&file, -1)->rate);
    length = double(ov_pcm_total(&file, -1));
  }
  // The Vorbis file keeps `this` as its data source, so a copy would go on reading through the
  // original object.
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    if (opened) ov_clear(&file);
  }

  /// The next sample; after the last comes the first when looping, else silence.
  Sample next(bool loop) {
    // Decodes only when the block is used up. If nothing is left, a looping sound goes back to the
    // start and tries once more; if that fails too, the result is silence.
    if (used == ready && !refill() && !(loop && ov_raw_seek(&file, 0) == 0 && refill())) return {};
    const long at = used++;
    // `stereo` serves as an index: mono reads channel 0 for both sides. Channels beyond the second
    // are not heard.
    return {block[0][at], block[stereo][at]};
  }

  double rate = 0;
  double length = 0;  ///< in samples; 0 when the file cannot be played

 private:
  bool refill() {
    int link = 0;
    used = 0;
    // Negative results are decoding errors and count as no samples, so `next` never indexes a
    // block that was not filled.
    ready = std::max(0L, ov_read_float(&file, &block, 1024, &link));
    stereo = ready > 0 && ov_info(&file, link)->channels > 1;
    return ready > 0;
  }

  static size_t read(void* to, size_t size, size_t count, void* self) {
    auto& decoder = *static_cast<Decoder*>(self);
    // `copy` throws if the offset is past the end, which the range check in `seek` prevents. At
    // the end itself it copies nothing, and the library takes that as end of file.
    const size_t copied = decoder.bytes->copy(static_cast<char*>(to), size * count, decoder.offset);
    decoder.offset += copied;
    return copied / size;
  }

  static int seek(void* self, ogg_int64_t by, int whence) {
    auto& decoder = *static_cast<Decoder*>(self);
    const auto end = ogg_int64_t(decoder.bytes->size());
    const ogg_int64_t to = by + (whence == SEEK_CUR ? ogg_int64_t(decoder.offset) : whence == SEEK_END ? end : 0);
    if (to < 0 || to > end) return -1;
    decoder.offset = size_t(to);
    return 0;
  }

  std::shared_ptr<const std::string> bytes;
  size_t offset = 0;
  OggVorbis_File file{};
  bool opened = false;
  float** block = nullptr;
  long ready = 0;
  long used = 0;
  bool stereo = false;
};

struct Voice {
  Voice(std::shared_ptr<const std::string> ogg, std::string_view called, Playback playback)
      : decoder(std::move(ogg)), name(called), how(playback), targetGain(playback.gain) {}

  // Judged by the clock in `played`, not by the decoder. A looping voice never ends by itself, and
  // one faded to silence still holds its place.
  bool ended() const { return !how.loop && played >= decoder.length; }

  void advance(int samples) {
    played += samples * decoder.rate / Mixer::kRate;
    how.gain = approach(how.gain, targetGain, fadeStep * float(samples));
  }

  void addTo(std::span<float> out) {
    const double step = decoder.rate / Mixer::kRate;
    const int samples = int(out.size() / 2);
    // `advance` moves the gain for the whole block at once, so the old value is kept and the loop
    // ramps from it to the new one. A single step per block could be heard as a click.
    const float firstGain = how.gain;
    advance(samples);
    for (int i = 0; i < samples; ++i) {
      // Fetches file samples until the output position lies between two of them. The initial 2
      // fetches twice, so playback starts exactly on the first sample. At half the output rate
      // `step` is 0.5, and the output runs a, halfway to b, b.
      for (; between >= 1; between -= 1) before = std::exchange(after, decoder.next(how.loop));
      const float gain = mix(firstGain, how.gain, float(i) / float(samples));
      for (const int side : {0, 1}) out[2 * i + side] += mix(before[side], after[side], float(between)) * gain;
      between += step;
    }
  }

  Decoder decoder;
  SoundId id;
  std::string name;
  Playback how;
  float targetGain;
  float fadeStep = 0;  ///< gain per output sample
  bool paused = false;
  double played = 0;  ///< samples of the file
  Sample before{};
  Sample after{};
  double between = 2;  ///< where the output stands from `before` to `after`
};

/// Passes ordinary levels as they are, and bends a pile-up of sounds under full scale.
float limited(float sample) {
  // Beyond the knee the curve flattens towards 1 without passing it: 1.0 becomes 0.8 + 0.2 *
  // tanh(1), about 0.95, and -1.0 becomes -0.95.
  constexpr float kKnee = 0.8f;
  const float over = std::abs(sample) - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

std::optional<Stream> Stream::open(std::string_view file) {
  auto read = files().read(file);
  if (!read || !isWholeOgg(*read)) return {};
  Stream stream;
  stream.bytes = std::make_shared<const std::string>(std::move(*read));
  return stream;
}

double Stream::seconds() const {
  const Decoder decoder(bytes);
  // An unplayable stream has rate 0, so its length is tested before dividing. Each call opens a
  // new decoder.
  return decoder.length > 0 ? decoder.length / decoder.rate : 0;
}

struct Mixer::Impl {
  std::mutex mutex;
  std::list<Voice> voices;
  int started = 0;
  bool paused = false;

  template <class Action>
  void with(SoundId id, Action action) {
    const std::lock_guard lock(mutex);
    // An id whose voice has ended or was never started matches nothing, and the call quietly does
    // nothing. The action runs under the lock and must not call back into the mixer, as the mutex
    // is not recursive.
    if (const auto found = std::ranges::find(voices, id, &Voice::id); found != voices.end()) action(*found);
  }

  template <class Test>
  void removeIf(Test test) {
    const std::lock_guard lock(mutex);
    voices.remove_if(test);
  }

  template <class Action>
  void run(Action action) {
    // The test also does the work: `remove_if` calls it exactly once per voice, so each moves on
    // once. Asking `ended` afterwards lets a sound's last block be heard before it is dropped.
    removeIf([&](Voice& voice) {
      if (!paused && !voice.paused) action(voice);
      return voice.ended();
    });
  }
};

Mixer::Mixer() : impl(std::make_unique<Impl>()) {}
Mixer::~Mixer() = default;

SoundId Mixer::play(const Stream& stream, std::string_view name, Playback how) {
  // Opened before the lock is taken, so that the device never waits for it.
  std::list<Voice> fresh;
  Voice& voice = fresh.emplace_back(stream.bytes, name, how);
  if (voice.decoder.length <= 0) return {};

  const std::lock_guard lock(impl->mutex);
  if (impl->voices.size() >= kChannels) {
    // The first of equal minimums is taken, and new voices join at the back, so the oldest gives
    // way. With priorities 5, 3, 3 a new 3 replaces the first 3, while a new 2 is refused.
    const auto lowest = std::ranges::min_element(impl->voices, {}, [](const Voice& v) { return v.how.priority; });
    if (lowest->how.priority > how.priority) return {};
    impl->voices.erase(lowest);
  }
  voice.id = {impl->started++};
  // Splicing hands over the list node without moving the voice, which keeps the decoder's `this`
  // pointer valid.
  impl->voices.splice(impl->voices.end(), fresh);
  // Copied while the lock is still held; afterwards the device may drop the voice at any moment.
  return voice.id;
}

void Mixer::stop(SoundId sound) {
  impl->removeIf([sound](const Voice& voice) { return voice.id == sound; });
}

void Mixer::stop(std::string_view name) {
  impl->removeIf([name](const Voice& voice) { return voice.name == name; });
}

void Mixer::stopAll() {
  impl->removeIf([](const Voice&) { return true; });
}

bool Mixer::isPlaying(SoundId sound) const {
  bool found = false;
  impl->with(sound, [&](const Voice&) { found = true; });
  return found;
}

bool Mixer::isPlaying(std::string_view name) const {
  const std::lock_guard lock(impl->mutex);
  return std::ranges::find(impl->voices, name, &Voice::name) != impl->voices.end();
}

double Mixer::position(SoundId sound) const {
  double seconds = 0;
  // A looping voice keeps counting past its length, so 5 seconds into a 2-second loop gives 1.
  // `play` admits no voice of length 0, so the remainder is defined.
  impl->with(sound, [&](const Voice& v) { seconds = std::fmod(v.played, v.decoder.length) / v.decoder.rate; });
  return seconds;
}

void Mixer::fade(SoundId sound, float gain, int milliseconds) {
  impl->with(sound, [=](Voice& voice) {
    voice.targetGain = gain;
    if (milliseconds <= 0) voice.how.gain = gain;
    // Gain per output sample, without a sign because the target gives the direction. From 1 to 0
    // in 500 ms it is 2 / kRate, which takes kRate / 2 samples. After an immediate change the
    // difference is already 0.
    voice.fadeStep = std::abs(gain - voice.how.gain) * 1000 / (float(std::max(1, milliseconds)) * kRate);
  });
}

void Mixer::pause(SoundId sound, bool paused) {
  impl->with(sound, [paused](Voice& voice) { voice.paused = paused; });
}

void Mixer::pauseAll(bool paused) {
  const std::lock_guard lock(impl->mutex);
  // Kept apart from each voice's own flag, so a sound paused singly stays paused when everything
  // resumes.
  impl->paused = paused;
}

size_t Mixer::playing() const {
  const std::lock_guard lock(impl->mutex);
  return impl->voices.size();
}

void Mixer::mix(std::span<float> out) {
  std::ranges::fill(out, 0.f);
  impl->run([out](Voice& voice) { voice.addTo(out); });
  // Limits the sum and not the single voices: two at 0.7 add up to 1.4 and come out just below 1.
  std::ranges::transform(out, out.begin(), limited);
}

void Mixer::advance(int samples) {
  impl->run([samples](Voice& voice) { voice.advance(samples); });
}

}  // namespace brevik

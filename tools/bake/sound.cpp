/*
 * Renders sound effects and tunes to Ogg, from ABC notes, sox recipes or both. The two planners
 * claim an output under a key made of the version and the source text, and queue a job only when
 * the claim succeeds. A job with notes turns them into MIDI and then a WAV in its own scratch
 * folder, and loads that as samples. Looping sounds are folded at their length, others are
 * trimmed, and the result is levelled just before encoding.
 */
#include "sound.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "samples.hpp"

namespace bake {
namespace {

constexpr const char* kVersion = "sound 2";
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kRate = 44100;
constexpr double kLongestTail = 0.7;  ///< seconds; a harp would ring on into the next spoken line
constexpr double kEffectLevel = kVoiceLevel - 4, kMusicLevel = kVoiceLevel - 12;

/// General MIDI programs, counted from 0.
const std::map<std::string, int> kInstruments{
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},    {"guitar", 24},      {"bass", 32},     {"pizzicato", 45},  {"harp", 46},
    {"timpani", 47},   {"strings", 48},  {"trumpet", 56},     {"tuba", 58},     {"bassoon", 70},    {"clarinet", 71},
    {"flute", 73},     {"whistle", 78},  {"ocarina", 79},     {"kalimba", 108}, {"steeldrum", 114}, {"woodblock", 115},
    {"bird", 123},     {"applause", 126}};

/// When the last note of a MIDI file ends, in whole beats, as seconds. The tempo must not change.
double loopSeconds(const std::string& midi) {
  // The first 12 bytes are the MIDI header up to its last field, the ticks per beat. Reads go
  // through at(), so a truncated file throws.
  size_t at = 12;
  const auto byte = [&] { return unsigned(uint8_t(midi.at(at++))); };
  const auto fixed = [&](int count) {
    unsigned value = 0;
    while (count-- > 0) value = value << 8 | byte();
    return value;
  };
  const auto varying = [&] {
    unsigned value = 0, next = 0;
    do {
      next = byte();
      value = value << 7 | (next & 0x7F);
    } while (next & 0x80);
    return value;
  };
  const double ticksPerBeat = fixed(2);
  unsigned last = 0, microsecondsPerBeat = 500000;
  while (at + 8 <= midi.size()) {
    at += 4;
    const size_t length = fixed(4), end = at + length;
    for (unsigned tick = 0, status = 0; at < end;) {
      tick += varying();
      if (uint8_t(midi.at(at)) & 0x80) status = byte();
      if (status >= 0xF0) {
        // Only a meta event (0xFF) has a type byte before its length. The && leaves system
        // exclusive events unread, so their length is not lost.
        const bool tempo = status == 0xFF && byte() == 0x51;
        const size_t size = varying(), next = at + size;
        if (tempo) microsecondsPerBeat = fixed(3);
        at = next;
      } else {
        // Only note-off and note-on events move the end, so a late controller or end-of-track
        // marker does not lengthen the loop.
        if (status < 0xA0) last = std::max(last, tick);
        at += status >= 0xC0 && status < 0xE0 ? 1 : 2;
      }
    }
  }
  // Rounds up to half beats and forgives an overrun of a twentieth of a beat. With 480 ticks a
  // beat, a last note ending at 1930 gives ceil(8.04 - 0.1) / 2 = 4 beats, or 2 seconds at 500000
  // microseconds each.
  return std::ceil(last / ticksPerBeat * 2 - 0.1) / 2 * microsecondsPerBeat / 1e6;
}

/// Plays ABC notation into `scratch`/tune.wav and returns its length without the tail.
double play(const std::string& abc, const Scratch& scratch, const Where& where, bool ownFile) {
  // FluidSynth would quietly take another font.
  if (!fs::exists(kSoundFont)) where.fail(fmt::format("{} is not installed", kSoundFont));
  replaceFile(scratch / "tune.abc", abc);
  for (const auto& line : split(runProgram({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"}), '\n')) {
    int number = 0;
    // abc2midi counts lines in the text it was given. That matches the source only for a tune with
    // its own file; notes inside YAML get a generated header, so their node's line is reported.
    if (std::sscanf(line.c_str(), "Error in line-char %d", &number) == 1)
      Where{where.file, ownFile ? number : where.line}.fail(line);
  }
  if (!fs::exists(scratch / "tune.mid")) where.fail("there is no tune here");
  runProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-C0",
              "-g", "0.4", "-r", std::to_string(kRate), "-O", "float", "-F", scratch / "tune.wav", kSoundFont,
              scratch / "tune.mid"});
  return loopSeconds(readFile(scratch / "tune.mid"));
}

/// One layer of an effect: notes, a sox recipe, or notes through a sox recipe.
Samples layerOf(const Node& layer) {
  const Scratch scratch;
  std::string input = "-n", effects;
  if (const Node& notes = layer["notes"]) {
    const std::string instrument = layer["instrument"].text("marimba");
    // An unknown name is read as a program number, so 'instrument: 40' works and a misspelt name
    // fails.
    const int program =
        kInstruments.contains(instrument) ? kInstruments.at(instrument) : int(layer["instrument"].number());
    const double seconds = play(fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                                            int(layer["tempo"].positive(150)), program, notes.text()),
                                scratch, notes.where, false);
    input = scratch / "tune.wav";
    // Two seconds of notes give 'pad 0 0.7 fade q 0 2.7 0.7': the padding makes sure that the
    // sound reaches 2.7 seconds, and the fade runs from 2.0 to there. The closing space keeps the
    // layer's own recipe apart.
    effects = fmt::format("pad 0 {1} fade q 0 {0} {1} ", seconds + kLongestTail, kLongestTail);
  } else if (!layer["sox"]) {
    layer.fail("a sound needs 'notes', 'sox' or 'mix'");
  }
  return Samples::load(input, kRate, 1, words(effects + layer["sox"].text("")));
}

std::string bakeEffect(const Node& effect) {
  Samples sound = effect["mix"] ? Samples{kRate, 1, {}} : layerOf(effect);
  for (const Node& layer : effect["mix"].items()) {
    layer.allow({"notes", "instrument", "tempo", "sox", "at", "gain"});
    Samples part = layerOf(layer);
    part.trim();
    part.level(kEffectLevel + layer["gain"].number(0));
    const auto start = size_t(std::max(0.0, layer["at"].number(0)) * kRate);
    sound.data.resize(std::max(sound.data.size(), start + part.data.size()));
    for (size_t at = 0; at < part.data.size(); ++at) sound.data[start + at] += part.data[at];
  }
  if (effect["loop"]) {
    sound.fold(effect["loop"].positive(1));
  } else {
    sound.trim();
  }
  sound.level(kEffectLevel + effect["gain"].number(0));
  return sound.ogg();
}

}  // namespace

void planEffects(const Node& document, Oven& oven) {
  for (const Node& effect : document.entries()) {
    effect.allow({"notes", "instrument", "tempo", "sox", "mix", "gain", "loop"});
    const std::string output = effect.key.ends_with(".ogg") ? effect.key : "builtin/" + effect.key + ".ogg";
    if (!oven.claim(output, kVersion + effect.dump(), effect.where)) continue;
    // The job copies the node and the name, so it does not depend on the loop or the document. The
    // oven is held by reference and must outlive it.
    oven.add(effect.where, 1, [output, effect, &oven] { oven.store(output, bakeEffect(effect)); });
  }
}

void planMusic(const fs::path& file, Oven& oven) {
  const Where where{file.string()};
  const std::string abc = readFile(file), output = "builtin/" + file.stem().string() + ".ogg";
  if (!oven.claim(output, kVersion + abc, where)) return;
  oven.add(where, 4, [=, &oven] {
    const Scratch scratch;
    const double seconds = play(abc, scratch, where, true);
    Samples music = Samples::load(scratch / "tune.wav", kRate, 2);
    // A line starting with '% once' marks a tune that does not loop. The search includes the line
    // break, so the mark is not seen on the first line.
    if (abc.find("\n% once") == abc.npos) {
      music.fold(seconds);
    } else {
      music.trim();
    }
    music.level(kMusicLevel);
    oven.store(output, music.ogg());
  });
}

}  // namespace bake

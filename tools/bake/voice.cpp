#include "voice.hpp"

#include <fmt/format.h>

#include <optional>

#include "samples.hpp"

namespace bake {
namespace {

constexpr const char* kVersion = "voice 1";
constexpr const char* kMainLanguage = "en";
constexpr size_t kBatch = 16;  ///< lines to one run of Festival, which is slow to start

struct Line {
  Where where;
  std::string speaker, text;
  std::string output;
  std::vector<std::string> effects;
};
using Script = std::map<std::string, Line>;  ///< by id

void readScript(const fs::path& file, Script& script, Oven& oven) {
  Where where{file.string(), 0};
  for (const auto& row : split(readFile(file), '\n')) {
    ++where.line;
    if (trimmed(row).empty() || row.starts_with('#')) continue;
    oven.attempt(where, [&] {
      const auto cells = split(trimmed(row), '\t');
      if (cells.size() != 3) where.fail("expected an id, a speaker and a text, with a tab between them");
      const auto [other, added] = script.emplace(cells[0], Line{where, cells[1], cells[2]});
      if (!added) where.fail(fmt::format("'{}' is also written at {}", cells[0], other->second.where.text()));
    });
  }
}

void finish(const std::string& input, const Line& line, int rate, Oven& oven) {
  Samples speech = Samples::load(input, rate, 1, line.effects);
  speech.trim();
  speech.level(kVoiceLevel);
  oven.store(line.output, speech.ogg());
}

/// The text as the one-byte Latin-1 that older Festival voices read, or nothing if it holds a letter beyond it.
std::optional<std::string> latin1(const std::string& utf8) {
  std::string bytes;
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
      bytes += utf8[at++];
    } else if ((lead & 0xE0) == 0xC0 && lead <= 0xC3 && at + 1 < utf8.size()) {
      bytes += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F));
      at += 2;
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

void speakWithFestival(const std::string& voice, bool oneByte, const std::vector<Line>& lines, Oven& oven) {
  const Scratch scratch;
  const auto wave = [&](size_t index) { return scratch / fmt::format("{}.wav", index); };
  std::string program = fmt::format("(voice_{})\n", voice);
  for (size_t index = 0; index < lines.size(); ++index) {
    std::string text = replaced(replaced(lines[index].text, "’", "'"), "…", "...");
    // A dash is a pause to a reader; the Russian voice stops at it.
    text = replaced(replaced(text, " — ", ", "), " – ", ", ");
    text = replaced(replaced(text, "\\", " "), "\"", "\\\"");
    if (oneByte) {
      const auto bytes = latin1(text);
      if (!bytes) lines[index].where.fail("this voice reads only Latin-1 letters");
      text = *bytes;
    }
    program += fmt::format("(unwind-protect (utt.save.wave (SynthText \"{}\") \"{}\" 'riff) nil)\n", text, wave(index));
  }
  replaceFile(scratch / "speak.scm", program);
  runProgram({"festival", "-b", scratch / "speak.scm"});
  for (size_t index = 0; index < lines.size(); ++index) {
    oven.attempt(lines[index].where, [&] {
      if (!fs::exists(wave(index))) throw std::runtime_error("Festival cannot speak this");
      finish(wave(index), lines[index], 32000, oven);
    });
  }
}

void speakWithEspeak(const Node& language, const Line& line, Oven& oven) {
  const Scratch scratch;
  replaceFile(scratch / "line.txt", line.text);
  runProgram({"espeak-ng", "-v", language["espeak"].text(), "-s", language["speed"].text("150"), "-a", "70", "-f",
              scratch / "line.txt", "-w", scratch / "line.wav"});
  finish(scratch / "line.wav", line, 22050, oven);
}

void planLanguage(const std::string& code, const Script& script, const fs::path& folder, const Node& voices,
                  Oven& oven) {
  const Node& language = voices["languages"][code];
  language.allow({"festival", "espeak", "speed", "encoding"});
  std::vector<Line> batch;
  const auto sendBatch = [&] {
    if (batch.empty()) return;
    oven.add(
        language.where, 3,
        [voice = language["festival"].text(), oneByte = language["encoding"] && language["encoding"].text() == "latin1",
         batch, &oven] { speakWithFestival(voice, oneByte, batch, oven); });
    batch.clear();
  };
  for (const auto& [id, written] : script) {
    oven.attempt(written.where, [&, &id = id, line = written]() mutable {
      line.output = fmt::format("sound/{}/{}.ogg", code, id);
      if (const fs::path recording = folder / "recorded" / code / (id + ".ogg"); fs::exists(recording)) {
        if (!oven.claim(line.output, kVersion + readFile(recording), line.where)) return;
        return oven.add(line.where, 0, [=, &oven] { finish(recording.string(), line, 44100, oven); });
      }
      if (!language["festival"] && !language["espeak"])
        line.where.fail(fmt::format("voices.yaml names nothing that speaks '{}'", code));
      const Node& speaker = voices["speakers"][line.speaker];
      if (!speaker) line.where.fail(fmt::format("voices.yaml has no speaker '{}'", line.speaker));
      line.effects = words("gain -4 " + speaker.text());
      if (!oven.claim(line.output, kVersion + language.dump() + speaker.value + line.text, line.where)) return;
      if (language["espeak"]) return oven.add(line.where, 0, [=, &oven] { speakWithEspeak(language, line, oven); });
      batch.push_back(line);
      if (batch.size() == kBatch) sendBatch();
    });
  }
  sendBatch();
}

}  // namespace

void planVoices(const fs::path& folder, Oven& oven) {
  std::map<std::string, Script> scripts;
  for (const auto& file : filesBelow(folder, ".tsv"))
    readScript(file, scripts[file.lexically_relative(folder).begin()->stem().string()], oven);
  if (scripts.empty()) return;
  const Node voices = loadSource(folder / "voices.yaml").at(0);
  voices.allow({"languages", "speakers"});

  const Script main = scripts[kMainLanguage];
  for (const auto& [code, script] : scripts) {
    planLanguage(code, script, folder, voices, oven);
    for (const auto& [id, line] : main) {
      if (!script.contains(id))
        oven.mistakes.insert(fmt::format("{}: '{}' is missing from the script for '{}'", line.where.text(), id, code));
    }
  }
}

}  // namespace bake

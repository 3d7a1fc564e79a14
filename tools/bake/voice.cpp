/*
 * Turns tab-separated scripts into one trimmed, levelled Ogg file for each line and language.
 * Scripts are read into one map per language, then each line gets the first source that fits: a
 * recording whose ledger key still matches, eSpeak NG, or Festival, whose lines are gathered into
 * batches. An output is claimed before its job is added, and the job ends in `finish` whatever its
 * source. Jobs may run after planning has moved on, so they hold copies of their lines and a
 * reference to the oven, which must outlive them.
 */
#include "voice.hpp"

#include <fmt/format.h>

#include <optional>

#include "samples.hpp"

namespace bake {
namespace {

// Goes into the text of each claim. Quality, sample rates and the replacements made for Festival
// are not in that text, so a change to them shows there only through a new value here.
constexpr const char* kVersion = "voice 3";
/// Speech keeps its words at a lower quality than music, and a language's pack stays small.
constexpr int kQuality = 2;
constexpr const char* kMainLanguage = "en";
constexpr const char* kRecorded = "recorded";  ///< below the voice folder: recorded/LANG/ID.ogg
constexpr const char* kLedger = "ledger.txt";  ///< in each recorded/LANG/: what each recording was made for
constexpr size_t kBatch = 16;                  ///< lines to one run of Festival, which is slow to start

struct Line {
  Where where;
  std::string speaker, text;
  std::string spoken;  ///< what the voice reads: the text, or the reading written beside it
  std::string output;
  // Stays empty for a recording, which is used as it was spoken.
  std::vector<std::string> effects;
};
using Script = std::map<std::string, Line>;  ///< by id

void readScript(const fs::path& file, Script& script, Oven& oven) {
  Where where{file.string(), 0};
  for (const auto& row : split(readFile(file), '\n')) {
    // Counted before blank rows and remarks are skipped, so that messages give the line an editor
    // shows, starting at 1.
    ++where.line;
    if (trimmed(row).empty() || row.starts_with('#')) continue;
    oven.attempt(where, [&] {
      const auto cells = split(trimmed(row), '\t');
      if (cells.size() != 3 && cells.size() != 4)
        where.fail("expected an id, a speaker, a text and perhaps its reading, with a tab between them");
      // The first row with an id stays and `other` points at it, so the message can name both
      // places. Files of one language share the map, so an id must be unique across them all.
      const auto [other, added] =
          script.emplace(cells[0], Line{where, cells[1], cells[2], cells.size() == 4 ? cells[3] : cells[2]});
      if (!added) where.fail(fmt::format("'{}' is also written at {}", cells[0], other->second.where.text()));
    });
  }
}

void finish(const std::string& input, const Line& line, int rate, Oven& oven) {
  Samples speech = Samples::load(input, rate, 1, line.effects);
  speech.trim();
  speech.normalise(kVoiceLoudness);
  oven.store(line.output, speech.ogg(kQuality));
}

/// The text as the one-byte Latin-1 that older Festival voices read, or nothing if it holds a letter beyond it.
std::optional<std::string> latin1(const std::string& utf8) {
  std::string bytes;
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
      bytes += utf8[at++];
    } else if ((lead & 0xE0) == 0xC0 && lead <= 0xC3 && at + 1 < utf8.size()) {
      // "é" is C3 A9 in UTF-8: 3 shifted by 6 gives C0, and with the low six bits of A9, 29, that
      // makes E9. C3 is the highest lead let through because C4 already begins at U+0100.
      bytes += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F));
      at += 2;
    } else {
      // Longer sequences, a stray continuation byte and a pair cut off at the end all come here.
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
    // These signs lie outside Latin-1, so they must be replaced before `latin1` sees the text.
    std::string text = replaced(replaced(lines[index].spoken, "’", "'"), "…", "...");
    // A dash is a pause to a reader; the Russian voice stops at it.
    text = replaced(replaced(text, " — ", ", "), " – ", ", ");
    // Backslashes go first: in the other order, those that escape the quotes would be blanked too,
    // and a quote in the text would end the Scheme string early.
    text = replaced(replaced(text, "\\", " "), "\"", "\\\"");
    if (oneByte) {
      const auto bytes = latin1(text);
      if (!bytes) lines[index].where.fail("this voice reads only Latin-1 letters");
      text = *bytes;
    }
    // An error in one line yields nil and the program goes on with the next. The failed line is
    // then known by its absent wave file.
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
  // Passed as a file, the text needs no escaping and cannot be taken for an option.
  replaceFile(scratch / "line.txt", line.spoken);
  runProgram({"espeak-ng", "-v", language["espeak"].text(), "-s", language["speed"].text("150"), "-a", "70", "-f",
              scratch / "line.txt", "-w", scratch / "line.wav"});
  finish(scratch / "line.wav", line, 22050, oven);
}

/// What a recording answers for: who speaks and what is read. tools/record computes the same.
std::string recordingKey(const Line& line) { return digest(line.speaker + "\t" + line.spoken); }

/// The recorder's ledger of one language: the key each recording was made for, by id.
std::map<std::string, std::string> readLedger(const fs::path& file) {
  std::map<std::string, std::string> keys;
  // Without a ledger no key can match, so all recordings of the language count as out of date.
  if (!fs::exists(file)) return keys;
  for (const auto& row : split(readFile(file), '\n')) {
    if (trimmed(row).empty() || row.starts_with('#')) continue;
    const auto cells = split(row, '\t');
    // A later row for the same id replaces an earlier one, and cells after the second are ignored.
    if (cells.size() >= 2) keys[cells[0]] = cells[1];
  }
  return keys;
}

/// A recording that was made for this very line, or nothing. A line changed since it was recorded keeps the
/// synthesised voice until it is recorded again, so no child hears words that are no longer written.
std::optional<fs::path> currentRecording(const std::string& code, const Line& line, const fs::path& folder,
                                         const std::map<std::string, std::string>& ledger, const std::string& id) {
  const fs::path recording = folder / kRecorded / code / (id + ".ogg");
  if (!fs::exists(recording)) return std::nullopt;
  // The key holds the speaker and the reading. Where a line has a reading of its own, a change to
  // the written text alone keeps the recording.
  if (const auto row = ledger.find(id); row != ledger.end() && row->second == recordingKey(line)) return recording;
  return std::nullopt;
}

void planLanguage(const std::string& code, const Script& script, const fs::path& folder, const Node& voices,
                  Oven& oven) {
  const Node& language = voices["languages"][code];
  language.allow({"festival", "espeak", "speed", "encoding"});
  const auto ledger = readLedger(folder / kRecorded / code / kLedger);
  std::vector<Line> batch;
  // The job takes a copy of the batch, so clearing it afterwards does not touch work already
  // handed over.
  const auto sendBatch = [&] {
    if (batch.empty()) return;
    oven.add(
        language.where, 3,
        [voice = language["festival"].text(), oneByte = language["encoding"] && language["encoding"].text() == "latin1",
         batch, &oven] { speakWithFestival(voice, oneByte, batch, oven); });
    batch.clear();
  };
  for (const auto& [id, written] : script) {
    // Works on a copy, since the script is const and is still needed for the comparison between
    // languages.
    oven.attempt(written.where, [&, &id = id, line = written]() mutable {
      line.output = fmt::format("sound/{}/{}.ogg", code, id);
      if (const auto recording = currentRecording(code, line, folder, ledger, id)) {
        // The bytes of the recording are part of the claim, so a new take under the same name
        // changes it.
        if (!oven.claim(line.output, kVersion + readFile(*recording), line.where)) return;
        return oven.add(line.where, 0, [=, &oven] { finish(recording->string(), line, 22050, oven); });
      }
      // Asked only once a line has no current recording, so a language that is recorded throughout
      // needs no synthesiser.
      if (!language["festival"] && !language["espeak"])
        line.where.fail(fmt::format("voices.yaml names nothing that speaks '{}'", code));
      const Node& speaker = voices["speakers"][line.speaker];
      if (!speaker) line.where.fail(fmt::format("voices.yaml has no speaker '{}'", line.speaker));
      line.effects = words("gain -4 " + speaker.text());
      if (!oven.claim(line.output, kVersion + language.dump() + speaker.value + line.spoken, line.where)) return;
      // eSpeak wins where a language names both.
      if (language["espeak"]) return oven.add(line.where, 0, [=, &oven] { speakWithEspeak(language, line, oven); });
      batch.push_back(line);
      if (batch.size() == kBatch) sendBatch();
    });
  }
  // Sends what is left below a full batch: 35 Festival lines make runs of 16, 16 and 3.
  sendBatch();
}

std::map<std::string, Script> readScripts(const fs::path& folder, Oven& oven) {
  std::map<std::string, Script> scripts;
  for (const auto& file : filesBelow(folder, ".tsv")) {
    // The first part of the path names the language: de.tsv and de/menu.tsv both add to "de". The
    // recordings' own folder is passed over.
    const auto language = file.lexically_relative(folder).begin()->stem().string();
    if (language != kRecorded) readScript(file, scripts[language], oven);
  }
  return scripts;
}

}  // namespace

void planVoices(const fs::path& folder, Oven& oven) {
  const auto scripts = readScripts(folder, oven);
  // Leaves before voices.yaml is read, so a folder without scripts need not have one.
  if (scripts.empty()) return;
  const Node voices = loadSource(folder / "voices.yaml").at(0);
  voices.allow({"languages", "speakers"});

  const Script main = scripts.contains(kMainLanguage) ? scripts.at(kMainLanguage) : Script{};
  for (const auto& [code, script] : scripts) {
    planLanguage(code, script, folder, voices, oven);
    // Checks one way: an id that the main script lacks is not reported. Without a main script
    // nothing counts as missing.
    for (const auto& [id, line] : main) {
      if (!script.contains(id))
        oven.mistakes.insert(fmt::format("{}: '{}' is missing from the script for '{}'", line.where.text(), id, code));
    }
  }
}

std::vector<std::string> staleRecordings(const fs::path& folder) {
  // Serves here to collect the mistakes made while reading; no job is added to it.
  Oven reader{Options{.out = {}}};
  const auto scripts = readScripts(folder, reader);
  std::vector<std::string> stale{reader.mistakes.begin(), reader.mistakes.end()};
  for (const auto& [code, script] : scripts) {
    const auto ledger = readLedger(folder / kRecorded / code / kLedger);
    for (const auto& [id, line] : script) {
      // A line that was never recorded is not stale, but a recording without a ledger row is.
      if (!fs::exists(folder / kRecorded / code / (id + ".ogg")) || currentRecording(code, line, folder, ledger, id))
        continue;
      stale.push_back(
          fmt::format("{}: '{}' has changed since it was recorded; record it again with "
                      "`tools/record/record {} --line {}`",
                      line.where.text(), id, code, id));
    }
  }
  return stale;
}

}  // namespace bake

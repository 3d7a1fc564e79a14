/*
 * Turns records into checksummed JSON and ini sections into plain text, and reads both back, with
 * the disk reached through files(). A saved record carries a CRC of its own JSON; loading takes
 * that entry out, writes the rest as JSON again and compares, so toJson must give the same text
 * for the same values. A record that fails is moved aside before a later save can replace it,
 * while an ini file keeps what could be read.
 */
#include "engine/store/record.hpp"

#include <fmt/core.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "engine/store/files.hpp"

namespace brevik {
namespace {

using Json = nlohmann::json;

// Reserved for toSaved, which overwrites an entry that a record already has under this key.
constexpr std::string_view kChecksumKey = "$crc32";
constexpr double kLargestInteger = 1e9;

// The map keeps its keys sorted, so the order in which values were set does not change the sum. A
// 32-bit CRC fits a double exactly.
double checksum(const Record& record) {
  const std::string json = record.toJson();
  return double(crc32(0, reinterpret_cast<const Bytef*>(json.data()), json.size()));
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\"";
  // Quotes and the \r of a Windows line end count as blank. The check for npos matters, since
  // substr would throw on it.
  const size_t from = text.find_first_not_of(kBlank);
  return from == std::string_view::npos ? std::string_view{}
                                        : text.substr(from, text.find_last_not_of(kBlank) + 1 - from);
}

}  // namespace

double Record::number(std::string_view key, double fallback) const {
  const auto found = values.find(key);
  const double* value = found == values.end() ? nullptr : std::get_if<double>(&found->second);
  return value ? *value : fallback;
}

int Record::integer(std::string_view key, int fallback) const {
  // Limited before rounding, because lround and int have no defined result for a number too large:
  // 5e12 gives 1000000000, and -2.5 gives -3.
  return int(std::lround(std::clamp(number(key, fallback), -kLargestInteger, kLargestInteger)));
}

std::string Record::text(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

Record& Record::set(std::string_view key, double value) {
  // JSON has no infinity or NaN, so those are stored as 0. Adding 0.0 turns -0.0 into plain 0.
  values[std::string(key)] = std::isfinite(value) ? value + 0.0 : 0.0;
  return *this;
}

Record& Record::set(std::string_view key, std::string_view value) {
  values[std::string(key)] = std::string(value);
  return *this;
}

void Record::erase(std::string_view key) { values.erase(std::string(key)); }

std::string Record::toJson() const {
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    if (const double* n = std::get_if<double>(&value)) {
      // Whole numbers are written without a fraction, 3 and not 3.0. Below 1e15 they are exact in
      // a double and fit int64_t.
      const bool whole = std::abs(*n) < 1e15 && *n == std::floor(*n);
      object[key] = whole ? Json(int64_t(*n)) : Json(*n);
    } else {
      object[key] = std::get<std::string>(value);
    }
  }
  // Without the replace handler, dump would throw on a text that is not UTF-8.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Record> Record::fromJson(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value, which is no object either.
  const Json object = Json::parse(json, nullptr, false);
  if (!object.is_object()) return {};
  Record record;
  for (const auto& [key, value] : object.items()) {
    if (value.is_number()) record.set(key, value.get<double>());
    if (value.is_boolean()) record.set(key, value.get<bool>() ? 1 : 0);
    if (value.is_string()) record.set(key, value.get<std::string>());
  }
  return record;
}

std::optional<Record> Record::fromSaved(std::string_view bytes) {
  auto record = fromJson(bytes);
  if (!record) return {};
  // No CRC is negative, so a file without a checksum fails the comparison.
  const double stored = record->number(kChecksumKey, -1);
  // Taken out before summing, since the stored sum covers the other entries only.
  record->erase(kChecksumKey);
  if (stored != checksum(*record)) return {};
  return record;
}

std::optional<Record> Record::load(std::string_view file) {
  const FileRead read = files().readSaved(file);
  if (read.status == FileRead::Status::Missing) return {};
  if (read.status == FileRead::Status::Read) {
    if (auto record = fromSaved(read.bytes)) return record;
  }
  files().setAside(file);
  return {};
}

// The key goes into a copy, so the record itself stays free of it and can be compared or saved
// again.
std::string Record::toSaved() const { return Record(*this).set(kChecksumKey, checksum(*this)).toJson(); }

bool Record::save(std::string_view file) const { return files().write(file, toSaved()); }

IniFile::IniFile(std::string_view file) : name(file) {
  const FileRead read = files().readSaved(file);
  if (read.status == FileRead::Status::Unreadable) {
    files().setAside(file);
  } else if (read.status == FileRead::Status::Read && !parse(read.bytes)) {
    // What could be read stays, and is saved back; the whole of what was there is kept beside it.
    files().keepCopy(file, read.bytes);
  }
}

// "[a]\nb=1\nc=2" stores b, drops c and returns false. A section that appears twice is merged, and
// the later value of a key wins.
bool IniFile::parse(std::string_view text) {
  bool whole = text.empty() || text.ends_with('\n');
  // A last line without its end was cut off: its value may be too.
  if (!whole) text = text.substr(0, text.rfind('\n') + 1);
  Record* section = nullptr;
  while (!text.empty()) {
    const size_t end = text.find('\n');  // there is one: the text ends with a line end
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end + 1);
    if (line.starts_with('[') && line.ends_with(']')) {
      section = &sections[std::string(line.substr(1, line.size() - 2))];
    } else if (const size_t equals = line.find('='); section && equals != std::string_view::npos) {
      // Split at the first equals sign: "a=b=c" stores "b=c" under "a".
      section->set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    } else if (!line.empty()) {
      // Blank lines pass, but a key before the first section, or a remark without an equals sign,
      // marks the text as damaged.
      whole = false;
    }
  }
  return whole;
}

std::string IniFile::get(std::string_view section, std::string_view key, std::string_view fallback) const {
  const auto found = sections.find(section);
  return found == sections.end() ? std::string(fallback) : found->second.text(key, fallback);
}

IniFile& IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  // Cut at the first line break, as the rest would be read back as a line of its own.
  sections[std::string(section)].set(key, value.substr(0, value.find('\n')));
  return *this;
}

std::string IniFile::text() const {
  std::string text;
  for (const auto& [title, section] : sections) {
    text += fmt::format("[{}]\n", title);
    for (const auto& [key, value] : section.entries()) text += fmt::format("{}={}\n", key, section.text(key));
  }
  return text;
}

bool IniFile::save() const { return files().write(name, text()); }

}  // namespace brevik

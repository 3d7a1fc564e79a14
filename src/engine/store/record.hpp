// Key-value records, and the two kinds of small file that settings and progress are saved in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brevik {

/// Numbers and texts by key. A key that is missing or of the other type reads as the default given.
class Record {
 public:
  using Value = std::variant<double, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  bool has(std::string_view key) const { return values.contains(key); }
  double number(std::string_view key, double fallback = 0) const;
  /// Rounded, and limited to what an int holds with room to count on.
  int integer(std::string_view key, int fallback = 0) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  const Entries& entries() const { return values; }

  Record& set(std::string_view key, double value);
  Record& set(std::string_view key, std::string_view value);
  void erase(std::string_view key);

  /// Bytes that are not UTF-8 become U+FFFD.
  std::string toJson() const;
  /// The numbers, texts and flags (as 0 or 1) of a JSON object; other members are passed over.
  static std::optional<Record> fromJson(std::string_view json);

  /// The bytes of a checksummed map file.
  std::string toSaved() const;
  /// The record that a checksummed map file holds; none when its bytes fail the check.
  static std::optional<Record> fromSaved(std::string_view bytes);
  /// Reads a checksummed map file. One that fails its check, or cannot be read at all, is set aside and counts as
  /// missing.
  static std::optional<Record> load(std::string_view file);
  bool save(std::string_view file) const;

  bool operator==(const Record&) const = default;

 private:
  Entries values;
};

/// Sections of `key=value` lines. A file with a line that is neither, or with its end cut off, is damaged: a copy
/// of it is kept beside it, and every value that could be read is.
class IniFile {
 public:
  explicit IniFile(std::string_view file);
  IniFile() = default;

  /// Adds the values of the text; false when some of it was damaged.
  bool parse(std::string_view text);

  std::string get(std::string_view section, std::string_view key, std::string_view fallback) const;
  IniFile& set(std::string_view section, std::string_view key, std::string_view value);
  /// What save writes.
  std::string text() const;
  bool save() const;

 private:
  std::string name;
  std::map<std::string, Record, std::less<>> sections;
};

}  // namespace brevik

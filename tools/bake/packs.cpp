/*
 * Sorts the baked files into those shipped with the game and those offered as separate tar packs.
 * `packOf` settles both: a file without a pack is bundled unless it is under `served/`, and one
 * with a pack goes into that tar. The bundle is made of hard links where possible. Packs whose
 * members have not changed are taken over from the last run by way of `pack-state.json`.
 */
#include "packs.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <nlohmann/json.hpp>
#include <set>

namespace bake {
namespace {

using Json = nlohmann::json;

/// The pack that a file belongs to; empty for none.
std::string packOf(const std::string& file) {
  if (file.starts_with("sd/numbers_game/")) return "sd/numbers_game";
  // The search starts after `sound/`, so `sound/de/a.ogg` belongs to `sound/de`. Files under
  // `sound/en/` have no pack and are bundled.
  if (file.starts_with("sound/") && !file.starts_with("sound/en/")) return file.substr(0, file.find('/', 6));
  return {};
}

/// The menu shows the numbers fox before its pack has come. What only the local server hands out never ships.
bool isBundled(const std::string& file) {
  if (file.starts_with("served/")) return false;
  return packOf(file).empty() || file.starts_with("sd/numbers_game/learn/fox_number/fox.");
}

void linkBundle(const fs::path& out, const std::map<std::string, std::string>& files) {
  const fs::path bundle = out / "bundle";
  fs::create_directories(bundle);
  // Clears out what is no longer bundled, including a `.partial` file left by a run that was cut
  // short.
  for (const auto& file : filesBelow(bundle)) {
    const std::string name = file.lexically_relative(bundle).string();
    if (!files.contains(name) || !isBundled(name)) fs::remove(file);
  }
  for (const auto& [name, key] : files) {
    const fs::path from = out / "baked" / name, to = bundle / name, partial = to.string() + ".partial";
    std::error_code error;
    // True for two names of one file, so a link that is up to date is left alone. If `to` does not
    // exist, the error is swallowed and the answer is false.
    if (!isBundled(name) || fs::equivalent(from, to, error)) continue;
    fs::create_directories(to.parent_path());
    // A link cannot be made over an existing name, so it gets a temporary one and the rename then
    // replaces the old file. Where linking fails, as between file systems, the file is copied.
    fs::create_hard_link(from, partial, error);
    if (error) fs::copy_file(from, partial);
    fs::rename(partial, to);
  }
}

Json writePack(const fs::path& out, const std::string& name, const std::vector<std::string>& members) {
  std::string tar;
  const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
  const auto check = [&](la_ssize_t result) {
    // libarchive reports warnings as negative numbers too, so they also stop the pack.
    if (result < 0) throw std::runtime_error("cannot pack " + name + ": " + archive_error_string(writer.get()));
  };
  const auto append = [](archive*, void* to, const void* bytes, size_t size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    return la_ssize_t(size);
  };
  check(archive_write_set_format_ustar(writer.get()));
  check(archive_write_open(writer.get(), &tar, nullptr, append, nullptr));
  size_t unpacked = 0;
  for (const auto& member : members) {
    const std::string bytes = readFile(out / "baked" / member);
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
    // Names are relative to the pack: `sound/de/a.ogg` becomes `a.ogg`. No time or owner is set,
    // so the same members give the same tar and checksum.
    archive_entry_set_pathname(entry.get(), member.substr(name.size() + 1).c_str());
    archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
    archive_entry_set_size(entry.get(), std::ssize(bytes));
    check(archive_write_header(writer.get(), entry.get()));
    check(archive_write_data(writer.get(), bytes.data(), bytes.size()));
    unpacked += bytes.size();
  }
  // Closing writes the end of the archive, so it must come before the tar is stored, measured and
  // hashed.
  check(archive_write_close(writer.get()));
  const std::string file = replaced(name, "/", "-") + ".tar";
  replaceFile(out / "packs" / file, tar);
  return {{"name", name}, {"file", file}, {"size", tar.size()}, {"unpacked", unpacked}, {"sha256", sha256(tar)}};
}

}  // namespace

void writeBundleAndPacks(const fs::path& out, const std::map<std::string, std::string>& files) {
  linkBundle(out, files);

  std::map<std::string, std::vector<std::string>> packs;
  for (const auto& [name, key] : files) {
    if (!packOf(name).empty()) packs[packOf(name)].push_back(name);
  }
  const fs::path recordFile = out / "pack-state.json";
  // A missing or broken record parses to a discarded value that contains no key, and each pack is
  // then written anew.
  const Json before = Json::parse(fs::exists(recordFile) ? readFile(recordFile) : "", nullptr, false);
  // Removed before any pack is replaced, so a run cut short leaves no record that no longer fits.
  fs::remove(recordFile);
  Json records = Json::object(), index{{"packs", Json::array()}};
  std::set<std::string> wanted{"index.json"};
  for (const auto& [name, members] : packs) {
    std::string recipe;
    // Names and keys both count, so adding, renaming or changing a member gives the pack another
    // key. The order is steady because `files` is sorted.
    for (const auto& member : members) recipe += member + files.at(member);
    const std::string key = digest(recipe);
    const bool fresh = before.contains(key) && fs::exists(out / "packs" / before[key].value("file", "?"));
    records[key] = fresh ? before[key] : writePack(out, name, members);
    index["packs"].push_back(records[key]);
    wanted.insert(records[key]["file"].get<std::string>());
  }
  replaceFile(out / "packs" / "index.json", index.dump(1) + "\n");
  replaceFile(recordFile, records.dump());
  // Old packs go last, once the new index has stopped naming them.
  for (const auto& file : filesBelow(out / "packs")) {
    if (!wanted.contains(file.filename().string())) fs::remove(file);
  }
}

}  // namespace bake

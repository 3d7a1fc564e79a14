/*
 * Keeps packs installed below the save folder and up to date with an index. A download reads the
 * index again, fetches the archive into a scratch folder, checks its size and digest, unpacks it
 * there and then renames the result into place. The digest file written into each pack is what
 * later marks it as installed and tells whether it is current. Jobs on the worker do the slow
 * steps, while the game's calls read the index under a mutex and collect progress as notices.
 */
#include "platform/packs.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>
#include <openssl/evp.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/store/files.hpp"
#include "platform/http.hpp"

namespace brevik {
namespace {

namespace fs = std::filesystem;

// Bounds both sizes of an entry. It also keeps the progress sum, bytes times 100, far below what
// 64 bits hold.
constexpr uint64_t kLargestPack = uint64_t(1) << 30;
constexpr int kProgressSteps = 100;
/// Lies in each installed pack, and says which archive it came from.
constexpr const char* kDigestFile = ".sha256";

/// Names the pack whose old copy lies in "old" while the new one takes its place.
constexpr const char* kSwappingFile = "swapping";

// Percent-encodes a path for use in an address: "a b" becomes "a%20b". Slashes stay, so the
// folders remain folders, and each byte of a character beyond ASCII is encoded on its own.
std::string escaped(std::string_view path) {
  std::string out;
  for (const unsigned char c : path) {
    const bool plain = std::isalnum(c) || std::string_view("/.-_").find(char(c)) != std::string_view::npos;
    out += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
  }
  return out;
}

std::optional<PackIndex> parseIndex(const std::optional<std::string>& text) {
  return parsePackIndex(text.value_or(""));
}

}  // namespace

std::optional<PackIndex> parsePackIndex(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // Text that does not parse gives a discarded value, which is no object either. The key is tested
  // first because reading a missing one from a const object is undefined.
  if (!json.is_object() || !json.contains("packs") || !json["packs"].is_array()) return {};
  PackIndex index;
  for (const auto& pack : json["packs"]) {
    try {
      const std::string name = pack.at("name");
      // The sizes are checked while they are still the file's numbers, before they become integers.
      const auto& size = pack.at("size");
      const auto& unpacked = pack.at("unpacked");
      // Negative and fractional numbers are not unsigned, so their entries are skipped here.
      if (!size.is_number_unsigned() || !unpacked.is_number_unsigned()) continue;
      const PackEntry entry{pack.at("file"), pack.at("sha256"), size.get<uint64_t>(), unpacked.get<uint64_t>()};
      if (isSafePath(name) && isSafePath(entry.file) && std::max(entry.size, entry.unpacked) <= kLargestPack) {
        // When a name occurs twice, the last sound entry wins.
        index[name] = entry;
      }
    } catch (const nlohmann::json::exception&) {
      continue;
    }
  }
  return index;
}

namespace {

// Takes the bytes piece by piece, so an archive need not be in memory at once. hex() finishes the
// digest: call it once, after the last add(). It gives lower-case digits, and the index must do
// the same to match.
class Sha256 {
 public:
  Sha256() { EVP_DigestInit(context.get(), EVP_sha256()); }
  void add(std::string_view bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }
  std::string hex() {
    std::array<unsigned char, 32> digest{};
    EVP_DigestFinal(context.get(), digest.data(), nullptr);
    std::string text;
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

bool unpackPack(const fs::path& file, const fs::path& folder, uint64_t room, std::stop_token stop) {
  const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), &archive_read_free);
  // Only tar is enabled, and no decompression filter, so a compressed archive is not accepted.
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_filename(reader.get(), file.c_str(), 1 << 16) != ARCHIVE_OK) return false;
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  // Files unpacked before a failure stay where they are, so the caller must throw the folder away
  // when this returns false.
  while (!stop.stop_requested() && (status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    const char* name = archive_entry_pathname(entry);
    // A negative size turns into a huge number here, which the test against `room` then refuses.
    const auto size = uint64_t(archive_entry_size(entry));
    const bool plain = archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
    // Tested before the buffer is made, so the size a header claims cannot ask for more memory
    // than `room`. With room for 100 bytes, a file of 60 leaves 40, and a next one of 50 spoils
    // the pack.
    if (!plain || !name || !isSafePath(name) || size > room) return false;
    room -= size;
    std::string bytes(size, '\0');
    if (archive_read_data(reader.get(), bytes.data(), size) != la_ssize_t(size)) return false;
    if (!writeWholeFile(folder / name, bytes)) return false;
  }
  // Only the proper end of the archive counts. A stop leaves the status at ARCHIVE_OK, so it gives
  // false too.
  return status == ARCHIVE_EOF;
}

namespace {

class PackService : public Packs {
 public:
  PackService(std::string from, std::string certificates, const fs::path& saveFolder)
      : address(std::move(from)),
        caFile(std::move(certificates)),
        installed(saveFolder / "packs"),
        aside(saveFolder / "download") {
    if (!address.ends_with('/')) address += '/';
    // Must come before the scratch folder is emptied, as that folder may hold the only copy of a
    // pack.
    putBackInterrupted();
    std::error_code ignored;
    fs::remove_all(aside, ignored);
    // An index on this machine is read at once, so the first list() already has it. Otherwise the
    // copy saved by an earlier run serves until the worker has fetched a new one.
    if (address.starts_with("file:")) {
      fetchIndex({});
    } else {
      lastKnown = parseIndex(readWholeFile(installed / "index.json")).value_or(PackIndex());
      worker.run([this](std::stop_token stop) { fetchIndex(stop); });
    }
  }
  // A running download listens to `cancelling` and not to the worker's own token, so it has to be
  // stopped here.
  ~PackService() override { cancel(); }

  // Gives the names directly in a folder, sorted and without duplicates. The folder has to be
  // empty or end in a slash: of "a/b" and "a/c/d", "a/" gives only "b".
  std::vector<std::string> list(std::string_view folder) override {
    if (folder.starts_with("./")) folder.remove_prefix(2);
    std::set<std::string> names;
    const std::lock_guard lock(mutex);
    for (const auto& [name, entry] : index ? *index : lastKnown) {
      if (name.starts_with(folder) && name.find('/', folder.size()) == std::string::npos)
        names.insert(name.substr(folder.size()));
    }
    std::error_code ignored;
    // Adds what is installed, including packs that the index does not name. A folder without a
    // digest file is not a pack.
    for (const auto& pack : fs::directory_iterator(installed / folder, ignored)) {
      if (fs::exists(pack.path() / kDigestFile, ignored)) names.insert(pack.path().filename());
    }
    return {names.begin(), names.end()};
  }

  std::string check(std::string_view pack) override {
    if (!isSafePath(pack)) return std::string(kError);
    const auto digest = readWholeFile(installed / pack / kDigestFile);
    const std::lock_guard lock(mutex);
    // Only an index read in this run can call a pack out of date: without one, what is installed must do.
    if (index && index->contains(pack))
      return std::string(digest == index->find(pack)->second.sha256 ? kReady : kNotReady);
    // For a pack the index does not name: installed is ready. If it is not installed, that is an
    // error once an index was read, and merely not ready before.
    return std::string(digest ? kReady : index ? kError : kNotReady);
  }

  std::string download(std::string_view pack) override {
    // check() comes first, so a refused pack does not leave `busy` set. The exchange lets one
    // download run at a time.
    if (check(pack) == kError || busy.exchange(true)) return std::string(kError);
    // A stop source that was stopped stays so; each download needs a new one.
    cancelling = {};
    worker.run([this, name = std::string(pack), stop = cancelling.get_token()](std::stop_token) {
      std::error_code ignored;
      fs::remove_all(aside, ignored);
      const bool done = install(name, stop);
      fs::remove_all(aside, ignored);
      // Cleared before the notice goes out, so whoever receives it can start the next download. A
      // cancelled download reports "error" as well.
      busy = false;
      tell(Record().set("status", done ? "complete" : "error"));
    });
    return std::string(kStarted);
  }

  void cancel() override { cancelling.request_stop(); }
  std::vector<Notice> poll() override { return worker.takeNotices(); }

 private:
  void tell(Record data) { worker.post({Notice::Kind::Social, data.set("id", "remote_assets")}); }

  void fetchIndex(std::stop_token stop) {
    const auto text = fetch({.url = address + "index.json", .caFile = caFile, .mayBeFile = true}, stop);
    auto parsed = parseIndex(text);
    if (!parsed) return;
    if (!address.starts_with("file:")) writeWholeFile(installed / "index.json", *text);
    // Locked only for the assignment, so list() and check() never wait for the network. After a
    // failed fetch the earlier index stays.
    const std::lock_guard lock(mutex);
    index = std::move(parsed);
  }

  bool fetchArchive(const PackEntry& entry, const fs::path& file, std::stop_token stop) {
    std::ofstream out(file, std::ios::binary);
    Sha256 digest;
    uint64_t got = 0;
    const auto save = [&](std::string_view piece) {
      const uint64_t before = std::exchange(got, got + piece.size());
      digest.add(piece);
      // Tells only when the whole percentage changes. Of 1000 bytes, going from 95 to 105 moves it
      // from 9 to 10 and posts a notice; going on to 108 does not. The test for zero guards the
      // division.
      if (!piece.empty() && entry.size > 0 &&
          got * kProgressSteps / entry.size != before * kProgressSteps / entry.size) {
        tell(Record()
                 .set("status", "download")
                 .set("total_size", double(entry.size))
                 .set("downloaded_size", double(got)));
      }
      return out.write(piece.data(), std::streamsize(piece.size())) && !stop.stop_requested();
    };
    const Transfer request{address + escaped(entry.file), caFile, entry.size, std::chrono::minutes(30), true};
    // The flush brings out write errors that were still hidden in the buffer, before the file
    // counts as complete.
    return transfer(request, stop, save) == Outcome::Done && out.flush() && got == entry.size &&
           digest.hex() == entry.sha256;
  }

  /// The pack appears by one rename, so a download that is killed at any point is never taken for ready.
  bool install(const std::string& name, std::stop_token stop) {
    fetchIndex(stop);
    if (!index || !index->contains(name)) return false;
    const PackEntry entry = index->at(name);
    std::error_code error;
    // create_directories() gives true only when it made something, so "new" must not exist yet;
    // download() clears it away. The digest is written last, once all the files are there.
    if (!fs::create_directories(aside / "new", error) || !fetchArchive(entry, aside / "archive", stop) ||
        !unpackPack(aside / "archive", aside / "new", entry.unpacked, stop) ||
        !writeWholeFile(aside / "new" / kDigestFile, entry.sha256)) {
      return false;
    }
    const fs::path place = installed / name;
    fs::create_directories(place.parent_path(), error);
    // Between the two renames the pack is only in "old": the note tells the next start where it goes back to.
    if (!writeWholeFile(aside / kSwappingFile, name)) return false;
    // On a first install there is nothing to move and this fails. The next rename overwrites
    // `error`, so only its result counts.
    fs::rename(place, aside / "old", error);
    fs::rename(aside / "new", place, error);
    if (error) putBackInterrupted();
    return !error;
  }

  /// An update stopped between its two renames leaves the old pack in "old", and nothing in its place.
  void putBackInterrupted() {
    const auto name = readWholeFile(aside / kSwappingFile);
    std::error_code error;
    if (!name || !isSafePath(*name) || !fs::is_directory(aside / "old", error)) return;
    const fs::path place = installed / *name;
    // If something lies in place, the update was finished and the old copy is not needed. When
    // exists() itself fails it also gives false, so `error` is tested too.
    if (!fs::exists(place, error) && !error) fs::rename(aside / "old", place, error);
  }

  std::string address;
  const std::string caFile;
  const fs::path installed;
  const fs::path aside;
  std::mutex mutex;
  std::optional<PackIndex> index;  ///< as read in this run; only the worker writes it once that has started
  PackIndex lastKnown;             ///< from an earlier run
  std::atomic<bool> busy = false;
  std::stop_source cancelling;
  // Declared last, so it is destroyed before the members that its jobs use.
  Worker worker;
};

}  // namespace

std::unique_ptr<Packs> connectPacks(std::string address, std::string caFile, std::string saveFolder) {
  return std::make_unique<PackService>(std::move(address), std::move(caFile), saveFolder);
}

std::string fileAddress(std::string_view path) { return "file://" + escaped(path); }

}  // namespace brevik

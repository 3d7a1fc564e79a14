/*
 * Reads game files from a list of folders and writes to the save folder alone. A write goes to a
 * ".part" file beside its target, reaches the disk, and then takes the target's name in one
 * rename. Files that could not be read are renamed to a ".damaged" name, or, failing that, guarded
 * against being written over. Names are checked by isSafePath before they become paths, and errno
 * carries the reason of a failed write up to the log.
 */
#include "engine/store/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/events.hpp"

namespace brevik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = ".part";
constexpr std::string_view kDamaged = ".damaged";

// Owns one open file and closes it when it goes out of scope. It cannot be copied, since two
// owners would close the same number twice. `fd` is negative when the open failed, so it is
// checked before use.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }

  const int fd;
};

/// The file is always made anew: whatever lay at `path`, a link planted there too, is removed first, and is never
/// written through.
bool writeAndSync(const std::string& path, std::string_view bytes) {
  // Nothing to remove is the usual case and no failure.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  // O_EXCL makes the open fail if something has appeared at `path` since the removal.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (file.fd < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.fd, bytes.data(), bytes.size());
    // A write may take fewer bytes than asked or be interrupted by a signal; both go round again
    // with what is left.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  // The bytes must be on the disk before the caller renames the file, or a power cut could leave
  // the final name on incomplete contents.
  return ::fsync(file.fd) == 0;
}

}  // namespace

bool isSafePath(std::string_view name) {
  // The length is given because the set begins with a zero byte, which would otherwise end it at
  // once.
  if (name.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos) return false;
  // `<=` lets an empty last step be seen: "a/" gives "a" and then "", and is refused, as are ""
  // and "/a".
  for (size_t from = 0; from <= name.size();) {
    const size_t to = std::min(name.find('/', from), name.size());
    const std::string_view step = name.substr(from, to - from);
    if (step.empty() || step == "." || step == "..") return false;
    from = to + 1;
  }
  return true;
}

FileRead readFile(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the check for a regular
  // file then turns the pipe away.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file.fd < 0)
    return {errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable};
  struct stat status {};
  // Asks the open descriptor, not the path, so the answer is about the very file that is read.
  if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return {FileRead::Status::Unreadable};
  FileRead read{FileRead::Status::Read, std::string(status.st_size, '\0')};
  for (size_t done = 0; done < read.bytes.size();) {
    const ssize_t got = ::read(file.fd, read.bytes.data() + done, read.bytes.size() - done);
    // An end before the expected size means the file shrank meanwhile; that counts as unreadable
    // rather than giving part of it.
    if (got == 0 || (got < 0 && errno != EINTR)) return {FileRead::Status::Unreadable};
    if (got > 0) done += got;
  }
  return read;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  FileRead read = readFile(path);
  return read.status == FileRead::Status::Read ? std::optional(std::move(read.bytes)) : std::nullopt;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  // A failure here needs no handling: without the folder, the open in writeAndSync fails and gives
  // the reason.
  fs::create_directories(folder, ignored);
  // It lies in the target's own folder, so the rename stays on one file system and replaces the
  // old file in a single step.
  const std::string aside = path + std::string(kUnfinished);
  if (!writeAndSync(aside, bytes) || ::rename(aside.c_str(), path.c_str()) != 0) {
    // The cleanup may change errno, which Files::write still needs for its message.
    const int reason = errno;
    ::unlink(aside.c_str());
    errno = reason;
    return false;
  }
  // The rename is only safe from a power cut once the folder is on the disk too.
  if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.fd >= 0) ::fsync(parent.fd);
  return true;
}

Files::Files(std::string saveFolder, std::vector<std::string> readOnlyFolders) : folders(std::move(readOnlyFolders)) {
  // The save folder goes first because lookups take the first match: a saved file hides one of the
  // same name in the other folders.
  folders.insert(folders.begin(), std::move(saveFolder));
}

std::string Files::saved(std::string_view name) const { return fmt::format("{}/{}", saveFolder(), name); }

std::optional<std::string> Files::locate(std::string_view name) const {
  if (!isSafePath(name)) return {};
  for (const std::string& folder : folders) {
    std::string path = fmt::format("{}/{}", folder, name);
    // A folder with the wanted name is passed over, and the search goes on.
    if (struct stat status{}; ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return path;
  }
  return {};
}

bool Files::exists(std::string_view name) const { return locate(name).has_value(); }

size_t Files::size(std::string_view name) const {
  struct stat status {};
  const auto path = locate(name);
  // A missing file gives 0, just as an empty one does.
  return path && ::stat(path->c_str(), &status) == 0 ? size_t(status.st_size) : 0;
}

std::optional<std::string> Files::read(std::string_view name) const {
  const auto path = locate(name);
  return path ? readWholeFile(*path) : std::nullopt;
}

FileRead Files::readSaved(std::string_view name) const {
  if (!isSafePath(name)) return {FileRead::Status::Missing};
  // A file that is there but cannot be opened is found by the open, not by a look first.
  for (const std::string& folder : folders) {
    FileRead read = readFile(fmt::format("{}/{}", folder, name));
    // An unreadable file ends the search too, so the caller learns of it instead of getting
    // another folder's copy.
    if (read.status != FileRead::Status::Missing) return read;
  }
  return {FileRead::Status::Missing};
}

// Clears what interrupted writes left behind, in subfolders too. It must not run during a write,
// whose ".part" file it would take away before the rename.
void Files::removeUnfinished() {
  std::error_code error;
  const auto options = fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator entry(saveFolder(), options, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_directory(ignored) && entry->path().filename().string().ends_with(kUnfinished)) {
      ::unlink(entry->path().c_str());
    }
  }
}

// Looks in the save folder alone and not in its subfolders. A missing folder gives an empty list,
// and sorting makes the order independent of the file system.
std::vector<std::string> Files::list(std::string_view folder) const {
  std::vector<std::string> names;
  if (!isSafePath(folder)) return names;
  std::error_code error;
  for (fs::directory_iterator entry(saved(folder), error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename();
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && !name.ends_with(kUnfinished) && !name.ends_with(kDamaged)) {
      names.push_back(std::move(name));
    }
  }
  std::ranges::sort(names);
  return names;
}

bool Files::write(std::string_view name, std::string_view bytes) {
  // A refused name makes no system call that would set errno, so the reason is set beforehand.
  errno = EINVAL;
  if (kept.contains(name)) {
    errno = EACCES;
  } else if (isSafePath(name) && writeWholeFile(saved(name), bytes)) {
    return true;
  }
  emit(Event::Kind::Log, fmt::format("Cannot save {}: {}", name, std::strerror(errno)));
  return false;
}

void Files::remove(std::string_view name) {
  // Copies in the other folders stay, so `exists` may still be true afterwards.
  if (isSafePath(name)) ::unlink(saved(name).c_str());
}

std::string Files::freeDamagedName(std::string_view name) const {
  std::string free = fmt::format("{}{}", name, kDamaged);
  // For "a.sav" it tries "a.sav.damaged", then "a.sav.2.damaged" and so on. The ending stays last,
  // so `list` leaves them all out.
  for (int copy = 2; exists(free); ++copy) free = fmt::format("{}.{}{}", name, copy, kDamaged);
  return free;
}

void Files::setAside(std::string_view name) {
  if (!isSafePath(name)) return;
  const std::string free = freeDamagedName(name);
  // Moving the file frees its name for the next write. If the save folder has no such file,
  // nothing happens and nothing is logged.
  if (::rename(saved(name).c_str(), saved(free).c_str()) == 0) {
    emit(Event::Kind::Log, fmt::format("Cannot read {}: kept as {}", name, free));
  } else if (errno != ENOENT) {
    // Left where it is, and left alone: nothing this run saves goes over it.
    kept.emplace(name);
    emit(Event::Kind::Log, fmt::format("Cannot read {}: left as it is, and not saved over", name));
  }
}

// For a file read in part: `bytes` go under a damaged name, while the file itself stays and,
// unlike after a failed setAside, may be saved over.
void Files::keepCopy(std::string_view name, std::string_view bytes) {
  if (!isSafePath(name)) return;
  const std::string free = freeDamagedName(name);
  if (writeWholeFile(saved(free), bytes))
    emit(Event::Kind::Log, fmt::format("Cannot read all of {}: a copy is kept as {}", name, free));
}

}  // namespace brevik

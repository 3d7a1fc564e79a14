// The game's view of the disk: reads look through a list of folders, writes go to the first.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

/// Whether `name` stays inside the folder it is looked up in: relative, and without "." or ".." steps.
bool isSafePath(std::string_view name);

/// What reading a whole file found. A file that is there but cannot be read is not a missing one: it may hold a
/// child's progress that a later run can read again.
struct FileRead {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::string bytes;  ///< when read
};

FileRead readFile(const std::string& path);
/// The bytes, when the file could be read whole.
std::optional<std::string> readWholeFile(const std::string& path);
/// Writes aside, syncs and renames, so that the file is always the old one or the new one. Makes its folder.
bool writeWholeFile(const std::string& path, std::string_view bytes);

/// Reading is safe from any thread; writing, and setting aside, is for the game's own. A name that is not a safe path
/// is a file that does not exist.
class Files {
 public:
  Files(std::string saveFolder, std::vector<std::string> readOnlyFolders);

  const std::string& saveFolder() const { return folders.front(); }
  bool exists(std::string_view name) const;
  /// In bytes; 0 for a file that is not there.
  size_t size(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  /// Like read, but tells a missing file from one that is there and cannot be read.
  FileRead readSaved(std::string_view name) const;
  /// The files directly in a folder of the save folder, sorted.
  std::vector<std::string> list(std::string_view folder) const;

  /// A failure is logged, and leaves the old file whole.
  bool write(std::string_view name, std::string_view bytes);
  void remove(std::string_view name);
  /// Renames a saved file to NAME.damaged (or NAME.2.damaged, ...), out of the way of the next write. One that
  /// cannot be moved is left where it is, and this run writes nothing over it.
  void setAside(std::string_view name);
  /// Saves `bytes`, what a damaged file held, as NAME.damaged (or NAME.2.damaged, ...), and leaves NAME to be
  /// written anew.
  void keepCopy(std::string_view name, std::string_view bytes);
  /// Removes the temporary files of writes that a kill or a power cut stopped half way.
  void removeUnfinished();

 private:
  std::optional<std::string> locate(std::string_view name) const;
  std::string saved(std::string_view name) const;
  std::string freeDamagedName(std::string_view name) const;

  std::vector<std::string> folders;
  std::set<std::string, std::less<>> kept;  ///< names that could be neither read nor set aside
};

Files& files();

}  // namespace brevik

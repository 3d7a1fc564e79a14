// The game's view of the disk: reads look through a list of folders, writes go to the first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

/// Whether `name` stays inside the folder it is looked up in: relative, and without "." or ".." steps.
bool isSafePath(std::string_view name);

std::optional<std::string> readWholeFile(const std::string& path);
/// Writes aside, syncs and renames, so that the file is always the old one or the new one. Makes its folder.
bool writeWholeFile(const std::string& path, std::string_view bytes);

/// Reading is safe from any thread. A name that is not a safe path is a file that does not exist.
class Files {
 public:
  Files(std::string saveFolder, std::vector<std::string> readOnlyFolders);

  const std::string& saveFolder() const { return folders.front(); }
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  /// The files directly in a folder of the save folder, sorted.
  std::vector<std::string> list(std::string_view folder) const;

  /// A failure is logged, and leaves the old file whole.
  bool write(std::string_view name, std::string_view bytes);
  void remove(std::string_view name);
  /// Renames a saved file to NAME.damaged (or NAME.2.damaged, ...), out of the way of the next write.
  void setAside(std::string_view name);

 private:
  std::optional<std::string> locate(std::string_view name) const;
  std::string saved(std::string_view name) const;

  std::vector<std::string> folders;
};

Files& files();

}  // namespace brevik

// Files, digests, other programs and threads: the baker's small tools.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
/// Writes beside the file and renames, so that a reader never meets half of it.
void replaceFile(const fs::path& file, std::string_view bytes);
/// Every file below `folder` with that extension (any, if empty), sorted; none if the folder is missing.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

std::string sha256(std::string_view bytes);
/// A short digest, for cache keys and generated names.
std::string digest(std::string_view bytes);

std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);
std::string trimmed(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// Runs a program without a shell and returns what it printed. Throws with that text when it fails.
std::string runProgram(const std::vector<std::string>& arguments);

/// Calls `work` with 0 to count - 1 on up to `threads` threads. `work` must not throw.
void inParallel(size_t count, unsigned threads, const std::function<void(size_t)>& work);

/// A temporary folder that goes with its owner.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch();
  std::string operator/(std::string_view name) const { return (folder / name).string(); }

 private:
  fs::path folder;
};

}  // namespace bake

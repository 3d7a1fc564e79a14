/*
 * Small helpers for files, text, digests, child programs, threads and temporary folders. They keep
 * no state between calls, apart from the folder that a `Scratch` owns. File and process helpers
 * throw on failure, except where a comment says that an empty result is given.
 */
#include "util.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace bake {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Writes beside the target and then renames, so a failed write leaves the old file in place and a
// reader does not meet half of the new one.
void replaceFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path partial = file.string() + ".partial";
  std::ofstream out(partial, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Tested after closing, because buffered bytes may fail to reach the disk only then.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  fs::rename(partial, file);
}

// A folder that does not exist gives an empty list. The extension includes its dot, and an empty
// one takes every file.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Folders are listed in no fixed order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string sha256(std::string_view bytes) {
  std::array<unsigned char, 32> sum{};
  EVP_Digest(bytes.data(), bytes.size(), sum.data(), nullptr, EVP_sha256(), nullptr);
  return fmt::format("{:02x}", fmt::join(sum, ""));
}

std::string digest(std::string_view bytes) { return sha256(bytes).substr(0, 16); }

// Keeps empty parts: `a==b` gives `a`, an empty part and `b`, and an empty text gives one empty
// part.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == text.npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> found;
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Goes on behind each replacement, so `to` may contain `from`. `from` must not be empty: it would
// be found at every place and the loop would not end.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::string runProgram(const std::vector<std::string>& arguments) {
  // Spawning wants writable, null-terminated strings. The pointers are taken once the copies are
  // complete, as growing the vector would invalidate them.
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (auto& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::array<int, 2> ends{};
  // Closed on exec, so programs started at the same time by other threads do not hold this pipe
  // open. The two ends duplicated for the child stay open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t child = 0;
  const int refused = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy must go before reading, or the read below would never see the end of the
  // output.
  close(ends[1]);

  std::string printed;
  std::array<char, 4096> block{};
  // Reads to the end before waiting, since a child that fills the pipe would block and never exit.
  for (ssize_t got = 0; (got = read(ends[0], block.data(), block.size())) > 0;) {
    printed.append(block.data(), static_cast<size_t>(got));
  }
  close(ends[0]);
  if (refused != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", arguments[0], std::strerror(refused)));
  int status = 0;
  // Any status but 0 counts, so a child ended by a signal fails as well. The message carries what
  // it printed on both streams.
  if (waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], trimmed(printed)));
  }
  return printed;
}

// Threads take the next index from a shared counter, so a slow item does not hold up the others.
// Leaving the function destroys the pool, which joins every thread; `next` is declared first
// because it must outlive them. `work` must not throw, as an exception leaving a thread ends the
// program.
void inParallel(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> pool;
  while (pool.size() < std::min<size_t>(count, std::max(threads, 1U))) {
    pool.emplace_back([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

Scratch::Scratch() {
  std::string name = (fs::temp_directory_path() / "brevik-bake-XXXXXX").string();
  // `mkdtemp` makes the folder and writes its unique name over the X's in place.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  folder = name;
}

Scratch::~Scratch() {
  // Errors go into `ignored`, so that cleaning up does not throw out of a destructor.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace bake

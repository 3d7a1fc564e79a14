// Keeps track of what the sources claim, bakes what has changed and removes what nothing claims.
#pragma once

#include <map>
#include <mutex>
#include <set>

#include "source.hpp"

namespace bake {

struct Options {
  fs::path content = "content";
  fs::path out = "build";
  std::string only;  ///< bake only outputs whose names hold this
  unsigned jobs = 1;
  bool progress = false;
};

/// Any thread may call it.
class Oven {
 public:
  explicit Oven(Options options);

  /// Claims a file below baked/. `recipe` is everything that its bytes depend on. True when it must be baked.
  bool claim(const std::string& output, std::string_view recipe, const Where& where);
  /// Queues the baking of claimed files. Tasks of a higher `cost` start first.
  void add(const Where& where, int cost, std::function<void()> task);
  /// Stores a claimed file, with any files that belong to it (a skeleton's atlas).
  void store(const std::string& output, std::string_view bytes,
             const std::map<std::string, std::string>& companions = {});
  /// Runs `work`, and notes what it throws as a mistake at `where`.
  void attempt(const Where& where, const std::function<void()>& work);

  /// Runs the tasks. After a whole bake without mistakes, also removes stale files.
  void run();
  /// Every baked file, with a key that changes when it does.
  std::map<std::string, std::string> files() const;

  const Options options;
  std::set<std::string> mistakes;
  int baked = 0;

 private:
  struct Record {
    std::string key;
    std::vector<std::string> companions;
  };
  struct Claim {
    std::string key;
    Where where;
  };
  struct Task {
    Where where;
    int cost;
    std::function<void()> work;
  };

  void removeStale();
  void saveRecords() const;

  fs::path folder;
  std::mutex guard;
  std::map<std::string, Record> records;
  std::map<std::string, Claim> claims;
  std::vector<Task> tasks;
};

}  // namespace bake

/*
 * Decides by a digest of each recipe whether an output must be baked, runs the queued tasks on
 * several threads and remembers the results in a record file. An output is claimed first; if that
 * returns true, a task is added that ends in `store`. `run` comes after all claims, because it may
 * delete what has none.
 */
#include "oven.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr const char* kRecordFile = "bake-state.json";

}  // namespace

// `folder` reads the member `options`, as `given` has been moved from by then; this relies on
// `options` being declared first.
Oven::Oven(Options given) : options(std::move(given)), folder(options.out / "baked") {
  if (!fs::exists(options.out / kRecordFile)) return;
  try {
    const auto saved = nlohmann::json::parse(readFile(options.out / kRecordFile));
    for (const auto& [output, record] : saved.items()) records[output] = {record.at(0), record.at(1)};
  } catch (const nlohmann::json::exception&) {
    records.clear();  // everything is baked anew
  }
}

bool Oven::claim(const std::string& output, std::string_view recipe, const Where& where) {
  const fs::path path = output;
  // Refuses absolute paths, paths with detours such as `a/../b.png`, those that start with `..`,
  // and bare names without a folder.
  if (path.is_absolute() || path.lexically_normal() != path || output.starts_with("..") || !path.has_parent_path()) {
    where.fail(fmt::format("'{}' is not a path such as sd/folder/name.png", output));
  }
  const std::string key = digest(recipe);
  const std::scoped_lock lock(guard);
  // The claim is noted even if nothing needs baking, so that duplicates are found and
  // `removeStale` keeps the file.
  if (const auto [other, added] = claims.emplace(output, Claim{key, where}); !added) {
    where.fail(fmt::format("{} is also made at {}", output, other->second.where.text()));
  }
  // An empty `only` is found in any name, so it filters nothing.
  if (output.find(options.only) == output.npos) return false;
  const auto record = records.find(output);
  const auto present = [this](const std::string& name) { return fs::exists(folder / name); };
  if (record != records.end() && record->second.key == key && present(output) &&
      std::ranges::all_of(record->second.companions, present)) {
    return false;
  }
  // Without its record, an output whose task fails or is cut short is baked again next time.
  records.erase(output);
  return true;
}

void Oven::add(const Where& where, int cost, std::function<void()> task) {
  const std::scoped_lock lock(guard);
  tasks.push_back({where, cost, std::move(task)});
}

void Oven::store(const std::string& output, std::string_view bytes,
                 const std::map<std::string, std::string>& companions) {
  Record record{claims.at(output).key, {}};
  for (const auto& [name, content] : companions) {
    if (claims.contains(name)) claims.at(name).where.fail(fmt::format("{} is a page of {}", name, output));
    replaceFile(folder / name, content);
    record.companions.push_back(name);
  }
  replaceFile(folder / output, bytes);
  // The record is entered after the files are written, so it does not vouch for one that failed.
  const std::scoped_lock lock(guard);
  records[output] = std::move(record);
  ++baked;
}

void Oven::attempt(const Where& where, const std::function<void()>& work) {
  std::string message;
  try {
    return work();
  } catch (const Mistake& mistake) {
    message = mistake.what();
  } catch (const std::exception& error) {
    message = where.text() + ": " + error.what();
  }
  // Locked after `work` has ended, since `work` may take the same lock in `store`. Equal messages
  // are kept once, as `mistakes` is a set.
  const std::scoped_lock lock(guard);
  mistakes.insert(message);
}

void Oven::run() {
  // Saved first, so that a bake that is cut short leaves no record of a file it may have replaced.
  if (!tasks.empty()) saveRecords();
  // Costly tasks go first, so that a long one is less likely to run on alone at the end; equal
  // costs keep their order.
  std::ranges::stable_sort(tasks, std::greater{}, &Task::cost);
  std::atomic<size_t> finished = 0;
  inParallel(tasks.size(), options.jobs, [&](size_t index) {
    attempt(tasks[index].where, tasks[index].work);
    const size_t count = ++finished;
    if (count % 200 != 0) return;
    if (options.progress) fmt::print(stderr, "baking: {} of {}\n", count, tasks.size());
    // A failed save becomes a mistake here instead of an exception in a worker thread.
    attempt({options.out.string()}, [this] {
      const std::scoped_lock lock(guard);
      saveRecords();
    });
  });
  // After a mistake some claims may not have been made, and their files would look stale.
  if (mistakes.empty() && options.only.empty()) removeStale();
  saveRecords();
}

std::map<std::string, std::string> Oven::files() const {
  std::map<std::string, std::string> all;
  for (const auto& [output, record] : records) {
    all[output] = record.key;
    // A companion has no recipe of its own and takes the key of its output.
    for (const auto& name : record.companions) all[name] = record.key;
  }
  return all;
}

void Oven::removeStale() {
  std::erase_if(records, [this](const auto& record) { return !claims.contains(record.first); });
  const auto wanted = files();
  for (const auto& file : filesBelow(folder)) {
    if (!wanted.contains(file.lexically_relative(folder).string())) fs::remove(file);
  }
}

void Oven::saveRecords() const {
  auto saved = nlohmann::json::object();
  for (const auto& [output, record] : records) saved[output] = nlohmann::json::array({record.key, record.companions});
  replaceFile(options.out / kRecordFile, saved.dump());
}

}  // namespace bake

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "drive/commands.hpp"
#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

struct Request {
  Setup setup{.allPacks = false};
  std::optional<int> course;
  std::optional<int> level;
  std::string only;
  int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  int seeds = 4;
  Frames frames = 600;
  bool downloading = false;
  bool wholeGame = false;
  std::string folder;
  std::string sizesTable;
};

/// Where the jobs of `--drawn-sizes` put what they measured, before it becomes the table.
std::string measuredParts(const std::string& table) { return table + ".parts"; }

void setRemote(Record& remote, const std::vector<std::string>& pairs) {
  for (const std::string& pair : pairs) {
    const size_t equals = pair.find('=');
    double value = 0;
    if (equals == std::string::npos || !CLI::detail::lexical_cast(pair.substr(equals + 1), value)) {
      throw CLI::ValidationError("--remote", "expected KEY=NUMBER");
    }
    remote.set(pair.substr(0, equals), value);
  }
}

void describeOptions(CLI::App& command, Request& request) {
  Setup& setup = request.setup;
  addGameOptions(command, setup.options);
  command.add_option("--seed", setup.seed, "Of the run's chance and clock")->check(CLI::NonNegativeNumber);
  command.add_flag("--render", setup.render, "Real GL, off screen");
  command.add_flag("--all-packs", setup.allPacks, "Every pack counts as installed");
  command.add_flag("--offline", setup.offline, "As with no network");
  command.add_option("--run", setup.run, "Start as that launch, with English chosen")->check(CLI::PositiveNumber);
  command
      .add_option_function<std::vector<std::string>>(
          "--remote", [&setup](const auto& pairs) { setRemote(setup.remote, pairs); }, "A remote value, KEY=VALUE")
      ->allow_extra_args(false);
  command.add_option("--course", request.course, "Only this course, 0 to 3");
  command.add_option("--level", request.level, "Only this level index");
  command.add_option("--only", request.only, "Only levels and screens with this in their name");
  command.add_option("-j,--jobs", request.jobs, "Processes at a time")->check(CLI::PositiveNumber);
  command.fallthrough()->require_subcommand(0, 1);
  command.add_subcommand("playthrough", "Play every level to its end")
      ->add_option("--drawn-sizes", request.sizesTable,
                   "Write how large each page is drawn, as the game's table of the sizes to read pages at, and "
                   "least_sizes.inc beside it, of the pages that each room draws small");
  command.add_subcommand("monkey", "Mash each room, then finish it")
      ->add_option("--seeds", request.seeds, "Runs a room")
      ->check(CLI::PositiveNumber);
  command.add_subcommand("gallery", "Draw a sheet of each level and screen")
      ->add_option("DIR", request.folder)
      ->required();
  command.add_subcommand("redraw", "Draw each frame where it changed, and whole, and compare")
      ->add_option("--frames", request.frames, "At most so many a room");
  CLI::App* bench = command.add_subcommand("bench", "Measure each room");
  bench->add_option("--frames", request.frames, "At most so many a room");
  bench->add_flag("--downloading", request.downloading,
                  "Every other 30 frames while a pack downloads, from the config's packs_url or build/packs");
  bench->add_flag("--covered", request.setup.countCovered,
                  "Count, of the pixels that the window's boxes fill, those that later opaque pieces cover (slow)");
  bench->add_flag("--whole-game", request.wholeGame,
                  "One child through the whole game in one process, from an empty save folder");
}

std::vector<Job> jobsFor(const std::string& name, const Request& request) {
  // These play levels without going through the menu, which is where packs are fetched; each has its own save folder.
  Setup setup = request.setup;
  setup.allPacks = true;
  setup.options.saveDir.clear();
  if (!request.sizesTable.empty()) setup.sizesFile = measuredParts(request.sizesTable);
  std::vector<Job> jobs;
  for (const Scenario& scenario : allScenarios(setup)) {
    if (request.course.value_or(int(scenario.course)) != int(scenario.course) ||
        request.level.value_or(scenario.level) != scenario.level ||
        scenario.name.find(request.only) == std::string::npos) {
      continue;
    }
    if (name == "playthrough") {
      jobs.push_back({scenario.name, [=] { playthrough(scenario, setup); }});
    } else if (name == "redraw") {
      jobs.push_back({scenario.name, [=] { redraw(scenario, setup, request.frames); }});
    } else if (name == "gallery") {
      jobs.push_back({scenario.name, [=] { gallery(scenario, setup, request.folder); }});
    } else if (name == "bench") {
      const char* comma = jobs.empty() ? "" : ",\n";
      jobs.push_back({scenario.name,
                      [=] { fmt::print("{}{}", comma, bench(scenario, setup, request.frames, request.downloading)); }});
    } else {
      for (Setup seeded = setup; seeded.seed < setup.seed + request.seeds; ++seeded.seed) {
        jobs.push_back({fmt::format("{} (--seed {})", scenario.name, seeded.seed), [=] { monkey(scenario, seeded); }});
      }
    }
  }
  // The levels alone never show the course maps' walks from one level to the next.
  if (name == "playthrough" && !setup.sizesFile.empty()) {
    jobs.push_back({"whole game", [=] { benchWholeGame(setup); }});
  }
  return jobs;
}

/// The table of the least sizes, beside that of the most.
std::string leastTable(const std::string& table) {
  return std::filesystem::path(table).replace_filename("least_sizes.inc").string();
}

/// The most that each page was seen drawn at, over every job, and the least in each room, as lines of C++ for the
/// game's tables.
void writeSizesTable(const std::string& table) {
  // A page that a room never draws smaller than its file would want smaller copies only in a window of under 0.43
  // pixels a unit, some 440 pixels across.
  constexpr float kSmallerThanItsFile = 1;
  const std::string parts = measuredParts(table);
  std::map<std::string, float> most;
  // Of each room, the largest of its entries' least sizes, over the blocks of every job: a room entered in a block
  // that has no row for a page did not draw it there.
  Graphics::MeasuredLeast least;
  Graphics::MeasuredLeast block;
  const auto fold = [&] { least.add(std::exchange(block, {})); };
  std::ifstream in(parts);
  for (std::string kind; in >> kind;) {
    if (kind == "block") {
      fold();
      continue;
    }
    std::string room;
    std::string file;
    float size = 0;
    float first = 0;
    if (kind == "entered") {
      in >> room;
      block.rooms.insert(room);
      continue;
    }
    if (kind == "least") in >> room;
    in >> file >> size;
    if (kind == "least") in >> first;
    // The built-in pictures are few and small, and show where no level goes, such as over an advert.
    if (!in || file.starts_with("builtin/")) continue;
    if (kind == "most") {
      most[file] = std::max(most[file], size);
    } else if (!room.empty()) {
      block.least[{room, file}] = {size, first};
    }
  }
  fold();
  std::ofstream out(table);
  out << "// Written by `brevik-drive playthrough --drawn-sizes` as every level was played: of each page file, the "
         "most\n// window pixels that one of its pixels covered, at one window pixel a unit.\n// clang-format off\n";
  for (const auto& [name, size] : most) out << fmt::format("{{\"{}\", {:.4f}f}},\n", name, size);
  std::ofstream outLeast(leastTable(table));
  outLeast << "// Written by `brevik-drive playthrough --drawn-sizes` as every level was played: of each room and each "
              "page\n// file that it drew smaller than the file, the least window pixels that one of its pixels "
              "covered each way,\n// at one window pixel a unit, in every entry: in any frame, and in the first frame "
              "(100 where one drew none).\n// clang-format off\n";
  for (const auto& [where, size] : least.least) {
    if (size.anyFrame < kSmallerThanItsFile) {
      outLeast << fmt::format("{{\"{}\", \"{}\", {{{:.4f}f, {:.4f}f}}}},\n", where.first, where.second, size.anyFrame,
                              size.firstFrame);
    }
  }
  std::filesystem::remove(parts);
  if (!out) throw std::runtime_error("cannot write " + table);
  if (!outLeast) throw std::runtime_error("cannot write " + leastTable(table));
}

int runSubcommand(const std::string& name, const Request& request) {
  request.setup.options.bundleFolder();
  if (name == "bench" && request.wholeGame) {
    // In this process: it takes longer than any one room may.
    fmt::print("{}\n", benchWholeGame(request.setup));
    return 0;
  }
  const std::vector<Job> jobs = jobsFor(name, request);
  if (jobs.empty()) throw std::runtime_error("no level or screen matches");
  // Rooms are measured one at a time, since each draws with every core.
  const bool measuring = name == "bench";
  if (measuring) fmt::print("[\n");
  if (!request.sizesTable.empty()) std::filesystem::remove(measuredParts(request.sizesTable));
  const int failures = runJobs(jobs, measuring ? 1 : request.jobs);
  if (measuring) fmt::print("\n]\n");
  if (!request.sizesTable.empty() && failures == 0) writeSizesTable(request.sizesTable);
  fmt::print(measuring ? stderr : stdout, "{}: {} passed, {} failed\n", name, int(jobs.size()) - failures, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace brevik

int main(int argc, char** argv) {
  using namespace brevik;
  CLI::App command("Tunzel! Brevik on a stepped host. Without a subcommand it reads commands, one a line.",
                   "brevik-drive");
  Request request;
  describeOptions(command, request);
  if (const auto status = parseCommandLine(command, argc, argv)) return *status;
  request.setup.build = request.setup.options.build;
  request.setup.window = request.setup.options.window;
  try {
    if (!command.get_subcommands().empty()) return runSubcommand(command.get_subcommands()[0]->get_name(), request);
    Session session(request.setup);
    lineMode(session, std::cin, std::cout);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "brevik-drive: {}\n", error.what());
    return 1;
  }
}

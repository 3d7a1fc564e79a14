// brevik-bake: bakes content/ into the game's files, and shows what it baked.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake.hpp"
#include "preview.hpp"
#include "voice.hpp"

namespace {

// Returns the exit status: 0 if no mistake was noted, else 1. Stale recordings are printed but do
// not fail a bake, unlike under the `recordings` command.
int runBake(const bake::Options& options) {
  // Limits the lines printed, not the count: with 55 mistakes, 40 are listed and the last line
  // still says 55.
  constexpr size_t kMostShown = 40;
  // A line changed since it was recorded is spoken by the synthesiser until it is recorded again.
  for (const auto& message : bake::staleRecordings(options.content / "voice")) fmt::print(stderr, "{}\n", message);
  const bake::Report report = bake::bakeAll(options);
  for (size_t index = 0; index < std::min(kMostShown, report.mistakes.size()); ++index)
    fmt::print(stderr, "{}\n", report.mistakes[index]);
  if (report.mistakes.empty()) {
    fmt::print("baked {} files\n", report.baked);
    return 0;
  }
  fmt::print(stderr, "the bake failed: {} to mend\n", report.mistakes.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Bakes the pictures, skeletons, voices and sounds of Tunzel! Brevik.");
  bake::Options options{.jobs = std::thread::hardware_concurrency(), .progress = true};
  app.add_option("--content", options.content, "The sources")->capture_default_str();
  app.add_option("--out", options.out, "Where baked/, bundle/ and packs/ go")->capture_default_str();
  app.add_option("--only", options.only, "Bake only outputs whose names hold this text");
  app.add_option("-j,--jobs", options.jobs, "Threads");

  bake::PreviewOptions preview;
  // Shared by two subcommands: the paths for `sheet`, the animation names for `film`.
  std::vector<std::string> names;
  std::string skeleton;
  auto* sheet = app.add_subcommand("sheet", "Draw a contact sheet of baked folders or files");
  sheet->add_option("paths", names)->required();
  auto* film = app.add_subcommand("film", "Draw a filmstrip of a baked skeleton");
  film->add_option("skeleton", skeleton)->required();
  film->add_option("animations", names);
  film->add_option("-n,--count", preview.count, "Frames shown of each animation")->check(CLI::Range(1, 200));
  film->add_option("--frames", preview.frames, "These frames: 0,10,25")->delimiter(',');
  film->add_option("--view", preview.view, "x,y,width,height about the origin")->delimiter(',')->expected(4);
  auto* recordings =
      app.add_subcommand("recordings", "Fail if a recorded voice line has changed since it was recorded");
  // Both commands write into the same `preview`, so an option added here reaches each of them.
  for (auto* command : {sheet, film}) {
    command->add_option("-o,--output", preview.output)->capture_default_str();
    command->add_option("--skin", preview.skin);
    command->add_option("--columns", preview.columns)->check(CLI::Range(1, 40));
    command->add_option("--background", preview.background)->capture_default_str();
  }
  // The macro returns from `main` by itself on `--help` or a bad argument, so the code below sees
  // parsed options.
  CLI11_PARSE(app, argc, argv);

  try {
    // Dereferencing a subcommand tells whether it was given on the command line. None is required,
    // and without one the program bakes.
    if (*sheet) {
      bake::drawSheet(names, preview);
    } else if (*film) {
      bake::drawFilm(skeleton, names, preview);
    } else if (*recordings) {
      const auto stale = bake::staleRecordings(options.content / "voice");
      for (const auto& message : stale) fmt::print(stderr, "{}\n", message);
      // Stale lines decide the exit status here, so a script can use this command as a check.
      return stale.empty() ? 0 : 1;
    } else {
      return runBake(options);
    }
  } catch (const std::exception& error) {
    // Catches what is thrown outside the collected mistakes of the report, and turns it into one
    // line and status 1.
    fmt::print(stderr, "brevik-bake: {}\n", error.what());
    return 1;
  }
  return 0;
}

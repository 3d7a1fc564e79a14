/*
 * Builds what the main program needs to start: the list of folders to read, the event log, and the
 * game itself with its first room open. The core and the courses reach code of other modules
 * through the hooks, which are filled here right after the game is made. The drawn sizes are set
 * next, and the start room is entered last, since populating it already goes through a hook.
 */
#include "app/launch.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "app/drawn_sizes.hpp"
#include "app/room_table.hpp"
#include "core/room_change.hpp"
#include "course/fox.hpp"
#include "course/game_menu.hpp"
#include "course/greeting.hpp"
#include "course/level.hpp"
#include "course/transition.hpp"
#include "courses/shapes/model.hpp"
#include "parental/gate.hpp"
#include "parental/limit.hpp"
#include "parental/wizard.hpp"
#include "services/tracker.hpp"

namespace brevik {
namespace {

void fillHooks(Hooks& seam) {
  seam.populate = populateRoom;
  // Of the rooms, just rm_trans and rm_menu_game name pictures here; another room gets an empty
  // manifest.
  seam.picturesMadeWith = [](Room room) {
    if (room == Room::rm_trans) return transitionPictures();
    return room == Room::rm_menu_game ? gameMenuPictures() : Manifest{};
  };
  seam.return_shapes = return_shapes;
  seam.foxSpeak = [](std::string_view line) { foxSpeak({std::string(line)}); };
  seam.sayingGoodBye = [] { return any<obj_fox_bye>(); };
  seam.previousRoom = previousRoom;
  seam.languageTapped = reportLanguageTap;
  seam.gateOpen = [] { return any<obj_captcha>(); };
  seam.openWizard = place<obj_profCont>;
  seam.openLimitDialog = openLimitDialog;
  seam.showLimit = showLimit;
  seam.goalReached = goalReached;
  seam.recordNextLevel = [] { colSetProgress(shared().cur_game + 1); };
}

}  // namespace

Files gameFiles(const Options& options, std::vector<std::string> extra) {
  // The two folders go in front of the caller's own, so extra {"x"} becomes packs, bundle, x.
  // bundleFolder throws when the pictures are not found, which stops the start here.
  extra.insert(extra.begin(), {options.saveFolder() + "/packs", options.bundleFolder()});
  Files disk(options.saveFolder(), std::move(extra));
  disk.removeUnfinished();
  return disk;
}

std::function<void(const Event&)> eventLog(const Options& options) {
  if (options.logFile.empty()) return [](const Event&) {};
  // Mode w empties the log of an earlier run, and e closes the file in any program that this one
  // starts.
  std::FILE* opened = std::fopen(options.logFile.c_str(), "we");
  if (!opened) throw std::runtime_error(fmt::format("cannot write the log file {}", options.logFile));
  // std::function must be copyable, so the file is held by a shared_ptr and closes when the last
  // copy of the logger goes.
  return [file = std::shared_ptr<std::FILE>(opened, &std::fclose)](const Event& event) {
    const std::string line = fmt::format("{} {} {} {}\n", event.frame, event.kindName(), event.name, event.text);
    std::fputs(line.c_str(), file.get());
    // Flushed after each event, so that the lines written so far survive a crash.
    std::fflush(file.get());
  };
}

std::unique_ptr<Game> launch(Host host, Build build, Record config) {
  auto game = std::make_unique<Game>(std::move(host), build, std::move(config));
  fillHooks(game->hooks);
  // Both tables must be in place before the first room opens, as pages are sized while they load.
  graphics().drawnSizes = drawnSizes();
  graphics().leastSizes = leastSizes();
  room_goto(Room::rm_start);
  world().changeRoom();
  return game;
}

}  // namespace brevik

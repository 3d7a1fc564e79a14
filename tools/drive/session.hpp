// The game on a stepped host: its clock, its chance and its sound move only when a frame is run.
#pragma once

#include "app/options.hpp"
#include "core/game.hpp"

namespace brevik {

/// How a session starts.
struct Setup {
  int run = 0;         ///< above 0: as if this were that launch, with English chosen; 0 leaves the save folder as it is
  bool voices = true;  ///< with `run`: the switch of voices and effects
  int seed = 1;
  Build build = Build::Phone;
  Vec2 window{1280, 720};
  bool render = false;      ///< real GL, off screen
  bool everyFrame = false;  ///< with `render`: also draw the frames that nobody looks at
  bool allPacks = true;     ///< every pack counts as installed
  bool offline = false;
  std::string language = "en";  ///< the device's
  Record remote;                ///< values that a fetch brings in the first frame
  Record config;                ///< over those of the config file
  Options options;              ///< folders and files; without a save folder, a temporary one
  std::function<void(Services&)> adjustServices;
  std::string sizesFile;      ///< when set, how large each page is drawn is added to it as each session ends
  bool countCovered = false;  ///< with `render`: count the pixels of the window's boxes that later pieces cover
};

class CoverCounter;

class Session {
 public:
  explicit Session(Setup how);
  ~Session();

  void step(Frames frames = 1);
  /// Starts a level as the game would, making the standard profile if there is none.
  void level(Course course, int index);
  void level(Course course, std::string_view id);
  /// Opens a room through the loader, with a profile and the whole-run skeletons in place.
  void room(Room room);

  // Positions are in the room. They take effect in the next frame.
  void down(int finger, Vec2 at);
  void move(int finger, Vec2 at);
  void up(int finger);
  void key(Key key);

  /// The last frame. Needs `render`.
  Image shot();
  /// Ends the run; the save folder stays, and can be tampered with before `launch`.
  void quit() {
    keepSizes();
    game.reset();
  }
  void launch();
  void relaunch();

  Engine& engine() { return game->engine; }
  /// With `countCovered`.
  CoverCounter* coverCounter();
  const std::string& saveFolder() const { return setup.options.saveDir; }

  Setup setup;
  std::vector<Event> events;

 private:
  /// Adds how large the pages were drawn to `setup.sizesFile`.
  void keepSizes();
  struct Machine;

  void prepare();

  std::unique_ptr<Machine> machine;
  std::unique_ptr<Game> game;
};

}  // namespace brevik

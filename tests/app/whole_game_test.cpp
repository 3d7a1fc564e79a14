#include <fmt/core.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/colours.hpp"
#include "core/legacy.hpp"
#include "core/manifest.hpp"
#include "core/sprites.hpp"
#include "course/greeting.hpp"
#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "course/progress.hpp"
#include "drive/scenario.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/gfx/graphics.hpp"
#include "support/play.hpp"
#include "support/served.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The leak checker keeps its own heap, and says what it holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brevik {
namespace {

namespace fs = std::filesystem;

/// Plays one room to its end. Only the menus may wait for a download, which runs on the machine's time.
void playRoom(Play& play) {
  Player child{play};
  if (isOneOf(currentRoom(), Room::rm_langsel, Room::rm_menu_game)) {
    eventually([&, room = currentRoom()] { return child.play(60_frames) || currentRoom() != room; });
  } else if (!child.play(kLongestLevel)) {
    throw std::runtime_error(fmt::format("stuck in {}", roomName(currentRoom())));
  }
}

class OneChild : public testing::TestWithParam<const char*> {};

// Russian has to be downloaded, has longer lines, and asks for other colour words.
INSTANTIATE_TEST_SUITE_P(WholeGame, OneChild, testing::Values("en", "ru"));

TEST_P(OneChild, PlaysAllFourCoursesByTouchAloneWithARestartBetween) {
  Play play{{.allPacks = false, .language = GetParam()}};
  std::set<Room> seen;
  const auto playUntil = [&](int levels) {
    for (int rooms = 0; !isLevelRoom(currentRoom()) || levelsDone() < levels; ++rooms) {
      ASSERT_LT(rooms, 3 * levelsInAll());
      seen.insert(currentRoom());
      playRoom(play);
    }
  };
  playUntil(60);
  const int before = levelsDone();
  play.relaunch();
  play.until([] { return currentRoom() == Room::rm_menu_game; });
  EXPECT_EQ(levelsDone(), before);
  playUntil(levelsInAll());
  EXPECT_EQ(shared().locale, GetParam());

  for (const Room room : {Room::rm_langsel, Room::rm_menu_map, Room::rm_trans, Room::rm_gymnastic, Room::rm_col_outro,
                          Room::rm_shapes_outro, Room::rm_emotions_outro, Room::rm_numbers_outro}) {
    EXPECT_THAT(seen, Contains(room));
  }
  play.until([&] { return play.back(), play.step(20), any<obj_fox_bye>(); }, 20_frames);
}

/// Bytes that the program has asked for and not given back.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

/// What a run holds between two rounds of play.
struct Held {
  Graphics::Usage pictures;  ///< surfaces too
  int objects = 0;
  size_t streams = 0;  ///< sounds still open in the mixer
  size_t heap = 0;
};

TEST(WholeGame, ASecondRoundOfEveryLevelHoldsNoMoreThanTheFirst) {
  Play play{{.run = 2}};
  const auto round = [&] {
    for (const Course course : kCourses) {
      for (int index = 0; index < getLevelCount(course); ++index) {
        play.level(course, index);
        EXPECT_TRUE(Player{play}.play(kLongestLevel)) << "stuck in " << roomName(currentRoom());
      }
    }
    play.room(Room::rm_for_tests);
    play.step(seconds(10));
    play.events = {};
    return Held{graphics().usage(), count<Object>(), mixer().playing(), heapInUse()};
  };
  const Held once = round();
  const Held twice = round();
  RecordProperty("heap_after_one_round", std::to_string(once.heap));
  RecordProperty("heap_after_two_rounds", std::to_string(twice.heap));
  EXPECT_EQ(twice.pictures, once.pictures);
  EXPECT_EQ(twice.objects, once.objects);
  EXPECT_EQ(twice.streams, once.streams);
  // A text that the first round never met may still be laid out and kept; a sound or a picture is far larger.
  EXPECT_LT(twice.heap, once.heap + 128'000) << "the first round left " << once.heap;
}

TEST(WholeGame, EveryFileOfEveryManifestIsThereAndLoads) {
  constexpr const char* kShapes[] = {"circle", "square", "triangle", "rectangle", "rhombus", "oval", "comb"};
  std::set<std::pair<std::string, int>> listed;  ///< each file, with the frames that its entry cuts it into
  for (const Build kind : {Build::Phone, Build::Hd, Build::Ios, Build::Desktop}) {
    Play play{{.run = 2, .build = kind}};
    const auto list = [&](const Manifest& manifest) {
      for (const auto& entry : manifest) listed.emplace("sd/" + entry.file, entry.strip);
    };
    const auto listEveryRoom = [&] {
      for (int room = 0; room < kRoomCount; ++room) list(room_manifest(Room(room)));
    };
    Shared& state = shared();
    state.current_shapes = kShapes[0];
    // The menus and the maps change with the course, the season and the language.
    for (const Course course : kCourses) {
      state.cur_learn = course;
      for (const int season : {0, 1}) {
        state.Change_Season = season;
        for (const char* language : {"en", "ru"}) {
          state.locale = language;
          listEveryRoom();
        }
      }
    }
    // The levels, with the colour, the learn level's way, the shape and the number.
    for (int variant = 0; variant < 3; ++variant) {
      state.Change_col_learn = variant;
      for (int level = 0; level <= 20; ++level) {
        state.current_color = level % 11;
        state.current_shapes = kShapes[level % 7];
        state.cur_num = std::to_string(level);
        listEveryRoom();
      }
    }
    // The older "find the colour", which loaded one colour's scene at a time.
    for (int colour = 0; colour < kColourCount; ++colour) list(addRpt8Items_dep(colour));
  }

  Play play{{.run = 2}};
  std::vector<std::string> absent;
  std::vector<PictureFile> batch;
  const auto loadBatch = [&] {
    const std::vector<Picture> pictures = loadPictures(batch);
    for (size_t i = 0; i < batch.size(); ++i) {
      if (!pictures[i]) absent.push_back(batch[i].path);
    }
    batch.clear();
  };
  for (const auto& [file, frames] : listed) {
    batch.push_back({file, frames});
    if (batch.size() == 32) loadBatch();
  }
  loadBatch();
  EXPECT_THAT(absent, IsEmpty()) << "of " << listed.size() << " files, these are missing or do not load";
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The same keys with values of the other kind, and whole: numbers as words, words as numbers.
std::string wronglyTyped(const std::string& whole) {
  if (const auto record = Record::fromSaved(whole)) {
    Record wrong;
    for (const auto& [key, value] : record->entries()) {
      std::holds_alternative<double>(value) ? wrong.set(key, "many") : wrong.set(key, 7);
    }
    return wrong.toSaved();
  }
  return "[main]\nlang=../../..\nmusic=yes\nsound=\n[rate]\nrunCnt=lots\n";
}

TEST(WholeGame, WhicheverSavedFileIsDamagedItStartsAndOtherChildrenKeepTheirProgress) {
  Play play{{.run = 2}};
  play.level(Course::Colours, 5);
  Record sister = createPlayer("Ada", 4.0, 1);
  saveProfile(sister.set("shapes_p", 9));
  const std::string guid = sister.text("guid");
  play.quit();
  play.setup.run = 0;

  std::map<fs::path, std::string> saved;
  for (const auto& file : fs::recursive_directory_iterator(play.saveFolder())) {
    if (file.is_regular_file()) saved[file] = bytesOf(file);
  }
  ASSERT_GE(saved.size(), 4u);
  for (const auto& [victim, whole] : saved) {
    std::string noise = whole;
    for (char& byte : noise) byte = char(byte * 37 + 11);
    for (const std::string& damage :
         {std::string(), whole.substr(0, whole.size() / 2), noise, std::string("[1,{}]"), wronglyTyped(whole)}) {
      SCOPED_TRACE(victim.filename().string());
      fs::remove_all(play.saveFolder());
      for (const auto& [file, bytes] : saved) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << (file == victim ? damage : bytes);
      }
      play.launch();
      play.playUntil([] { return currentRoom() == Room::rm_menu_game; });
      play.quit();
      const fs::path sisters = play.saveFolder() + "/profiles/" + guid;
      if (victim != sisters) {
        EXPECT_EQ(bytesOf(sisters), saved.at(sisters)) << damage;
      }
    }
  }
}

TEST(WholeGame, AProcessKilledWhileItSavesLeavesTheOldProfileOrTheNew) {
  Play play{{.run = 2}};
  play.room(Room::rm_for_tests);
  const std::string guid = profile().text("guid");
  int reached = 0;
  for (int death = 0; death < 200; ++death) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    for (int level = reached; saver == 0; ++level) saveProfile(profile().set("colors_p", level));
    usleep(3000 + death * 37);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const auto found = loadProfile(guid);
    ASSERT_TRUE(found);
    ASSERT_GE(found->integer("colors_p"), reached);
    reached = found->integer("colors_p");
  }
  EXPECT_GT(reached, 0);
  EXPECT_THAT(getProfiles(), ElementsAre(guid));
}

}  // namespace
}  // namespace brevik

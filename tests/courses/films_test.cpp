// Every film speaks each of its lines whole and in its own slot: no line is cut off, none is spoken over another, and
// none runs on into a scene that it does not belong to. The films play on the game's own clock with the baked English,
// so a recording that grows past its slot fails here, whichever film it is in.
#include <fmt/ranges.h>

#include "courses/colours/witch.hpp"
#include "courses/emotions/films.hpp"
#include "courses/numbers/clean_digit.hpp"
#include "courses/numbers/meet_number.hpp"
#include "courses/numbers/voyage_movies.hpp"
#include "courses/shapes/movies.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

/// What a film shows now: a line belongs to the scene in which it starts. Empty for a film of one scene.
using Scene = std::function<std::string()>;

/// The animation of the object that leads the film, or "gone" once it has left.
template <class Lead>
Scene animationOf() {
  return [] {
    const Lead* lead = first<Lead>();
    return lead ? std::string(lead->animation()) : std::string("gone");
  };
}

/// The stage of a number's lesson: its splash, then the meeting with the number, up to the cleaning.
std::string lessonStage() {
  return any<obj_control_learn2>() ? "cleaning" : any<obj_control_learn1>() ? "meeting" : "splash";
}

struct Film {
  Course course;
  std::string level;  ///< or "break": the eye-gymnastics break that follows the level before
  Scene scene;
  bool played = false;  ///< a story that waits for the child: the built-in player plays it
  std::function<bool()> over = [] { return false; };  ///< the film ends here, or with its room
};

/// The movies around each course, the colours stories, the eye-gymnastics break, the emotions stories and the splash
/// before each number.
std::vector<Film> films() {
  std::vector<Film> all{
      {Course::Colours, "way1", {}, true},
      {Course::Colours, "way2", {}, true},
      {Course::Colours, "way3", {}, true},
      {Course::Colours, "col_1", animationOf<obj_col_intro_mov>()},
      {Course::Colours, "col_35", animationOf<obj_col_outro_mov>()},
      {Course::Shapes, "shapes1", animationOf<obj_anim>()},
      {Course::Shapes, "shapes23", animationOf<obj_anim_outro>()},
      {Course::Numbers, "numbersintro1", animationOf<obj_bg_num_intro>()},
      {Course::Numbers, "numoutro1", animationOf<obj_bg_num_outro>()},
      {Course::Emotions, "emotions1", animationOf<obj_intro_em>()},
      {Course::Emotions, "emotions2", animationOf<obj_em_autro>()},
      {Course::Colours, "break"},
  };
  for (int story = 1; story <= 10; ++story)
    all.push_back({Course::Emotions, fmt::format("repemotions{}", story), {}, true});
  for (int number = 0; number <= 10; ++number) {
    all.push_back({Course::Numbers, fmt::format("numbers{}", number), lessonStage, true,
                   [] { return lessonStage() == "cleaning"; }});
  }
  return all;
}

/// Less than this unheard at a line's end is the tail of its last frame, not a cut.
constexpr double kLastFrame = 2.0 / 30;

/// Watches every line that the voice players speak, frame by frame, and notes each line out of its slot.
class Slots {
 public:
  explicit Slots(Scene scenes) : scene(scenes ? std::move(scenes) : [] { return std::string(); }) {}

  /// After each frame; `inFilm` false once the film has ended, and the lines still heard are out of it.
  void watch(int frame, bool inFilm) {
    if (inFilm) {
      for (const auto& player : all<obj_fsnd>()) {
        if (!mixer().isPlaying(player.sound) || std::ranges::find(lines, player.sound, &Line::sound) != lines.end())
          continue;
        const auto stream = Stream::open(player.f_name);
        lines.push_back({player.name, player.sound, frame, scene(), stream ? stream->seconds() : 0});
        if (lines.back().length <= 0)
          faults.push_back(fmt::format("{} has no length in {}", player.name, player.f_name));
      }
    }
    std::vector<const Line*> heard;
    for (auto& line : lines) {
      if (line.over) continue;
      if (!mixer().isPlaying(line.sound)) {
        line.over = true;
        if (line.length - line.heard > kLastFrame) {
          faults.push_back(fmt::format("{} is cut off at frame {}, {:.2f} s into its {:.2f} s", line.id, frame,
                                       line.heard, line.length));
        }
        continue;
      }
      line.heard = mixer().position(line.sound);
      heard.push_back(&line);
      if (!std::exchange(line.strayed, scene() != line.scene) && line.strayed) {
        faults.push_back(fmt::format("{}, spoken from frame {} in \"{}\", runs on into \"{}\" at frame {}", line.id,
                                     line.from, line.scene, scene(), frame));
      }
    }
    if (heard.size() > 1 && !std::exchange(crowded, true)) {
      std::vector<std::string> ids;
      for (const Line* line : heard) ids.push_back(fmt::format("{} (from frame {})", line->id, line->from));
      faults.push_back(fmt::format("at frame {} one hears {}", frame, fmt::join(ids, " over ")));
    }
    crowded = heard.size() > 1;
  }

  std::vector<std::string> spoken() const {
    std::vector<std::string> ids;
    for (const auto& line : lines) ids.push_back(line.id);
    return ids;
  }

  std::vector<std::string> faults;

 private:
  struct Line {
    std::string id;
    SoundId sound;
    int from = 0;       ///< the frame it was first heard
    std::string scene;  ///< that it belongs to
    double length = 0;  ///< seconds, of the baked file
    double heard = 0;   ///< seconds of it heard so far
    bool over = false;
    bool strayed = false;  ///< out of its scene
  };

  Scene scene;
  std::vector<Line> lines;
  bool crowded = false;  ///< several lines were heard in the last frame
};

TEST(Films, EveryLineIsHeardWholeInItsOwnSlot) {
  for (const Film& film : films()) {
    SCOPED_TRACE(film.level);
    Play play;
    if (film.level == "break") {
      play.level(film.course, 4);
      play.step();
      shared().gymnastic = true;
      colNextLvl(Walk::Yes);
      play.step();
      ASSERT_EQ(currentRoom(), Room::rm_gymnastic);
    } else {
      play.level(film.course, film.level);
    }
    const int visit = world().visits();
    Slots slots(film.scene);
    Player player(play);
    int frame = 0;
    // A few frames past the hand-over, for the lines that the next room cuts.
    for (int after = 0; after < 3; ++frame) {
      ASSERT_LT(frame, seconds(300)) << "the film does not end";
      film.played ? player.step() : play.step();
      const bool ended = world().visits() != visit || film.over();
      after += ended;
      slots.watch(frame, !ended);
    }
    EXPECT_THAT(slots.spoken(), Not(IsEmpty()));
    EXPECT_THAT(slots.faults, IsEmpty());
  }
}

}  // namespace
}  // namespace brevik

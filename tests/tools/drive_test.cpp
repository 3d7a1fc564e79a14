/*
 * The line mode is driven as an outside program would do it, with commands in as text and one JSON
 * answer a line out. The tests check a level played that way, the refusal of bad commands and the
 * repeatability of a seeded run. Each builds its own session, so no state passes between them.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

std::vector<nlohmann::json> answersTo(const std::string& commands) {
  Session session({.run = 2});
  std::istringstream in(commands);
  std::stringstream out;
  lineMode(session, in, out);
  std::vector<nlohmann::json> answers;
  for (std::string line; std::getline(out, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

TEST(Drive, LineModePlaysALevel) {
  const auto answers = answersTo("level 0 4\nstep 200\ndown 0 665 249\nstep 1\nup 0\nauto 2000\n");
  ASSERT_THAT(answers, SizeIs(6));
  EXPECT_EQ(answers[0]["room"], "rm_col_learn");
  EXPECT_EQ(answers[0]["view"], nlohmann::json({0, -32, 1024, 576}));
  EXPECT_THAT(answers[1].dump(), testing::HasSubstr(R"("touchable":true,"type":"obj_col_blotch")"));
  EXPECT_THAT(answers[3]["events"].dump(), testing::HasSubstr("introduce_color+red"));
  EXPECT_EQ(answers[5]["shared"]["cur_game"], 5);
}

TEST(Drive, ABadCommandChangesNothing) {
  const auto answers = answersTo(
      "step -1\nstep 1 2\nstep x\ndown 5 1 1\ndown 0 nan 1\nlevel 0 47\nkey Nope\ntext hi\nshot a.png\nfly\n\nstep "
      "0\n");
  // The last answer belongs to "step 0", which is valid and runs no frame. It therefore shows that
  // none of the refused commands moved the clock.
  for (size_t i = 0; i + 1 < answers.size(); ++i) EXPECT_TRUE(answers[i].contains("error")) << i;
  EXPECT_EQ(answers.back()["frame"], 0);
}

TEST(Drive, ASeedGivesTheSameEventsWithAndWithoutARenderer) {
  const auto eventsOf = [](int seed, bool render) {
    Session session({.run = 1, .seed = seed, .window = {640, 360}, .render = render});
    // One session plays all three levels, so a difference in an early level would carry on into
    // the later ones.
    for (const auto& [course, index] : {std::pair{Course::Colours, 5}, {Course::Shapes, 29}, {Course::Numbers, 5}}) {
      session.level(course, index);
      Player(session).play(900);
    }
    return session.events;
  };
  const auto blind = eventsOf(7, false);
  EXPECT_EQ(eventsOf(7, true), blind);
  // Another seed must give other events, or the equality above would prove nothing.
  EXPECT_NE(eventsOf(8, false), blind);
}

}  // namespace
}  // namespace brevik

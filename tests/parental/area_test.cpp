/*
 * Plays through the parental area by taps: the strip of children, the tabs for progress,
 * statistics and settings, the wizard for a new child and the play-time limit. The helpers find
 * objects by type, tap them and step until the movement is over, so each expects its object to be
 * in the current room. The current profile and shared() carry state from one screen to the next,
 * and a relaunch shows what of it was saved.
 */
#include "course/profiles.hpp"
#include "parental/limit.hpp"
#include "parental/profile_strip.hpp"
#include "parental/statistics.hpp"
#include "parental/wizard.hpp"
#include "services/hub.hpp"
#include "support/play.hpp"
#include "text/language_screen.hpp"
#include "text/translations.hpp"

namespace brevik {
namespace {

obj_pc_prof_sel& strip() { return *first<obj_pc_prof_sel>(); }

/// Taps, and lets the squash, the fold or the slide that follows come to its end.
template <class T>
void press(Play& play) {
  // A failed ASSERT returns from this helper alone; the test that called it goes on.
  ASSERT_TRUE(any<T>());
  play.tap(*first<T>());
  play.step(30);
}

void chooseSlot(Play& play, size_t slot) {
  if (!strip().isOpen()) press<obj_pc_prof_sel>(play);
  play.tap(strip().slotCentre(slot));
  play.step(10);
}

// The last slot makes a new child only while there are fewer than six: with six, it holds a child
// as well.
void openWizard(Play& play) {
  chooseSlot(play, strip().slots.size() - 1);
  ASSERT_EQ(currentRoom(), Room::rm_menu);
}

void typeName(Play& play, std::string_view name) {
  press<obj_profName>(play);
  dialogs().confirm(name);
  play.step();
}

/// One digit for each level of a course: 1 reached, 2 current, 0 still to come.
std::string windowsOf(Course course) {
  const std::string prefix = "spr_pc_window" + std::to_string(int(course) + 1);
  std::string states;
  for (const auto& window : all<obj_pc_window>()) {
    if (window.picture().name().starts_with(prefix)) states += window.picture().name().back();
  }
  return states;
}

// The minus sign is 80 to the left of the counter, the plus 80 to the right. Each tap moves one
// point at most: none when the counter is at 0 or the free points are spent.
void givePoints(Play& play, const obj_pc_pmcont& counter, int points) {
  const Vec2 sign = counter.pos + Vec2{points < 0 ? -80 : 80, 0};
  for (int i = 0; i < std::abs(points); ++i) play.tap(sign);
}

void openStatistics(Play& play, int freePoints) {
  play.room(Room::rm_parental);
  // The points are set after the room has made its control and before the tab opens, so that the
  // tab finds them.
  first<obj_pc_control>()->free_points = freePoints;
  press<obj_btn_analytics>(play);
}

TEST(ParentalArea, EachChildHasItsOwnWindowsAndTheChoiceOutlivesARestart) {
  Play play;
  saveProfile(profile().set("emotions_p", 3));
  // With 3, three levels are reached and the fourth is current; 40 is more than the 12 there are,
  // so eleven count as reached and the last stays current.
  Record sister = createPlayer("Ada", 1.0, 4).set("emotions_p", 40);
  saveProfile(sister);
  play.room(Room::rm_parental);
  EXPECT_EQ(windowsOf(Course::Emotions), "111200000000");
  EXPECT_EQ(windowsOf(Course::Colours), "2" + std::string(46, '0'));
  EXPECT_EQ(nearest<obj_pc_window>({345, 0})->pos, Vec2(345, 112));

  chooseSlot(play, 1);
  EXPECT_EQ(windowsOf(Course::Emotions), "111111111112");
  EXPECT_EQ(strip().slots[0].guid, sister.text("guid"));
  play.relaunch();
  EXPECT_EQ(profile().text("name"), "Ada");
}

TEST(ParentalArea, BadProfileFilesNeitherBreakTheStripNorChangeTheChild) {
  Play play;
  saveProfile(profile().set("icon", 99));
  const std::string own = profile().text("guid");
  for (int child = 0; child < 8; ++child) createPlayer("Twin", 0.0, child);
  files().write("profiles/notes.txt", "hello");
  files().write("profiles/" + std::string(32, '0'), "torn");
  play.room(Room::rm_parental);
  ASSERT_THAT(strip().slots, SizeIs(6));
  EXPECT_EQ(strip().slots[0].guid, own);
  EXPECT_EQ(strip().slots[0].avatar.name(), "spr_avatar_11");
  EXPECT_NE(strip().slots[5].guid, "");

  // Damaged after the strip has read it, so the failure comes only with the choice, which must
  // leave the current child and the parent file alone.
  files().write("profiles/" + strip().slots[2].guid, "torn");
  chooseSlot(play, 2);
  EXPECT_EQ(profile().text("guid"), own);
  EXPECT_EQ(Record::load(kParentFile)->text("player"), own);
}

TEST(MenuParentalArea, TheSettingsTabComesBackAfterTheLanguageScreenButNotAfterTheMenu) {
  Play play;
  play.room(Room::rm_parental);
  press<obj_btn_settings>(play);
  press<obj_btn_settings>(play);
  EXPECT_THAT(play.analytics("parent_corner+settings", "enter"), SizeIs(1));
  EXPECT_FALSE(any<obj_parent_timer_btn>()) << "the limit is the desktop build's";
  press<obj_pc_btn_lang>(play);
  press<obj_btn_lang>(play);
  EXPECT_TRUE(any<obj_pc_btn_lang>());
  play.back();
  play.room(Room::rm_parental);
  EXPECT_TRUE(any<obj_pc_window>());
}

TEST(ParentalArea, TheMusicFollowsTheVoicesSwitchAndBothAreSaved) {
  Play play;
  play.room(Room::rm_parental);
  press<obj_btn_settings>(play);
  EXPECT_TRUE(mixer().isPlaying(kAreaMusic));
  press<obj_btn_pc_music>(play);
  press<obj_btn_pc_sound>(play);
  EXPECT_FALSE(mixer().isPlaying(kAreaMusic));
  EXPECT_EQ(first<obj_btn_pc_sound>()->picture().name(), "spr_sound_off");
  play.relaunch();
  EXPECT_FALSE(shared().music || shared().sound);

  play.room(Room::rm_parental);
  press<obj_btn_settings>(play);
  // With both off, this one press brings the voices back with the music.
  press<obj_btn_pc_music>(play);
  EXPECT_TRUE(shared().music && shared().sound);
  press<obj_pc_prof_sel>(play);
  press<obj_btn_pc_sound>(play);
  EXPECT_FALSE(strip().isOpen());
  play.relaunch();
  EXPECT_TRUE(shared().music);
  EXPECT_FALSE(shared().sound) << "a press that folds the strip still switches";
}

TEST(ParentalArea, TitlesFitOnOneLineInEveryLanguage) {
  constexpr std::pair<HubText, float> kRoomFor[] = {{HubText::Progress, 190},
                                                    {HubText::Settings, 190},
                                                    {HubText::SetName, 570},
                                                    {HubText::SetAge, 570},
                                                    {HubText::ChooseAvatar, 570}};
  Play play;
  for (const auto& language : kLanguageTexts) {
    play.room(Room::rm_langsel);
    shared().locale = language.code;
    play.room(Room::rm_for_tests);
    for (const auto& [title, width] : kRoomFor) {
      const Vec2 size = first<AppHub>()->spr_text(title).size();
      // A width of 20 or less would be a missing title, and a height of 64 a second line.
      EXPECT_TRUE(size.x > 20 && size.x <= width && size.y < 64) << language.code << " " << int(title) << " " << size;
    }
  }
}

TEST(Statistics, CountersShareTheFreePointsAndATabChangeGivesThem) {
  Play play;
  openStatistics(play, 4);
  // Of 4 points, the taps give 0 to this counter, already at its lowest, then 3 to the next, then
  // the 1 that is left. The later minus frees one, so the tab change turns 2, 0, 1 from nsta into
  // sta and 1 stays with the foxhead.
  givePoints(play, *first<obj_pc_stat_1>(), -1);
  givePoints(play, *first<obj_pc_stat_0>(), 3);
  givePoints(play, *first<obj_pc_stat_2>(), 3);
  EXPECT_THAT(first<obj_pc_rainbow>()->nsta, ElementsAre(3, 0, 1));
  givePoints(play, *first<obj_pc_stat_0>(), -1);
  press<obj_btn_progress>(play);
  press<obj_btn_analytics>(play);
  EXPECT_THAT(first<obj_pc_rainbow>()->sta, ElementsAre(2, 0, 1));
  EXPECT_EQ(first<obj_pc_foxhead>()->val, 1);

  // One free point is left, so the second tap adds nothing and 1 is saved on leaving the room.
  givePoints(play, *first<obj_pc_stat_1>(), 2);
  play.room(Room::rm_for_tests);
  play.relaunch();
  EXPECT_EQ(profile().integer("sta1"), 1);
}

TEST(Statistics, PendingPointsGoOnceToTheChildTheyWereMeantFor) {
  Play play;
  const std::string meant = profile().text("guid");
  createPlayer("Ada", 1.0, 4);
  openStatistics(play, 3);
  givePoints(play, *first<obj_pc_stat_0>(), 2);
  // Leaving for the wizard hands over the 2 points; the counter is at 0 on return, so they are not
  // given twice.
  openWizard(play);
  play.back();
  play.step(10);
  EXPECT_EQ(first<obj_pc_stat_0>()->val, 0);
  givePoints(play, *first<obj_pc_stat_2>(), 1);
  play.step(10);
  EXPECT_THAT(first<obj_pc_rainbow>()->sta, ElementsAre(2, 0, 1));

  shared().select_pc.reset();
  openStatistics(play, 2);
  // The 2 waiting points go to the child shown when they were tapped, 2 and 2 making 4, and not to
  // the one chosen next.
  givePoints(play, *first<obj_pc_stat_0>(), 2);
  chooseSlot(play, 1);
  EXPECT_THAT(first<obj_pc_rainbow>()->sta, ElementsAre(0, 0, 0));
  EXPECT_EQ(loadProfile(meant)->integer("sta0"), 4);
}

TEST(Wizard, MakesTheNewChildCurrentWithWhatWasChosen) {
  Play play;
  play.room(Room::rm_parental);
  openWizard(play);
  typeName(play, "");
  EXPECT_FALSE(first<obj_profNext>()->visible);
  // The name is cut at 15 characters, the broken byte counting as one replacement character: 11
  // stand before the run of "ж", so 4 of its 9 stay.
  typeName(play, "<b>\"Зоя\"\n\xFF🦊жжжжжжжжж");
  press<obj_profNext>(play);
  play.tap({692, 340});
  press<obj_profNext>(play);
  press<obj_profPrev>(play);
  press<obj_profNext>(play);
  play.tap({572, 456});
  press<obj_profNext>(play);

  ASSERT_EQ(currentRoom(), Room::rm_parental);
  EXPECT_FALSE(strip().isOpen());
  EXPECT_EQ(strip().slots[0].avatar.name(), "spr_avatar_10");
  EXPECT_THAT(play.analytics("parent_corner+new_avatar"),
              ElementsAre("enter,1", "name,1", "age,5+", "age,5+", "image,raven"));
  play.relaunch();
  EXPECT_EQ(profile().text("name"), "<b>\"Зоя\"\n\uFFFD🦊жжжж");
  EXPECT_EQ(profile().integer("age"), 3);
  EXPECT_EQ(shared().parent.text("email"), "1");
}

TEST(Wizard, ClosingMakesNoChildAndTheSixthGetsItsOwnProgressPage) {
  Play play;
  saveProfile(profile().set("emotions_p", 3));
  for (int child = 0; child < 4; ++child) createPlayer("Twin", 0.0, child);
  play.room(Room::rm_parental);
  openWizard(play);
  press<obj_profNext>(play);
  press<obj_btnClose>(play);
  EXPECT_TRUE(strip().isOpen());
  EXPECT_THAT(getProfiles(), SizeIs(5));

  openWizard(play);
  for (int page = 0; page < 3; ++page) press<obj_profNext>(play);
  EXPECT_THAT(getProfiles(), SizeIs(6));
  EXPECT_EQ(windowsOf(Course::Emotions), "200000000000");
}

TEST(Wizard, AnArrowHeldPastItsSquashAndLetGoMidSlideWakesNothingBeforeTheSlideEnds) {
  Play play;
  play.room(Room::rm_parental);
  openWizard(play);
  const obj_profCont& wizard = *first<obj_profCont>();
  const obj_profAge& agePage = *first<obj_profAge>();
  play.down(0, first<obj_profNext>()->pos);
  // Ten frames outlast the squash, and the slide starts with the finger still down.
  play.step(10);
  ASSERT_TRUE(wizard.moving());
  play.up(0);
  play.step();
  // A second finger on the age "3" as it slides in.
  for (const auto& button : all<obj_prof_Agbtn>()) {
    if (button.ind == 1) play.down(1, button.pos);
  }
  for (int frames = 0; wizard.moving(); ++frames, play.step()) {
    ASSERT_LT(frames, 30);
    for (const mtObj& part : all<WizardPart>()) ASSERT_FALSE(part.mt_enable) << "frame " << frames;
    ASSERT_FALSE(first<obj_profNext>()->mt_enable || first<obj_profPrev>()->mt_enable) << "frame " << frames;
  }
  // This finger came down while nothing listened, so its lift must not choose an age either.
  play.up(1);
  play.step();
  EXPECT_EQ(agePage.age, 0);

  // The lift that was held back ends the arrow's hold, and everything listens again.
  for (const mtObj& target : all<mtObj>()) EXPECT_TRUE(target.mt_enable);
  play.tap({452, 340});
  EXPECT_EQ(agePage.age, 1);
  press<obj_profPrev>(play);
  EXPECT_EQ(wizard.page, obj_profCont::Name);
}

// Goes to the area only from elsewhere, then waits for the drum. The drum belongs to this opening
// of the window, so ask again after closing it.
obj_scroller_game_timer& openLimit(Play& play) {
  if (currentRoom() != Room::rm_parental) play.room(Room::rm_parental);
  press<obj_btn_settings>(play);
  press<obj_parent_timer_btn>(play);
  return play.await<obj_scroller_game_timer>();
}

constexpr Vec2 kPlayButton{600, 450};

TEST(PlayTimeLimit, TheDrumSettlesOnAnEntryWhereverItIsLetGo) {
  Play play{{.run = 1, .build = Build::Desktop}};
  // 35 leaves it midway between two entries.
  for (const auto& [pull, steps] : {std::pair{90, 1}, {-35, 1}, {-36, 2}, {-150, 3}, {-900, 12}}) {
    // Entries are 70 apart: a pull of -36 passes the midway point and gives the second, -150 is
    // nearest to the third. 90 and -900 go beyond the ends and stop at the first and the twelfth.
    auto& drum = openLimit(play);
    play.down(0, drum.pos);
    play.step();
    play.move(0, drum.pos + Vec2{0, pull});
    play.step();
    play.up(0);
    play.tap(kPlayButton, 1);
    ASSERT_TRUE(any<obj_control_game_timer>()) << "nothing is set while the drum turns: " << pull;
    play.until([&] { return drum.ready; }, 40_frames);
    play.tap(kPlayButton);
    EXPECT_FALSE(any<obj_scrblock>());
    // Each entry is five minutes; the 2 allows for frames counted down since the tap.
    EXPECT_NEAR(shared().parent_timer.value_or(0), seconds(steps * 300), 2) << pull;
    EXPECT_EQ(first<obj_parent_timer_btn>()->frame, steps);
  }
}

TEST(PlayTimeLimit, StopsOnRequestAndElseEndsInOneMessage) {
  Play play{{.run = 1, .build = Build::Desktop}};
  shared().parent_timer = seconds(450);
  openLimit(play);
  EXPECT_EQ(first<obj_parent_timer_btn>()->frame, 2);
  play.tap({840, 450});
  play.tap({20, 20});
  EXPECT_FALSE(shared().parent_timer);
  EXPECT_TRUE(any<obj_tapHand>());
  press<obj_close_game_timer>(play);
  EXPECT_FALSE(any<obj_tapHand>());

  openLimit(play);
  play.tap(kPlayButton);
  play.events.clear();
  // The drum starts at its first entry, 300 seconds; the ten beyond it would show a second
  // message.
  play.step(seconds(310));
  EXPECT_THAT(play.names(Event::Kind::Message), ElementsAre("Timer is over"));
}

}  // namespace
}  // namespace brevik

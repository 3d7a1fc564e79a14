/*
 * Plays the way from launch through the language screen and game menu to a course, and checks
 * rooms, saved progress, analytics and texts on the way. A Play runs the game, and relaunch starts
 * it again on what was saved, which is how the tests tell a first visit from a return. Where
 * downloads matter, ScriptedPacks takes the place of the pack service: a test starts a download by
 * tapping, then decides with end how it finishes. Waiting for a room or an object comes before
 * tapping in it, because the lookups expect their button to exist.
 */
#include "course/game_menu.hpp"

#include "core/sprites.hpp"
#include "course/greeting.hpp"
#include "course/level.hpp"
#include "course/profiles.hpp"
#include "course/progress.hpp"
#include "services/hub.hpp"
#include "services/legacy.hpp"
#include "services/tracker.hpp"
#include "support/play.hpp"
#include "text/language_screen.hpp"
#include "text/legacy.hpp"
#include "text/table.hpp"

namespace brevik {
namespace {

void awaitRoom(Play& play, Room room) {
  play.until([room] { return currentRoom() == room; });
  // Gives the room two more frames after the change before a test looks at its objects.
  play.step(2);
}

obj_btn_lang& language(std::string_view code) {
  // The result of first is dereferenced at once, so the language grid must be on screen when this
  // is called.
  return *first<obj_btn_lang>([code](const auto& button) { return button.locale == code; });
}

obj_map_btn& course(Course which) {
  return *first<obj_map_btn>([which](const auto& button) { return button.ind == which; });
}

/// A pack service whose downloads end as the test says.
struct ScriptedPacks : Packs {
  // Five names, of which the grid shows four: ../x is not offered, while en appears without being
  // listed.
  std::vector<std::string> list(std::string_view) override { return {"../x", "de", "fr", "kk", "zz"}; }
  std::string check(std::string_view pack) override { return std::string(pack == "sound/fr" ? kReady : kNotReady); }
  std::string download(std::string_view) override { return std::string(starts ? kStarted : kError); }
  // Empties the queue as it hands it over, so each notice is delivered once.
  std::vector<Notice> poll() override { return std::exchange(news, {}); }
  // Only queues the notice; the game learns of it at its next poll, so a test has to step
  // afterwards.
  void end(const char* status) {
    news.push_back({Notice::Kind::Social, Record().set("id", "remote_assets").set("status", status)});
  }

  bool starts = true;
  std::vector<Notice> news;
};

// Valid only after scriptPacks has put a ScriptedPacks in place, as the cast itself checks
// nothing.
ScriptedPacks& packs() { return static_cast<ScriptedPacks&>(*services().packs); }
void scriptPacks(Services& all) { all.packs = std::make_unique<ScriptedPacks>(); }

TEST(MenuStart, AFamilyChoosesEnglishPlaysRedAndComesBackToTheSamePlace) {
  Play play{{.allPacks = false}};
  awaitRoom(play, Room::rm_langsel);
  // Back must not end the run here: the tap that follows still needs the language button.
  play.back();
  play.tap(language("en"));
  awaitRoom(play, Room::rm_menu_game);
  // What its things read as they are made came with the room change: the fox, and the new course's button.
  EXPECT_THAT(play.names(Event::Kind::Log),
              testing::IsSupersetOf({"Load sprite: animname_fox", "Load sprite: new_ico"}));
  EXPECT_EQ(profile().text("name"), "Quillo");
  EXPECT_THAT(play.analytics("first_entrance"), ElementsAre("language_choose,language_en"));
  play.level(Course::Colours, 4);
  play.playUntil([] { return any<obj_col_btnNext>(); });
  play.back();
  EXPECT_EQ(currentRoom(), Room::rm_menu_map);

  // Progress has to survive both launches, while the greeting fox comes only on the third.
  for (const int run : {2, 3}) {
    play.relaunch();
    awaitRoom(play, Room::rm_menu_game);
    EXPECT_EQ(getLevelProgress_v(Course::Colours), 5);
    EXPECT_EQ(any<obj_fox_hi>(), run == 3);
  }
  play.tap(course(Course::Colours).pos);
  play.playUntil([] { return !any<obj_fox_hi>(); });
  EXPECT_THAT(play.names(Event::Kind::Service), Contains("rating"));
  play.back();
  play.playUntil([&] { return play.engine().quit; });
}

TEST(MenuStart, TheFoxAndTheHandForTheWholeRunComeWithTheFirstRoomShown) {
  // A new family sees the languages first, a returning one the game menu; in both, the whole run's pictures unpack
  // with that room's own, not on their own before it.
  Play play{{.allPacks = false}};
  for (const Room shown : {Room::rm_langsel, Room::rm_menu_game}) {
    if (shown == Room::rm_menu_game) {
      play.tap(language("en"));
      awaitRoom(play, Room::rm_menu_game);
      // Clears the log of the first visit, so that the search below finds the room entry of the
      // new launch.
      play.events.clear();
      play.relaunch();
    }
    awaitRoom(play, shown);
    const auto& events = play.events;
    const auto entered = std::ranges::find_if(
        events, [&](const Event& event) { return event.kind == Event::Kind::Room && event.name == roomName(shown); });
    ASSERT_NE(entered, events.end());
    // Starts at the room entry and so cannot see anything loaded before it. The count over the
    // whole log further down covers that: an earlier load of the fox would make it two.
    const auto firstLoaded = std::find_if(entered, events.end(), [](const Event& event) {
      return event.kind == Event::Kind::Log && event.name.starts_with("Load sprite: ");
    });
    ASSERT_NE(firstLoaded, events.end());
    EXPECT_EQ(firstLoaded->name, "Load sprite: spr_col_fox") << shown;
    EXPECT_EQ(std::next(firstLoaded)->name, "Load sprite: spr_tapHand") << shown;
    EXPECT_EQ(std::ranges::count(play.names(Event::Kind::Log), "Load sprite: spr_col_fox"), 1) << shown;
    EXPECT_TRUE(findSprite("spr_col_fox") && findSprite("spr_tapHand"));
  }
}

TEST(MenuStart, ALostProfileIsReplacedEvenWhenTheLanguageComesFirst) {
  Play play;
  // The parent file still names a player, but the profile behind that name is gone. After the
  // language is chosen, the single profile listed must be the one the file names by then.
  Record().set("player", std::string(32, 'a')).save(kParentFile);
  files().remove("upd.map");
  play.relaunch();
  awaitRoom(play, Room::rm_langsel);
  play.tap(language("en"));
  awaitRoom(play, Room::rm_menu_game);
  EXPECT_THAT(getProfiles(), ElementsAre(Record::load(kParentFile)->text("player")));
}

TEST(MenuLanguage, TheDevicesLanguageLeadsAndAFailedDownloadBringsTheGridBack) {
  Play play{{.language = "de", .adjustServices = scriptPacks}};
  awaitRoom(play, Room::rm_langsel);
  Play::Texts order;
  for (const auto& button : all<obj_btn_lang>()) order.push_back(button.locale);
  EXPECT_THAT(order, ElementsAre("de", "fr", "en", "kk", "zz"));
  EXPECT_EQ(language("kk").picture().name(), "spr_btn_lang_kk");

  for (const char* status : {"error", "complete"}) {
    play.tap(language("de"));
    // The grid has to be gone, and the download under way, before the test ends it.
    play.until([] { return !any<obj_btn_lang>(); });
    packs().end(status);
    play.step(2);
    // Only the error round goes on from here: back closes the notice, no blocker may stay behind,
    // and the grid must return for the second round's tap on the same button.
    if (!any<obj_internet_fail_bg>()) continue;
    play.back();
    play.step();
    EXPECT_FALSE(any<obj_scrblock>());
  }
  EXPECT_EQ(currentRoom(), Room::rm_menu_game);
  EXPECT_EQ(ums_get_loc_text("progress"), "Fortschritt");

  // The pack is gone at the next launch, and is fetched again at once.
  play.relaunch();
  awaitRoom(play, Room::rm_langsel);
  // The check reports German as not ready, so the download starts without a tap; cancelling it
  // brings all five languages back.
  EXPECT_TRUE(first<lang_pellan>()->progress.load);
  first<lang_pellan>()->cancelDownload();
  EXPECT_EQ(count<obj_btn_lang>(), 5);
}

TEST(MenuPack, ADownloadThatDoesNotStartLeavesTheMenuFreeAndTheNextOpensTheCourse) {
  Play play{{.run = 2, .adjustServices = scriptPacks}};
  play.room(Room::rm_menu_game);
  packs().starts = false;
  play.tap(course(Course::Numbers));
  play.await<obj_internet_fail_bg>();
  play.tap(*first<obj_internet_fail_close>());
  packs().starts = true;
  play.tap(course(Course::Numbers));
  play.await<obj_content>();
  // Back during the download must not start the fox's goodbye; once the pack is complete, the
  // course opens without another tap.
  play.back();
  EXPECT_FALSE(any<obj_fox_bye>());
  packs().end("complete");
  awaitRoom(play, Room::rm_numbers_intro);
}

TEST(MenuCourses, TheRemoteSwitchSkipsTheMapExceptOnIosOrForAFinishedCourse) {
  // The switch is on in all three rows. Progress 5 on a phone goes straight to a level, while 47,
  // a finished course, or the iOS build still opens the map.
  for (const auto& [kind, progress, room] : {std::tuple{Build::Phone, 5, Room::rm_col_cons1},
                                             {Build::Phone, 47, Room::rm_menu_map},
                                             {Build::Ios, 5, Room::rm_menu_map}}) {
    Play play{{.run = 2, .build = kind, .remote = Record().set("lvl_new_logic", 1)}};
    play.room(Room::rm_menu_game);
    profile().set("colors_p", progress);
    play.tap(course(Course::Colours));
    play.step(10);
    EXPECT_EQ(currentRoom(), room);
  }
}

TEST(MenuTracker, AVisitIsReportedUnderItsOwnNameAndPlayTimeIsSaved) {
  Play play;
  play.level(Course::Colours, 6);
  play.step(seconds(91));
  // Ends the first visit and opens the next level, so the two levels report separately. The 91
  // seconds appear as spend_time 5, which is thus not a count of seconds; the saved timer does
  // hold 91. Only the visit left by back reports to_map.
  colNextLvl();
  play.step();
  play.back();
  EXPECT_THAT(play.analytics("clrs+box_<red>"), ElementsAre("curr_num_enter,1", "is_from_menu,0", "spend_time,5"));
  EXPECT_THAT(play.analytics("clrs+<yellow>"),
              ElementsAre("curr_num_enter,1", "is_from_menu,0", "spend_time,0", "to_map,2"));
  EXPECT_THAT(play.analytics("first_choise"), ElementsAre("colors,1"));
  const auto isMark = [](const Event& event) { return event.text == R"({"session_enter":"1"})"; };
  EXPECT_EQ(std::ranges::count_if(play.events, isMark), 2);

  play.relaunch();
  EXPECT_EQ(shared().timer_from_gamestart_colors.integer("first_timer"), 91);
}

TEST(MenuHub, TheParentalAreaMayAskForARatingThreeTimes) {
  Play play;
  // The calls themselves use up the allowance: the first three return true, the fourth and fifth
  // false.
  for (int check = 1; check <= 5; ++check) EXPECT_EQ(rate_us1(), check <= 3);
}

TEST(MenuTexts, FallBackToRussianAndTheOlderRoutinesAnswer) {
  Play play;
  EXPECT_EQ(ums_get_loc_text("girrafe"), "Giraffe");
  EXPECT_EQ(ums_get_loc_text("giraffe"), "invalid key");
  // The part before the colon is the language; an entry without a colon adds nothing.
  _str("hi", {"en:Hello", "nonsense"});
  EXPECT_EQ(L("hi"), "Hello");
  shared().locale = "ja";
  ums_scr_loc_text();
  EXPECT_EQ(ums_get_loc_text("progress"), "Прогресс");
  // Unlike the table above, these two do not fall back: hi exists in English only, so under ja it
  // yields nothing.
  EXPECT_FALSE(L("hi") || getTranslate("termsOfUseKey"));
  EXPECT_EQ(get_lang_number("vi") + get_lang_number("kk"), 20);
  EXPECT_EQ(get_room_name(Room::rm_col_repeat3), "check_knowledge_socks");
}

TEST(MenuCourses, TheNewNumbersBurstWaitsWhileTheFoxSaysGoodBye) {
  Play play{{.run = 2}};
  play.room(Room::rm_menu_game);
  play.step(3);
  auto* burst = first<obj_map_confetti>();
  ASSERT_NE(burst, nullptr);
  const float playing = burst->frame;
  play.step(2);
  EXPECT_GT(burst->frame, playing);
  play.back();
  play.await<obj_fox_bye>();
  // Taken once the fox has appeared; ten frames later the value must be exactly the same, so the
  // burst is held still and not merely slowed.
  const float waiting = burst->frame;
  play.step(10);
  EXPECT_EQ(burst->frame, waiting);
}

TEST(MenuSeason, WinterThatArrivesLateBringsItsOwnLandscape) {
  Play play;
  play.room(Room::rm_menu_game);
  // The room is entered a second time because the landscape is chosen on entry.
  shared().Change_Season = 0;
  play.room(Room::rm_menu_game);
  EXPECT_EQ(first<menu_game_control>()->picture().art().pages.front().file, "sd/menu_game/bg.png");
  play.back();
  EXPECT_EQ(play.await<obj_fox_bye>().skin(), "winter");
}

TEST(MenuLanguage, LanguagesThatASlowServerNamesLateJoinTheGrid) {
  // The plain Packs names no languages, so the grid starts with English alone. Swapping in the
  // scripted service during the run plays the late answer, and English must keep its place when
  // the other four join.
  Play play{{.adjustServices = [](Services& all) { all.packs = std::make_unique<Packs>(); }}};
  awaitRoom(play, Room::rm_langsel);
  ASSERT_EQ(count<obj_btn_lang>(), 1);
  const Vec2 firstPlace = language("en").pos;
  scriptPacks(services());
  play.step(seconds(5));
  ASSERT_EQ(count<obj_btn_lang>(), 5);
  EXPECT_EQ(language("en").pos, firstPlace);
}

}  // namespace
}  // namespace brevik

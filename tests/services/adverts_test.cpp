/*
 * Checks full-screen adverts, which a request shows once one has loaded, and the promotion banners
 * that appear on the map. Most tests run a whole game through Play and read what happened from its
 * service events by way of textsOf. Where a real server is needed they use Served; the cache test
 * instead puts in CannedWeb and StoreWithAppB, which answer at once and with known content.
 * Loading takes real time while the game counts frames, so the two kinds of waiting are kept
 * apart.
 */
#include "services/adverts.hpp"

#include <thread>

#include "audio/voices.hpp"
#include "core/sprites.hpp"
#include "course/progress.hpp"
#include "services/promotion.hpp"
#include "support/served.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

// Collects the texts of the service events with this name, oldest first, so that a test can
// compare both their number and their order.
Play::Texts textsOf(const Play& play, std::string_view name) {
  Play::Texts texts;
  for (const Event& event : play.events) {
    if (event.kind == Event::Kind::Service && event.name == name) texts.push_back(event.text);
  }
  return texts;
}

// Runs the game until the loader reports an advert. The loader is dereferenced unchecked, so it
// must already exist.
void awaitAdvert(Play& play) {
  eventually([] { return first<mediation>()->int_load; }, &play);
}

TEST(ServedAdverts, OneShowsWhenLoadedHoldsTheGameAndIsFollowedByThirtyQuietSeconds) {
  const Served served;
  // Just the low unit can load: 5 is not a unit, the picture of med is a JSON file, and that of
  // high is not a web address.
  writeWholeFile(served.folder.path + "/mediation.json", R"({"units": [5,
      {"id": "sample/low", "picture": "{base}/art/builtin/spr_btnHome.png"},
      {"id": "sample/med", "picture": "{base}/remote.json"}, {"id": "sample/high", "picture": "file:///etc/passwd"}]})");
  Play play{served.setup()};
  play.room(Room::rm_for_tests);
  // Asking before anything has loaded shows nothing, and the call is not remembered for later.
  requestInterstitial();
  EXPECT_FALSE(any<Interstitial>());
  awaitAdvert(play);
  EXPECT_THAT(textsOf(play, "interstitial_load"), ElementsAre("low"));

  speakLine("colors/col_red_tap");
  play.step(3);
  requestInterstitial();
  play.step(seconds(10));
  EXPECT_TRUE(any<obj_fsnd>()) << "the line waits under the advert";
  // The tap in the middle must not close the advert, because the next line still fetches its close
  // button.
  play.tap(view().centre());
  play.tap(first<Interstitial>()->closeButton());
  EXPECT_FALSE(any<Interstitial>());
  const int closedAt = frameNumber();
  // More than 20 frames of the line remain after ten seconds under the advert, so it was held and
  // did not run on silently.
  EXPECT_GT(play.until([] { return !any<obj_fsnd>(); }), 20) << "and is then heard to its end";

  // Frames are held back while the next one loads, so that the cool-down is still running.
  play.step(seconds(2));
  eventually(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return first<mediation>()->int_load;
      },
      &play);
  // Asks again on each pass, so the advert appears as soon as the cool-down allows and its frame
  // can be measured.
  play.until([&] {
    requestInterstitial();
    return any<Interstitial>();
  });
  // The thirty seconds count from the closing of the last advert, not from its showing, with two
  // frames of tolerance.
  EXPECT_NEAR(frameNumber() - closedAt, seconds(30), 2);
  play.step(Interstitial::kLongestShow);
  EXPECT_THAT(textsOf(play, "interstitial_closed"), SizeIs(2)) << "one that nobody closes goes by itself";
}

TEST(Adverts, TheBackKeyThatClosesOneDoesNotAlsoLeaveTheLevelBehindIt) {
  Play play;
  play.room(Room::rm_for_tests);
  spawn<Interstitial>({}, builtinSprite("spr_btnHome"), Callback{});
  play.level(Course::Colours, 4);
  // A single press: if the level took it as well, the room would no longer be rm_col_learn.
  play.back();
  EXPECT_FALSE(any<Interstitial>());
  EXPECT_EQ(currentRoom(), Room::rm_col_learn);
}

TEST(Adverts, NoneComesWithoutAConfigFile) {
  Play play;
  play.room(Room::rm_menu_map);
  // Four rounds of 20 seconds go well past the thirty quiet seconds, so a cool-down cannot be why
  // nothing shows.
  for (int i = 0; i < 4; ++i) {
    play.step(seconds(20));
    requestInterstitial();
    EXPECT_FALSE(any<Interstitial>() || any<obj_velta_obj>());
  }
}

TEST(Adverts, ADownloadedPictureThatDoesNotReadIsRefusedAndLogged) {
  Stage stage;
  // Four by four pixels with four bytes each, 64 bytes in all, every one at 255.
  const Image small{{.width = 4, .height = 4}, std::vector<uint8_t>(4 * 4 * 4, 255)};
  // Bytes after the end once brought the game down; they are passed over like any reader does.
  files().write("adverts/next.png", encodePng(small) + std::string("\x7f\xff\xff\xffzzzz", 8) + std::string(8, '\0'));
  EXPECT_TRUE(readDownloadedImage("adverts/next.png", 64));
  // The last argument limits the dimensions: a side of 4 passes under 64 but not under 2.
  EXPECT_FALSE(readDownloadedImage("adverts/next.png", 2)) << "larger than an advert may be";
  files().write("adverts/next.png", "<html>");
  EXPECT_FALSE(readDownloadedImage("adverts/next.png", 64));
  // Two entries for three reads: the oversized picture and the HTML text are logged, the good one
  // is not.
  EXPECT_THAT(stage.names(Event::Kind::Log),
              ElementsAre("Cannot read the picture adverts/next.png", "Cannot read the picture adverts/next.png"));
}

// Sets the course before entering the room, so that the map already finds it when it starts.
void openMap(Play& play) {
  shared().cur_learn = Course::Colours;
  play.room(Room::rm_menu_map);
}

TEST(ServedPromotion, BannersAlternateAppsAndSidesAndATapOpensTheLink) {
  const Served served;
  Play play{served.setup()};
  openMap(play);
  eventually([] { return any<obj_velta_obj>(); }, &play);
  play.until([&] { return textsOf(play, "banner").size() == 2; });
  // Leaves the map for a while to show that the alternation carries on: the third banner is "1
  // left" again and does not repeat "0 right".
  play.room(Room::rm_for_tests);
  play.step(seconds(20));
  openMap(play);
  auto& banner = play.await<obj_velta_obj>();
  play.step(30);
  play.tap(banner);
  EXPECT_THAT(textsOf(play, "banner"), ElementsAre("1 left", "0 right", "1 left"));
  EXPECT_THAT(textsOf(play, "open_link"), ElementsAre("https://example.org/store?id=com.tunzel.whale&hl=en"));
  EXPECT_FALSE(any<obj_velta_obj>());
  // The tap removes the banner, while the object counted here stays.
  EXPECT_EQ(count<obj_Velta>(), 1);
}

/// Answers every text request at once with one reply, and notes the files asked for.
struct CannedWeb : Web {
  int getText(std::string_view) override { return answer(Record().set("result", reply)); }
  // Writes the same built-in picture whatever the address, so that each fetch yields a readable
  // image, and notes the address for the test.
  int getFile(std::string_view url, std::string_view file) override {
    fetched->emplace_back(url);
    files().write(file, files().read("builtin/spr_btnHome.png").value());
    return answer({});
  }
  // Queues the notice before the caller has the id. That works because the notice waits for the
  // next poll, and both carry the same number, counted from 1.
  int answer(Record data) {
    notices.push_back({Notice::Kind::Web, data.set("id", ++id).set("status", 0)});
    return id;
  }
  // Hands over the waiting notices and leaves the list empty, so each is delivered once.
  std::vector<Notice> poll() override { return std::exchange(notices, {}); }

  std::string reply;
  // Points to a list owned by the test, as this object is rebuilt on each relaunch. It must be set
  // before the first getFile.
  Play::Texts* fetched = nullptr;
  std::vector<Notice> notices;
  int id = 0;
};

// Reports com.b as the one installed app, so of the two adverts only A, at index 0, may be shown.
struct StoreWithAppB : Store {
  bool online() override { return true; }
  bool isInstalled(std::string_view id) override { return id == "com.b"; }
};

TEST(Promotion, TheCacheFollowsOnlyGoodRepliesAndInstalledAppsAreSkipped) {
  // The line break inside the reply shows that the cache keeps the text exactly as it came and
  // does not write it out anew.
  const std::string two =
      "{\"ads\": [{\"link\": \"x?id=com.a\", \"img\": \"A\"},\n{\"link\": \"x?id=com.b&hl=en\", \"img\": \"B\"}]}";
  const std::string onlyB = R"({"sec": [], "ads": [{"link": "x?id=com.b", "img": "B"}]})";
  struct Case {
    std::string reply;
    Play::Texts fetched;
    std::string cached;
    bool shows;
  };
  std::string reply;
  Play::Texts fetched;
  // The setup reads reply through a reference each time services are built, so a case has to set
  // it before relaunching.
  Play play{{.run = 2, .config = Record().set("promotion_host", "host"), .adjustServices = [&](Services& all) {
               auto web = std::make_unique<CannedWeb>();
               web->reply = reply;
               web->fetched = &fetched;
               all.web = std::move(web);
               all.store = std::make_unique<StoreWithAppB>();
             }}};
  // The order matters, since each case inherits the files of the one before. The second sends the
  // same reply and so fetches nothing; the third and fourth leave the cached text of two in place
  // but show no banner. The fifth replaces it, yet its one app is installed.
  for (const Case& run : std::vector<Case>{{two, {"A", "B"}, two, true},
                                           {two, {}, two, true},
                                           {R"({"err": 0})", {}, two, false},
                                           {"<html>", {}, two, false},
                                           {onlyB, {"B"}, onlyB, false},
                                           {R"({"ads": 3})", {}, R"({"ads": 3})", false}}) {
    SCOPED_TRACE(run.reply);
    reply = run.reply;
    fetched.clear();
    play.relaunch();
    play.events.clear();
    openMap(play);
    play.step(seconds(20));
    EXPECT_EQ(fetched, run.fetched);
    EXPECT_EQ(files().read("velta/velta.json"), run.cached);
    EXPECT_EQ(!textsOf(play, "banner").empty(), run.shows);
    // A banner text starts with the index of its app, so "0 " means A. An empty list passes too,
    // which suits the cases that show nothing.
    EXPECT_THAT(textsOf(play, "banner"), testing::Each(testing::StartsWith("0 ")));
  }
}

}  // namespace
}  // namespace brevik

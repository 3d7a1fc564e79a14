/*
 * Runs the parts that talk to the outside (file downloads, analytics sinks, remote settings and
 * store links) against a local server, or against recorded events where nothing is sent. Served
 * supplies the server, and its config supplies the addresses and the CA file that clients connect
 * with. Answers come in from other threads, so the tests wait with eventually before they compare.
 * State shared with a request handler is declared before Served, so that it outlives the server
 * that uses it.
 */
#include "platform/outside.hpp"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/http.hpp"
#include "services/analytics.hpp"
#include "support/served.hpp"

namespace brevik {
namespace {

using namespace std::chrono_literals;

// Adds one plain answer and one redirect to it; the other routes each break a download in their
// own way.
void addBadRoutes(httplib::Server& http) {
  http.Get("/fine", [](auto&, auto& response) { response.set_content("fine", "text/plain"); });
  http.Get("/moved", [](auto&, auto& response) { response.set_redirect("/fine"); });
  http.Get("/error", [](auto&, auto& response) { response.status = 500; });
  http.Get("/circle", [](auto&, auto& response) { response.set_redirect("/circle"); });
  http.Get("/to-file", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
  // 5 << 20 is 5,242,880 bytes, which has to lie above the size that a download may reach.
  http.Get("/huge", [](auto&, auto& response) { response.set_content(std::string(5 << 20, 'x'), "image/png"); });
  http.Get("/cut", [](auto&, auto& response) {
    // Promises 100 bytes, writes three, and returns false when asked to go on from offset 3. The
    // server then breaks off, so the client sees a body shorter than its declared length.
    response.set_content_provider(100, "text/plain",
                                  [](size_t from, size_t, auto& sink) { return from == 0 && sink.write("abc", 3); });
  });
}

// Flattens the batches into "name text" lines and keeps their order, so that tests need not know
// how events were grouped. A field that is absent counts as empty text; a body that is not JSON
// throws and fails the test.
std::vector<std::string> eventsIn(const std::vector<std::string>& batches) {
  std::vector<std::string> events;
  for (const std::string& body : batches) {
    const auto batch = nlohmann::json::parse(body);
    for (const auto& event : batch["events"]) events.push_back(event.value("name", "") + " " + event.value("text", ""));
  }
  return events;
}

TEST(ServedWeb, OnlyAWholeAnswerOverTheWebIsSaved) {
  for (const auto scheme : {Server::Scheme::Http, Server::Scheme::Https}) {
    const Served served(addBadRoutes, scheme);
    // Fetches one address into a fresh folder and tells whether it was saved. The folder must hold
    // something exactly when the status is 0, so a failed download that leaves a partial file is
    // caught here as well.
    const auto saves = [&](const std::string& url, const std::string& caFile) {
      const TemporaryFolder save;
      const auto web = connectWeb(caFile, save.path);
      web->getFile(url, "icon.png");
      std::vector<Notice> notices;
      // The notices are kept from the same poll that ends the wait, since a later poll need not
      // deliver them again.
      eventually([&] { return !(notices = web->poll()).empty(); });
      const bool done = notices[0].data.integer("status") == 0;
      EXPECT_EQ(std::filesystem::is_empty(save.path), !done) << url;
      return done;
    };
    const std::string base = served.server.base();
    const std::string trusted = served.server.config().text("ca_file");
    EXPECT_TRUE(saves(base + "/moved", trusted));
    for (const char* path : {"/error", "/absent", "/circle", "/to-file", "/huge", "/cut"}) {
      EXPECT_FALSE(saves(base + path, trusted)) << path;
    }
    EXPECT_FALSE(saves("file:///etc/passwd", trusted));
    // Nothing is expected to listen on port 1, so this stands for a refused connection.
    EXPECT_FALSE(saves("http://127.0.0.1:1/", trusted));
    // Plain Http has no certificate to check, so the same call succeeds there and has to fail over
    // Https.
    EXPECT_EQ(saves(base + "/fine", ""), scheme == Server::Scheme::Http) << "a certificate that nobody vouches for";
  }
}

TEST(ServedWeb, ASilentServerIsGivenUpOnAndDoesNotHoldUpQuitting) {
  std::atomic<int> waiting = 0;
  std::atomic<bool> over = false;
  const Served served([&](httplib::Server& http) {
    // Counts each request once and then holds it until over is set, so the server accepts
    // connections but stays silent.
    http.set_pre_routing_handler([&](auto&, auto&) {
      for (++waiting; !over;) std::this_thread::sleep_for(5ms);
      return httplib::Server::HandlerResponse::Unhandled;
    });
  });
  const Record settings = served.server.config();
  {
    // The inner braces matter: Play is destroyed while its requests still hang. As over is set
    // later, a destructor that waited for answers would hold up the test here.
    Play play{{.config = settings}};
    ums_new_send_event("a", "b", "c");
    eventually([&] { return waiting >= 4; }, &play);
  }
  // The server has still answered nobody.
  EXPECT_FALSE(fetch({served.server.base(), settings.text("ca_file"), 100, 200ms}, {}));
  // Lets the held handlers return before served is destroyed; otherwise their threads would loop
  // on while the server tries to stop.
  over = true;
}

TEST(ServedAnalytics, EventsArriveOnceAndInOrderAfterAnOutage) {
  std::atomic<int> refusals = 0;
  std::string authorization;
  Served served([&](httplib::Server& http) {
    http.set_pre_routing_handler([&](const auto& request, auto& response) {
      // Once a refusal has been counted, requests pass on to the normal routes and authorization
      // is left alone. What is checked below is therefore the header of the refused request.
      if (refusals > 0) return httplib::Server::HandlerResponse::Unhandled;
      authorization = request.get_header_value("Authorization");
      response.status = 503;
      ++refusals;
      return httplib::Server::HandlerResponse::Handled;
    });
  });
  const Record settings = served.server.config();
  auto sink = connectAnalytics(settings.text("analytics1_url"), settings.text("ca_file"));
  sink->start("app", "key");
  std::vector<std::string> sent;
  // The events are numbered from 0 to 249, so the comparison of the whole list shows a lost,
  // repeated or swapped one.
  for (int i = 0; i < 250; ++i) {
    sink->send("event", std::to_string(i));
    sent.push_back("event " + std::to_string(i));
  }
  // The wait uses >= because a batch sent twice would overshoot 250; it then fails at the
  // comparison below instead of in the wait.
  eventually([&] { return eventsIn(served.batches("analytics1")).size() >= sent.size(); });
  EXPECT_EQ(eventsIn(served.batches("analytics1")), sent);
  EXPECT_EQ(authorization, "Bearer key");
}

TEST(ServedAnalytics, TheSecretKeyTravelsOnlyOverHttps) {
  for (const auto scheme : {Server::Scheme::Https, Server::Scheme::Http}) {
    std::mutex seen;
    // Starts unset because a request without the header gives an empty text. Over Http the test
    // can thus tell a request that carried no key from no request at all.
    std::optional<std::string> authorization;
    Served served(
        [&](httplib::Server& http) {
          http.set_pre_routing_handler([&](const auto& request, auto&) {
            // The handler runs on a server thread, so it shares this lock with the comparison at
            // the end of the loop.
            const std::lock_guard lock(seen);
            authorization = request.get_header_value("Authorization");
            return httplib::Server::HandlerResponse::Unhandled;
          });
        },
        scheme);
    const Record settings = served.server.config();
    auto sink = connectAnalytics(settings.text("analytics1_url"), settings.text("ca_file"));
    sink->start("app", "key");
    sink->send("event", "1");
    eventually([&] { return !served.batches("analytics1").empty(); });
    const std::lock_guard lock(seen);
    EXPECT_EQ(authorization, scheme == Server::Scheme::Https ? "Bearer key" : "") << settings.text("analytics1_url");
  }
}

TEST(ServedGame, BothFormsOfAnEventArriveAndTheKeyIsNeverLogged) {
  Served served;
  auto setup = served.setup();
  // A word that would not turn up by chance, so that finding it in an event can only mean that the
  // key was written there.
  setup.config.set("analytics1_secret_key", "hushhush");
  Play play{setup};
  // The same event takes two forms: the first sink gets the text "tap_next,3", the second a JSON
  // object with the number as text, {"tap_next":"3"}.
  ums_new_send_event("clrs+socks", "tap_next", 3);
  // A quote, a backslash and a line break would each spoil the JSON of the second sink if they
  // were not escaped.
  ums_new_send_event("odd", "a\"b", "c\\\n");
  // Looks for at least one match and ignores the rest, because the running game may send events of
  // its own.
  const auto arrived = [&](const char* sink, const char* event) {
    return std::ranges::count(eventsIn(served.batches(sink)), event) > 0;
  };
  eventually([&] {
    return arrived("analytics1", "clrs+socks tap_next,3") && arrived("analytics2", R"(clrs+socks {"tap_next":"3"})") &&
           arrived("analytics2", R"(odd {"a\"b":"c\\\n"})");
  });
  for (const Event& event : play.events) EXPECT_THAT(event.name + event.text, Not(testing::HasSubstr("hushhush")));
}

TEST(ServedGame, RemoteValuesOfTheWrongTypeKeepTheirDefaults) {
  const Served served;
  // Change_Season is the one value here with a usable type that is checked. Its change to 0 shows
  // that the file has been applied, so the two defaults below are not merely read too early.
  writeWholeFile(served.folder.path + "/remote.json",
                 R"({"Change_Season": 0, "Time_gymnastic": [1], "No_inter_col_shp": "x", "HomeBtnTiming": 1e300})");
  Play play{served.setup()};
  eventually([] { return shared().Change_Season == 0; }, &play);
  EXPECT_EQ(shared().time_gym, 600);
  EXPECT_EQ(shared().nointer_col_shp, 1);
}

TEST(Store, OnlyWebAndStoreLinksAreOpened) {
  Play play;
  // Of these eight links the first two are to be opened. The sixth starts like a good one but
  // contains a space.
  for (const char* link : {"https://a.example/x?id=1&b=2", "market://details?id=com.a", "file:///etc/passwd", "--help",
                           "javascript:alert(1)", "https://a.example/ x", "/bin/sh", ""}) {
    services().store->openLink(link);
  }
  services().store->askForRating();
  EXPECT_FALSE(services().store->promote("start"));
  // Also proves that neither the rating request nor the promotion recorded a service event, since
  // the list holds just the two links.
  EXPECT_THAT(play.names(Event::Kind::Service), ElementsAre("open_link", "open_link"));
}

TEST(Store, ThePromotionOpensItsPageOnceARun) {
  brevik::Setup setup;
  setup.config.set("store_promotion_url", "https://store.example/promo?app=1");
  Play play{setup};
  EXPECT_TRUE(services().store->promote("start"));
  EXPECT_FALSE(services().store->promote("pc"));
  std::vector<std::string> opened;
  for (const Event& event : play.events) {
    if (event.kind == Event::Kind::Service && event.name == "open_link") opened.push_back(event.text);
  }
  // The configured address already has a query, so the placement is joined with "&". The list has
  // one entry, so the second call opened nothing.
  EXPECT_THAT(opened, ElementsAre("https://store.example/promo?app=1&placement=start"));
}

}  // namespace
}  // namespace brevik

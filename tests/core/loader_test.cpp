/*
 * Loads pictures through manifests, paths and room changes, and checks which of them stay
 * registered, which keep their pixels in memory and how large their pages are read. A picture and
 * its name can outlive its pixels: isPutAside tells that they are gone, and pixels() brings them
 * back, so a check can change what the next one sees. Tests that depend on the measured sizes set
 * those lists before they load, because loading goes by them. The last tests cover the screen fit,
 * the saved language, the noise and a few helpers.
 */
#include <zlib.h>

#include "core/legacy.hpp"
#include "core/noise.hpp"
#include "core/settings.hpp"
#include "core/sprites.hpp"
#include "core/utilities.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/image.hpp"
#include "support/stage.hpp"
#include "ui/buttons.hpp"

namespace brevik {
namespace {

constexpr const char* kShadow = "col_learn/spr_col_fox_shadow_0.png";

TEST(Loader, ARoomChangeFreesAllButPersistentPictures) {
  Stage stage;
  const auto before = graphics().usage();
  // The true marks an entry as persistent. "replaced" has it here but not in the second list, and
  // the later listing decides: it goes at the room change, while "stays" does not.
  loadManifest({{"stays", kShadow, true}, {"replaced", kShadow, true}, {.name = "moved", .file = kShadow, .xo = -64}});
  loadManifest({{"replaced", "col_learn/spr_col_blotch_0.png"}});
  // An xo without a yo moves the origin only sideways; its height stays in the middle.
  EXPECT_EQ(sprite("moved").origin(), Vec2(-64, sprite("moved").height() / 2));
  EXPECT_EQ(sprite("stays").origin(), sprite("stays").size() / 2) << "one file, but an origin each";
  EXPECT_EQ(loadSprite("stays", "not read.png"), sprite("stays"));

  // With the loader off, the change frees nothing, so "moved" is still found after it. The plain
  // change that follows is the one that frees.
  room_goto_f(Room::rm_for_tests, Loader::Off);
  stage.step();
  EXPECT_TRUE(findSprite("moved"));
  stage.room(Room::rm_for_tests);
  stage.step(11);
  EXPECT_FALSE(findSprite("moved") || findSprite("replaced"));
  // The persistent picture is still held, but no room near lists it, so its pixels wait on the disk.
  EXPECT_TRUE(isPutAside(sprite("stays")));
  EXPECT_EQ(graphics().usage().textures, before.textures);
}

TEST(Loader, AListUnpackedHeaviestFirstRegistersEachPictureUnderItsOwnName) {
  Stage stage{{.run = 2, .render = true}};
  // Light, heavy, a skeleton between them, and one read only when drawn.
  const Manifest list{{"shadow", kShadow},
                      {"fox", "col_learn/fox.json"},
                      {"hand", "col_learn/hand.json"},
                      {.name = "hug", .file = "col_learn/fon0/hugs_foxes.json", .later = true},
                      {"blotch", "col_learn/spr_col_blotch_0.png"}};
  loadManifest(list);
  EXPECT_TRUE(isPutAside(sprite("hug")));
  EXPECT_FALSE(isPutAside(sprite("fox")) || isPutAside(sprite("shadow")));
  // Loads each file again by itself and compares kind and size, which would differ if unpacking in
  // another order had put a picture under its neighbour's name.
  for (const ManifestEntry& entry : list) {
    const Picture alone = loadPicture("sd/" + entry.file);
    EXPECT_EQ(sprite(entry.name).isSkeleton(), alone.isSkeleton()) << entry.name;
    EXPECT_EQ(sprite(entry.name).size(), alone.size()) << entry.name;
  }
}

TEST(Loader, KeptPicturesThatNoRoomNearListsWaitOnTheDiskUntilListedOrDrawn) {
  Stage stage;
  stage.room(Room::rm_menu_game);
  stage.step();
  const Manifest menu = room_manifest(Room::rm_menu_game);
  const auto kept = std::ranges::find_if(menu, [](const ManifestEntry& entry) { return entry.p; });
  ASSERT_NE(kept, menu.end());
  const Picture picture = sprite(kept->name);
  const Vec2 size = picture.art().pages[0].texture->size();
  const auto inMenu = graphics().usage();

  // The room left and the one before it keep theirs.
  for (const bool aside : {false, false, true}) {
    stage.room(Room::rm_for_tests);
    stage.step();
    EXPECT_EQ(isPutAside(picture), aside);
  }
  EXPECT_LT(graphics().usage().bytes, inMenu.bytes);
  EXPECT_EQ(picture.art().pages[0].pixels()->size(), size) << "drawing it reads it again";
  // The check above brought the pixels back. They have to go again, or the menu would have nothing
  // to read when it is entered below.
  putAside(picture);

  // Listed again, it is the same picture, "Already loaded", with its pixels read before the room starts.
  stage.events.clear();
  stage.room(Room::rm_menu_game);
  stage.step();
  EXPECT_EQ(sprite(kept->name), picture);
  EXPECT_FALSE(isPutAside(picture));
  EXPECT_THAT(stage.names(Event::Kind::Log), Contains("Already loaded " + kept->name));
  EXPECT_EQ(picture.art().pages[0].texture->size(), size);
}

TEST(Loader, TheNextRoomLoadsOnlyOnceTheLastRoomsThingsAreGone) {
  Stage stage{{.run = 2, .render = true}};
  const auto bare = graphics().usage();
  const Manifest menu = room_manifest(Room::rm_menu_game);
  const auto next = std::ranges::find_if(menu, [](const ManifestEntry& entry) { return !entry.p; });
  ASSERT_NE(next, menu.end());
  // "there too" holds a file that the menu also lists, but under a name of the test's own, and
  // that name has to go with the room all the same.
  loadManifest({{"only here", kShadow}, {"there too", next->file}});

  // It goes with its room, so what it saw is kept out here.
  bool sawNext = true;
  struct Leaver : Object {
    // Looks for the next room's name and also for a changed texture count, so pictures that were
    // loaded or freed too early show even if the name is not registered yet.
    void roomEnd() override { *saw = bool(findSprite(name)) || graphics().usage().textures != textures; }
    std::string name;
    int textures = 0;
    bool* saw = nullptr;
  };
  auto& leaver = spawn<Leaver>({});
  leaver.name = next->name;
  // The flag starts as true and only roomEnd writes it, so a roomEnd that does not run fails the
  // check too.
  leaver.saw = &sawNext;
  room_goto_f(Room::rm_menu_game);
  leaver.textures = graphics().usage().textures;  // with the last frame's picture, for the crossfade
  EXPECT_FALSE(findSprite(next->name)) << "chosen at the call, loaded at the change";
  stage.step();
  EXPECT_FALSE(sawNext) << "the leaving room's things still lived while the next room's pictures loaded";
  EXPECT_TRUE(findSprite(next->name));
  EXPECT_FALSE(findSprite("only here") || findSprite("there too"));
  EXPECT_GT(graphics().usage().textures, bare.textures);
}

TEST(Loader, TheHomeButtonOfEveryLevelIsReadOnceARun) {
  Stage stage{{.run = 2, .render = true}};
  const auto& first = spawn<obj_btnHome>({});
  // The pictures are copied out before the room change, since the first button need not outlive
  // it.
  const Picture button = first.picture();
  const Picture popUp = first.popUp;
  stage.room(Room::rm_for_tests);
  stage.step();
  // Counted after the change has settled, so that the second button is the only thing left that
  // could raise it.
  const auto textures = graphics().usage().textures;
  const auto& next = spawn<obj_btnHome>({});
  EXPECT_EQ(next.picture(), button);
  EXPECT_EQ(next.popUp, popUp);
  EXPECT_EQ(graphics().usage().textures, textures) << "read again";
}

TEST(Loader, PicturesOfALaterStageAreRegisteredAtTheChangeAndReadWhenBroughtBack) {
  Stage stage{{.run = 2, .render = true}};
  graphics().drawnSizes.clear();  // every page read whole, as large as its file
  const std::vector<std::string> later{"later still", "later skeleton"};
  loadManifest({{"now", kShadow},
                {.name = "later still", .file = "col_learn/spr_col_blotch_0.png", .later = true},
                {.name = "later skeleton", .file = "col_cons1/crow.json", .later = true}});
  const auto loaded = graphics().usage();
  EXPECT_FALSE(isPutAside(sprite("now")));
  for (const std::string& name : later) {
    EXPECT_TRUE(isPutAside(sprite(name))) << name;
    EXPECT_GT(sprite(name).width(), 0) << name << " has its size before its pixels";
  }
  EXPECT_EQ(stage.takeMissing(), std::vector<std::string>{});

  bringBackSprites(later);
  EXPECT_FALSE(isPutAside(sprite("later still")) || isPutAside(sprite("later skeleton")));
  EXPECT_GT(graphics().usage().bytes, loaded.bytes);
  const auto stored = inspectPng(*files().read("sd/col_learn/spr_col_blotch_0.png"));
  ASSERT_TRUE(stored);
  // This holds because drawnSizes was emptied above; with a size listed for the file, the page
  // could have been read smaller.
  EXPECT_EQ(sprite("later still").art().pages[0].texture->size(), Vec2(stored->width, stored->height));

  putAsideSprites(later);
  EXPECT_TRUE(isPutAside(sprite("later still")) && isPutAside(sprite("later skeleton")));
  // Putting the pictures aside gives back exactly the bytes that bringing them back took.
  EXPECT_EQ(graphics().usage().bytes, loaded.bytes);
}

/// Draws one picture where the test says, as large as it says.
struct Showing : Object {
  void draw(Canvas& canvas) override { canvas.draw(shown, {512, 256}, {.scale = both(scale)}); }
  Picture shown;
  float scale = 1;
};

TEST(Loader, APageIsReadOnlyAsLargeAsTheWindowShowsItYetStaysTheSamePicture) {
  Stage stage{{.run = 2, .window = {1280, 640}, .render = true}};
  const std::string path = std::string("sd/") + kShadow;
  const auto file = inspectPng(*files().read(path));
  ASSERT_TRUE(file);
  const Vec2 stored(file->width, file->height);
  // Asking for pixels() also rereads a page that has become too small for the window, which is why
  // the check after the port is doubled needs no step in between.
  const auto textureOf = [](const Picture& picture) { return picture.art().pages[0].pixels()->size(); };
  // Samples 81 by 41 points, 3 units apart, from -120 to 120 across and -60 to 60 down. Equal
  // lists mean that a tap hits or misses alike at each of these 3,321 points.
  const auto solidity = [](const Picture& picture) {
    std::vector<bool> solid;
    for (float y = -60; y <= 60; y += 3) {
      for (float x = -120; x <= 120; x += 3) solid.push_back(picture.solidAt({x, y}));
    }
    return solid;
  };

  graphics().drawnSizes.clear();
  Picture whole = loadPicture(path);
  const Vec2 size = whole.size();
  const auto solid = solidity(whole);
  EXPECT_EQ(textureOf(whole), stored);
  whole = {};

  // Its file holds 2 pixels a unit, and it is drawn at most as large as it is: half a window pixel a pixel of the file
  // at one window pixel a unit. This window shows 1.25 a unit.
  graphics().drawnSizes = {{path, 0.5f}};
  Picture read = loadPicture(path);
  EXPECT_EQ(read.size(), size);
  EXPECT_EQ(solidity(read), solid) << "taps find what they found in the whole file";
  const Vec2 smaller = textureOf(read);
  // The window shows 1280 pixels for 1024 units, or 1.25 a unit, and 0.5 * 1.25 is 0.625 of the
  // file's width. A file 512 wide would need 320 pixels, and the two bounds would accept 320 up
  // to, but not including, 384.
  EXPECT_LT(smaller.x, stored.x * 0.75f);
  EXPECT_GE(smaller.x, std::floor(stored.x * 0.625f)) << "at least as many pixels as the window shows";

  auto& showing = spawn<Showing>({});
  showing.shown = read;
  stage.step();
  EXPECT_THAT(stage.names(Event::Kind::Log), Not(Contains(std::string(kReadTooSmall) + path)));
  EXPECT_EQ(textureOf(read), smaller);

  // A window twice as wide needs more than the file holds.
  graphics().port = graphics().port * 2;
  EXPECT_EQ(textureOf(read), stored);
  graphics().port = graphics().port / 2;
  // Both holders let go of the picture, so that the load below starts afresh at the halved port
  // and does not get the page that was just read whole.
  showing.shown = read = {};
  read = loadPicture(path);
  EXPECT_EQ(textureOf(read), smaller);
  showing.shown = read;

  // Drawn larger than any draw that was measured, it is read whole from then on, and the log tells.
  showing.scale = 2;
  stage.step(2);
  EXPECT_THAT(stage.names(Event::Kind::Log), Contains(std::string(kReadTooSmall) + path));
  EXPECT_EQ(textureOf(read), stored);
  EXPECT_EQ(textureOf(loadPicture(path)), stored);
  EXPECT_EQ(stage.takeMissing(), std::vector<std::string>{});
}

TEST(Loader, TheMeasureKeepsOfARoomTheLeastAPageIsDrawnAtInEveryEntryAndInEachEntrysFirstFrame) {
  Stage stage;
  const std::string path = std::string("sd/") + kShadow;
  graphics().measuredSizes.emplace();
  // The result is dropped on purpose: the call empties what has been gathered so far.
  graphics().takeMeasuredLeast();
  auto& showing = spawn<Showing>({});
  // Lets the one object live through the room changes, so that it draws in each entry.
  showing.lasting = true;
  showing.shown = loadPicture(path);
  // Sizes are measured in units for each pixel of the file. At 2 pixels a unit this is 0.5, so a
  // draw at scale 0.25 measures 0.125.
  const float unitsAPixel = 1 / inspectPng(*files().read(path))->density;
  // One entry into the room: a first frame, a later frame, and a last one at scale 1. Because of
  // that last frame, the least has to be remembered from an earlier one.
  const auto enter = [&](float first, float later) {
    showing.scale = first;
    stage.room(Room::rm_for_tests);
    stage.step();
    showing.scale = later;
    stage.step();
    showing.scale = 1;
    stage.step();
  };
  const auto least = [&] { return graphics().takeMeasuredLeast().least.at({"rm_for_tests", path}); };

  enter(0.5f, 0.125f);
  enter(0.25f, 1);
  // The entries' least scales are 0.125 and 0.25, and the larger, 0.25, is kept. Their first
  // frames are at 0.5 and 0.25, which keeps 0.5.
  const Graphics::Least both = least();
  EXPECT_NEAR(both.anyFrame, 0.25f * unitsAPixel, 1e-4f) << "as small as both entries draw it, not the least of all";
  EXPECT_NEAR(both.firstFrame, 0.5f * unitsAPixel, 1e-4f);
  EXPECT_NEAR((*graphics().measuredSizes)[path], unitsAPixel, 1e-4f) << "the most, as before";

  enter(1, 0.25f);
  enter(0.25f, 0.25f);
  const Graphics::Least later = least();
  EXPECT_NEAR(later.anyFrame, 0.25f * unitsAPixel, 1e-4f);
  EXPECT_NEAR(later.firstFrame, unitsAPixel, 1e-4f) << "drawn at its size in one entry's first frame";

  enter(0.25f, 0.25f);
  // The second entry draws nothing, and that outweighs the 0.25 of the entry before it in both
  // figures.
  showing.shown = {};
  enter(1, 1);
  const Graphics::Least once = least();
  EXPECT_EQ(once.anyFrame, Graphics::Least::kNotDrawn) << "an entry that does not draw it needs no copies";
  EXPECT_EQ(once.firstFrame, Graphics::Least::kNotDrawn);
  graphics().measuredSizes.reset();
}

TEST(Loader, ALargePageKnownToBeDrawnSmallIsDrawnAsIfItsFirstSmallDrawHadMadeItsCopies) {
  Stage stage{{.run = 2, .render = true}};
  const std::string path = "sd/col_cons2/bird.0.png";  // more than a quarter of a million pixels
  graphics().drawnSizes.clear();
  graphics().leastSizes.clear();
  auto& showing = spawn<Showing>({});
  const auto shotOf = [&](float scale) {
    showing.scale = scale;
    showing.shown = loadPicture(path);
    stage.step();
    Image seen = stage.shot();
    // Lets the picture go, so that the next shot loads it again under whatever leastSizes holds by
    // then.
    showing.shown = {};
    return seen;
  };
  // Small enough to be read from smaller copies, and large enough to be read whole.
  const std::vector<Image> asToday{shotOf(0.1f), shotOf(1)};

  using Least = Graphics::Least;
  for (const auto& [least, when] :
       {std::pair{Least{.anyFrame = 0.01f}, DrawnSmall::Later},
        std::pair{Least{.anyFrame = 0.01f, .firstFrame = 0.01f}, DrawnSmall::InItsFirstFrame}}) {
    graphics().leastSizes = {{"rm_for_tests", {{path, least}}}};
    ASSERT_EQ(graphics().drawnSmall(path, 1), when);
    // Compares whole frames: making the copies at another moment may not change a single pixel,
    // drawn small or large.
    EXPECT_EQ(shotOf(0.1f).pixels, asToday[0].pixels) << int(when);
    EXPECT_EQ(shotOf(1).pixels, asToday[1].pixels) << int(when);
  }
  graphics().leastSizes = {{"rm_menu_game", {{path, {0.01f, 0.01f}}}}};
  EXPECT_EQ(graphics().drawnSmall(path, 1), DrawnSmall::Never) << "only in the room that draws it so";
  graphics().leastSizes.clear();
}

/// Draws one picture through a mesh of its own, as the tracing and the curved strips do.
struct Meshing : Object {
  void draw(Canvas& canvas) override {
    Mesh mesh{.picture = shown};
    mesh.addPart(Rect::at({}, shown.size()), Rect::at({400, 200}, shown.size()));
    canvas.draw(mesh);
  }
  Picture shown;
};

TEST(Loader, APageReadSmallerAndDrawnThroughAMeshIsReadWholeAndTheLogTells) {
  Stage stage{{.run = 2, .window = {1280, 640}, .render = true}};
  const std::string path = std::string("sd/") + kShadow;
  const auto file = inspectPng(*files().read(path));
  ASSERT_TRUE(file);
  // Listed from plain draws only: a mesh maps its picture in its own way, which nothing measures.
  graphics().drawnSizes = {{path, 0.5f}};
  Picture read = loadPicture(path);
  // Without this, a page that was read whole from the start would pass the size check at the end.
  ASSERT_LT(read.art().pages[0].pixels()->size().x, float(file->width));
  spawn<Meshing>({}).shown = read;
  stage.step(2);
  EXPECT_THAT(stage.names(Event::Kind::Log), Contains(std::string(kReadTooSmall) + path));
  EXPECT_EQ(read.art().pages[0].pixels()->size(), Vec2(file->width, file->height));
}

TEST(Loader, ADamagedFileIsAMissingOneWithAndWithoutARenderer) {
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers, run by the test runner, the leak checker's own tracer crashes at exit after this test has
  // passed with the software driver's threads; the build without them checks the rendered case.
  constexpr bool kRendered[] = {false};
#else
  constexpr bool kRendered[] = {false, true};
#endif
  for (const bool render : kRendered) {
    Stage stage{{.run = 2, .render = render}};
    const std::string png = *files().read(std::string("sd/") + kShadow);
    const std::string hand = *files().read("sd/col_learn/hand.json");
    std::string flipped = png;
    // One bit differs and the length stays the same, so only the content can give the damage away.
    flipped[png.size() / 2] ^= 1;
    // The closing chunk of a PNG takes 12 bytes, so losing 20 also cuts into the chunk before it.
    files().write("sd/cut.png", png.substr(0, png.size() - 20));
    files().write("sd/flipped.png", flipped);
    files().write("sd/cut.json", hand.substr(0, hand.size() / 2));
    // The skeleton's own text is whole here, but no page was written to go with it.
    files().write("sd/pageless.json", hand);
    for (const char* file : {"absent.png", "cut.png", "flipped.png", "cut.json", "pageless.json"}) {
      loadManifest({{file, file}});
      EXPECT_TRUE(sprite(file).isPlaceholder()) << file;
      // Expects one report for each file, under the name that was listed, even where it is a page
      // that is absent. Taking the reports also clears them for the next file.
      EXPECT_THAT(stage.takeMissing(), ElementsAre(std::string("sd/") + file));
    }
  }
}

TEST(Loader, APictureWhoseBandsDoNotAddUpIsReadWhole) {
#if !defined(__SANITIZE_ADDRESS__)
  Stage stage{{.run = 2, .render = true}};
  // Three bands, whose table says they are 200 rows each rather than 256: the table adds up, the first band does not.
  Image image{{.width = 40, .height = 600}, std::vector<uint8_t>(size_t(40) * 600 * 4)};
  // A row is 40 * 4 = 160 bytes, so i / 160 is the row's number, cut to a byte: row 300 gets 44.
  // Neighbouring rows therefore differ, and alpha stays full.
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint8_t(i % 4 == 3 ? 255 : i / 160);
  std::string file = encodePng(image);
  const size_t text = file.find("tEXtbrevik");
  const size_t rows = file.find(" 256 ", text) + 1;
  // A PNG chunk keeps its length, highest byte first, in the four bytes before its type. The lower
  // two are enough for a table this short.
  const size_t length = size_t(uint8_t(file[text - 1])) | size_t(uint8_t(file[text - 2])) << 8;
  ASSERT_LT(rows, text + 4 + length);
  // Three digits replace three, so the chunk's length still holds. The bands really have 256, 256
  // and 88 rows, and 200 three times also makes 600.
  file.replace(rows, 3, "200");
  // The checksum covers the type and the data but not the length, hence length + 4 bytes from the
  // type on. It is written back highest byte first, so that the changed table is not refused as
  // damage.
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(&file[text]), uInt(length + 4));
  for (int i = 0; i < 4; ++i) file[text + 4 + length + size_t(i)] = char(sum >> (24 - 8 * i));
  ASSERT_TRUE(bandsOf(file));
  ASSERT_TRUE(decodePng(file));
  files().write("sd/bands.png", file);
  loadManifest({{"bands", "bands.png"}});
  EXPECT_FALSE(sprite("bands").isPlaceholder());
  EXPECT_THAT(stage.takeMissing(), IsEmpty());
  EXPECT_EQ(sprite("bands").art().pages[0].pixels()->size(), Vec2(40, 600));
#endif
}

TEST(ScreenFit, TheViewFollowsTheDisplayUpToTwoToOne) {
  struct Case {
    Vec2 display;
    float height;
    float portWidth;
  };
  // At 1280 by 720 the height is 1024 * 720 / 1280 = 576. A display of 2340 by 1080 is wider than
  // two to one, so the port stops at 2160. The upright 720 by 1280 is fitted as if it lay on its
  // side.
  for (const Case& fit :
       {Case{{1280, 720}, 576, 1280}, {{2340, 1080}, 512, 2160}, {{1024, 768}, 768, 1024}, {{720, 1280}, 576, 1280}}) {
    Stage stage{{.run = 2, .window = fit.display}};
    EXPECT_EQ(view(), Rect::around({512, 256}, {1024, fit.height}));
    // The view is centred on 256, so a height of 576 puts its top at -32, and 768 puts it at -128.
    EXPECT_EQ(shared().deltaH, view().top);
    EXPECT_EQ(shared().displayScale, fit.portWidth / 1024);
  }
}

TEST(Settings, OlderDataOrAnUnsafeCodeForgetsTheLanguage) {
  Stage stage;
  // Of the versions tried, 7 and 8 keep the language and 6 loses it. "../de" comes with version 7,
  // so there it is the code itself that is refused.
  for (const auto& [version, saved, expected] :
       {std::tuple{7, "de", "de"}, {8, "de", "de"}, {6, "de", "XX"}, {7, "../de", "XX"}}) {
    Record().set("ver", version).save("upd.map");
    saveSetting("lang", saved);
    const int runs = shared().runCount;
    stage.relaunch();
    EXPECT_EQ(shared().locale, expected) << version << saved;
    // The launch count still goes up by one, so forgetting the language does not reset the other
    // settings with it.
    EXPECT_EQ(shared().runCount, runs + 1);
  }
}

TEST(Noise, MatchesItsReferenceValues) {
  EXPECT_DOUBLE_EQ(noise(0, 228), -0.2817909838631749);
  EXPECT_NEAR(noise(9, 1488), -0.6661493676, 1e-10);
  EXPECT_NEAR(val_noise(-50, 90, 1, 1488), 52.8528418858, 1e-9);
  EXPECT_NEAR(nx_noise(9, 1, -80, 20, 1488), 3.3074683789, 1e-9);
  EXPECT_NEAR(nx_noise(5, 4, 1, 0, 1488), 0.7308094126, 1e-9);
}

TEST(Utilities, DealDistinctNumbersSplitTextsAndCallLater) {
  Stage stage;
  EXPECT_THAT(irandom_arr(1, 3, 3), testing::UnorderedElementsAre(1, 2, 3));
  // Four distinct numbers cannot come from three, and the answer is an empty list, not a shorter
  // one.
  EXPECT_THAT(irandom_arr(1, 3, 4), IsEmpty());
  // The 50 lies outside the range and takes one of the three places.
  EXPECT_THAT(irandom_arr_inc(0, 9, 3, 50), testing::AllOf(SizeIs(3), Contains(50)));
  EXPECT_THAT(str_split(",a,,b", ','), ElementsAre("a", "b"));
  EXPECT_EQ(conver_to_json("a = 1;b = 2"), "a:1,b:2");
  EXPECT_EQ(lecf(20, 10, 5), 1);
  bool called = false;
  script_schedule([&] { called = true; }, 40);
  EXPECT_EQ(stage.until([&] { return called; }), 40);
}

}  // namespace
}  // namespace brevik

/*
 * Runs a small two-bone arm, written as JSON, through loading, playing, mixing and refusal. Arm
 * writes its own files, loads them and records the events and ends it is told of, while the stage
 * moves time on step by step. The other tests hand the same text, whole or spoiled, straight to
 * the parser or the picture loader.
 */
#include "core/sprites.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

// The hand sits 100 from the root, so the root's turn swings it round a circle. There is one atlas
// page, two regions and two bones, which makes 0 the highest valid page and 1 the highest region
// or bone.
constexpr std::string_view kArm = R"({
  "atlas": ["arm.png"], "regions": [[0, 0, 0, 1, 1, 0, -5, 100, 10], [0, 0, 0, 1, 1, 0, -5, 40, 10]],
  "bones": [{"name": "root"}, {"name": "hand", "parent": 0, "x": 100}],
  "slots": [{"name": "arm", "bone": 0, "attachment": "a"}],
  "skins": {"default": {"arm": {"a": 0}}, "short": {"arm": {"a": 1}}},
  "animations": [
    {"name": "swing", "frames": 10, "bones": {"root": {"rotation": [0, 0, 0, 10, 180, 0]}}, "events": [[0, "go"], [9, "last"]]},
    {"name": "rest", "frames": 30, "box": [[20, 1, 2, 3, 4]]}]})";

struct Arm : Object {
  // Both files must be written before loadSprite looks for them. No animation is asked for, and
  // the tests find "swing" already playing.
  void create() override {
    files().write("sd/arm.png", encodePng({{1, 1}, {255, 255, 255, 255}}));
    files().write("sd/arm.json", kArm);
    setPicture(loadSprite("arm", "arm.json"));
  }
  void step() override { cues += atFrame(7); }
  void animationEvent(std::string_view name) override { heard.emplace_back(name); }
  void animationEnd(std::string_view name) override { heard.push_back("end " + std::string(name)); }

  std::vector<std::string> heard;
  int cues = 0;
};

TEST(Skeleton, LoopsWithItsEventsEndsAndExactFramesOnceAPass) {
  Stage stage;
  auto& arm = spawn<Arm>({200, 300});
  stage.step(5);
  // Five of ten frames turn the root by 90 of its 180 degrees, which puts the hand 100 below (200,
  // 300), as y grows downwards.
  EXPECT_NEAR(distance(arm.bonePosition("hand"), {200, 400}), 0, 0.01);
  stage.step(15);
  EXPECT_THAT(arm.heard, ElementsAre("go", "last", "end swing", "go", "last", "end swing"));
  EXPECT_EQ(arm.cues, 2);
  arm.frameSpeed = 2.5;
  // At 2.5 frames a step, the ten frames of a pass take 4 steps and add three more entries to the
  // six heard.
  EXPECT_EQ(stage.until([&] { return arm.heard.size() == 9; }), 4);
}

TEST(Skeleton, MixesIntoTheNextAnimationAndKeepsItsSkin) {
  Stage stage;
  auto& arm = spawn<Arm>();
  arm.setSkin("short");
  arm.setMix("swing", "rest", 0.2f);
  stage.step(5);
  arm.play("rest");
  stage.step(3);
  // Three steps are half of the 0.2 second mix. The turn goes from 90 degrees to none, so 45 is
  // left; had "swing" run on to frame 8, its 144 degrees would leave 72 and a direction of 288.
  EXPECT_NEAR(directionTo({}, arm.bonePosition("hand")), 315, 0.1) << "half way from straight down";
  stage.step(3);
  // The mix is over and the arm lies level, so the box is the short skin's region: 40 by 10 from
  // (0, -5).
  EXPECT_EQ(arm.box(), (Rect{0, -5, 40, 5}));
  // These steps bring "rest" to frame 20, where its box is keyed.
  stage.step(14);
  EXPECT_EQ(arm.box(), (Rect{1, 2, 3, 4})) << "the keyed touch box";
}

TEST(Skeleton, WhatIsMissingIsReportedAndAChainStillGoesOn) {
  Stage stage;
  auto& arm = spawn<Arm>();
  arm.play("dance");
  arm.setSkin("long");
  arm.bonePosition("foot");
  EXPECT_THAT(stage.takeMissing(), ElementsAre("dance in arm", "long in arm", "foot in arm"));
  stage.step(seconds(1));
  // An animation that does not exist still reports its end, once, so whatever waits for it is not
  // stuck.
  EXPECT_THAT(arm.heard, ElementsAre("end dance"));
}

TEST(Skeleton, AFileWithABadIndexOrTrackIsRefused) {
  // The untouched text has to parse, or the refusals below would prove nothing.
  ASSERT_TRUE(SkeletonData::parse(kArm));
  for (const auto& [good, bad] : {std::pair{"\"parent\": 0", "\"parent\": 1"},
                                  {"\"bone\": 0", "\"bone\": 2"},
                                  {"{\"a\": 1}", "{\"a\": 2}"},
                                  {"[[0, 0, 0, 1, 1, 0, -5, 100", "[[1, 0, 0, 1, 1, 0, -5, 100"},
                                  {"10, 180, 0]", "10, 180]"},
                                  {"\"frames\": 10", "\"frames\": 0"},
                                  // Numbers that no int or float holds.
                                  {"\"bone\": 0", "\"bone\": 5.5e123"},
                                  {"\"parent\": 0", "\"parent\": 1e300"},
                                  {"\"frames\": 10", "\"frames\": 1e300"},
                                  {"\"x\": 100", "\"x\": 1e300"},
                                  {"10, 180, 0]", "10, 1e300, 0]"},
                                  {"{\"a\": 1}", "{\"a\": 1e20}"},
                                  {"[[0, 0, 0, 1, 1, 0, -5, 100", "[[1e40, 0, 0, 1, 1, 0, -5, 100"},
                                  {"{\"root\": {", "{\"knee\": {"}}) {
    std::string text(kArm);
    text.replace(text.find(good), std::string_view(good).size(), bad);
    EXPECT_FALSE(SkeletonData::parse(text)) << bad;
  }
}

TEST(Skeleton, OneFromAPackThatDoesNotReadIsLoggedAndLeftOut) {
  Stage stage;
  std::string bad(kArm);
  bad.replace(bad.find("\"bone\": 0"), 9, "\"bone\": 5.5e123");
  files().write("sd/arm.png", encodePng({{1, 1}, {255, 255, 255, 255}}));
  files().write("sd/arm.json", bad);
  // Forty bytes hold the PNG signature and header but not the pixel data.
  files().write("sd/torn.png", encodePng({{4, 4}, std::vector<uint8_t>(64, 255)}).substr(0, 40));
  EXPECT_FALSE(loadPicture("sd/arm.json"));
  EXPECT_FALSE(loadPicture("sd/torn.png"));
  EXPECT_FALSE(loadPicture("sd/never.png"));
  // The file that was never written gives no picture either, but it is not logged as unreadable.
  EXPECT_THAT(stage.names(Event::Kind::Log),
              ElementsAre("Cannot read the picture sd/arm.json", "Cannot read the picture sd/torn.png"));
}

TEST(Skeleton, ItsPagesAreReadFromTheTopLevelAtlasAlone) {
  EXPECT_THAT(SkeletonData::pagesOf(kArm), ElementsAre("arm.png"));
  // Keys come in any order, and a bone or an event may be called "atlas" too.
  EXPECT_THAT(SkeletonData::pagesOf(R"({"animations": [{"bones": {"atlas": {"x": [0, 1, 0]}}, "atlas": ["no.png"]}],
                                        "atlas": ["a.0.png", "a.1.png"], "bones": [{"name": "atlas"}]})"),
              ElementsAre("a.0.png", "a.1.png"));
}

}  // namespace
}  // namespace brevik

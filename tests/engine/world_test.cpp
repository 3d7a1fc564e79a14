/*
 * Runs frames through a Stage and checks what objects, paths, shapes, particles, touches and
 * dialogs have done after them. A Probe notes the handlers it gets in a Log owned by the test, so
 * the order of calls becomes a list to compare. The Log is declared before the Stage and so
 * outlives it, as Probes hold it by reference.
 */
#include "core/sprites.hpp"
#include "engine/world/particles.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

using Log = std::vector<std::string>;

struct Probe : Object {
  explicit Probe(Log& into, std::string called = "") : log(into), name(std::move(called)) {}
  void note(const std::string& what) { log.push_back(name + what); }

  void beginStep() override { note("begin"); }
  void backKey() override { note("key"); }
  void step() override {
    // Noted before onStep runs, so that a removal made there is logged after the step that caused
    // it.
    note("step");
    onStep();
  }
  void pathEnd() override { note("path"); }
  void endStep() override { note("end"); }
  void draw(Canvas&) override { note("draw"); }
  void roomStart() override { note("start"); }
  void roomEnd() override { note("leave"); }
  void removed() override { note("removed"); }

  Log& log;
  std::string name;
  Callback onStep;
  Timer timer{this, [this] { note("timer"); }};
};

Log only(Log log, std::string_view suffix) {
  std::erase_if(log, [suffix](const std::string& line) { return !line.ends_with(suffix); });
  return log;
}

TEST(World, AFrameRunsItsHandlersInOrderAndDrawsFarToNear) {
  Log log;
  Stage stage;
  auto& probe = spawn<Probe>({}, log);
  probe.timer.start(1);
  // The way is 5 long, 3 and 4 being its sides, so one frame at speed 5 ends it and "path" shows
  // in that same frame.
  probe.glideTo({3, 4}, 5);
  stage.back();
  EXPECT_THAT(log, ElementsAre("begin", "timer", "key", "step", "path", "end", "draw"));

  spawn<Probe>({}, log, "tie ");
  spawn<Probe>({}, log, "far ").depth = 5;
  spawn<Probe>({}, log, "hidden ").visible = false;
  log.clear();
  stage.step();
  // Greater depth is drawn first, equal depths in the order of their making.
  EXPECT_THAT(only(log, "draw"), ElementsAre("far draw", "draw", "tie draw"));
}

TEST(World, AHandlerMayRemoveAnythingAndReferencesGoEmpty) {
  Log log;
  Stage stage;
  const Ref<Probe> a = spawn<Probe>({}, log, "a ");
  const Ref<Probe> b = spawn<Probe>({}, log, "b ");
  const Callback later{b.get(), [&] { log.push_back("too late"); }};
  // The first Probe removes both, itself included, in its own step: the second has begun the frame
  // but gets no step, and neither reaches end or draw.
  a->onStep = {a.get(), [] { destroyAll<Probe>(); }};
  stage.step();
  later();
  EXPECT_THAT(log, ElementsAre("a begin", "b begin", "a step", "a removed", "b removed"));
  EXPECT_FALSE(a || b || any<Probe>());
}

TEST(World, ARoomsEndDropsItsObjectsButNotLastingOnesOrAKeptRoom) {
  Log log;
  Stage stage;
  spawn<Probe>({}, log, "lasting ").lasting = true;
  const Ref<Probe> kept = spawn<Probe>({}, log, "kept ");
  kept->timer.start(5);
  world().keepRoom();
  world().goTo({.id = int(Room::rm_gymnastic), .size = {1024, 512}});
  stage.step(20);
  EXPECT_EQ(count<Probe>(), 1);
  EXPECT_THAT(only(log, "timer"), IsEmpty()) << "a kept room stands still";

  // Back in the kept room, the timer, unmoved by the 20 steps elsewhere, runs out within five.
  stage.room(Room::rm_for_tests);
  stage.step(5);
  EXPECT_THAT(only(log, "timer"), ElementsAre("kept timer"));
  stage.room(Room::rm_for_tests);
  EXPECT_FALSE(kept) << "it was kept for one trip only";
  EXPECT_THAT(only(log, "removed"), IsEmpty());
  // One start for rm_gymnastic and two for rm_for_tests; being spawned into a running room gives
  // none.
  EXPECT_THAT(only(log, "lasting start"), SizeIs(3));
}

TEST(World, PathsKeepTheirSpeedFactorsAndEndOnTheirLastPoint) {
  Stage stage;
  auto& walker = spawn<Object>({100, 400});
  walker.glideTo({700, 400}, 12);
  EXPECT_EQ(stage.until([&] { return !walker.moving(); }), 50);

  // Factor 0.5 at both points turns speed 10 into 5, so the 100 take 20 frames.
  walker.follow(Path({{{0, 0}, 0.5}, {{100, 0}, 0.5}}), 10);
  EXPECT_EQ(stage.until([&] { return !walker.moving(); }), 20);

  walker.follow(Path({{{0, 0}}, {{100, 0}}, {{100, 100}}}, Path::Shape::Smooth), 3);
  stage.until([&] {
    EXPECT_GT(distance(walker.pos, {100, 0}), 20) << "a smooth path rounds its corner";
    return !walker.moving();
  });
  EXPECT_EQ(walker.pos, Vec2(100, 100));
  EXPECT_NEAR(walker.direction, 270, 3);
}

TEST(World, ShapesAreBoxesCirclesOrPixels) {
  Stage stage;
  auto& blotch = spawn<Object>({500, 250});
  blotch.setPicture(loadSprite("blotch", "col_learn/spr_col_blotch_0.png"));
  blotch.scale = {-0.5, 0.5};
  // Six inside the corner is within the box, but outside a circle in it and on a clear part of the
  // picture.
  auto& speck = spawn<Object>(blotch.box().corner() + Vec2{6, 6});
  speck.maskBox = Rect::around({}, {6, 6});
  for (const Mask mask : {Mask::Box, Mask::Circle, Mask::Precise}) {
    blotch.mask = mask;
    EXPECT_TRUE(blotch.covers(blotch.pos));
    EXPECT_EQ(blotch.covers(speck.pos), mask == Mask::Box);
    EXPECT_EQ(speck.overlaps(blotch), mask == Mask::Box);
  }
  auto& fox = spawn<Object>({200, 500});
  fox.setPicture(sprite("spr_col_fox"));
  EXPECT_TRUE(fox.covers(fox.pos + Vec2{0, -100}, Mask::Precise));
  EXPECT_FALSE(fox.covers(fox.box().corner() + Vec2{2, 2}, Mask::Precise));
}

TEST(World, ParticlesLiveTheirLifeUnlessTheyRenew) {
  Stage stage;
  auto& system = spawn<ParticleSystem>();
  system.burst(particleType({.life = {10}}), Vec2{}, 5);
  system.burst(particleType({.life = {10}, .renews = true}), Vec2{}, 2);
  stage.step(9);
  EXPECT_EQ(system.size(), 7);
  stage.step(50);
  EXPECT_EQ(system.size(), 2);
}

TEST(Input, ATapBetweenTwoFramesIsDownInOneAndUpInTheNext) {
  Stage stage;
  stage.down(2, {10, 20});
  stage.move(2, {30, 40});
  stage.up(2);
  stage.step();
  // All three events come before the first frame, which sees the press at its own place; the move
  // and the lift wait for the next.
  EXPECT_TRUE(input().pressed(2) && !input().released(2));
  EXPECT_EQ(input().position(2), Vec2(10, 20));
  stage.step();
  EXPECT_TRUE(input().released(2) && !input().held(2));
  EXPECT_EQ(input().position(2), Vec2(30, 40));
}

TEST(Dialogs, TheTextDialogEditsWholeCharactersAndKeepsKeysFromTheGame) {
  Log log;
  Stage stage;
  spawn<Probe>({}, log);
  std::optional<std::string> answer;
  dialogs().askText("Name", "Zo", [&](auto text) { answer = text; });
  input().type("ë狐");
  stage.back();
  stage.tap(dialogs().confirmButton());
  EXPECT_EQ(answer, "Zoë");
  EXPECT_THAT(only(log, "key"), IsEmpty());
  // The broken lead byte becomes one replacement character, and with "a" and "(" the limit of 3 is
  // full, so the bytes after them are dropped.
  EXPECT_EQ(validUtf8("a\xC3(\xED\xA0\x80", 3), "a\uFFFD(");
}

TEST(Dialogs, LettersTypedJustAfterBackspacesStay) {
  Stage stage;
  std::optional<std::string> answer;
  dialogs().askText("Name", "Zoë", [&](auto text) { answer = text; });
  stage.step();
  // Three take away "Zoë", its last letter being one character though it has two bytes; then the
  // text goes "Mi", "M", "Mia". This holds only if keys and letters keep their order within the
  // frame.
  for (int i = 0; i < 3; ++i) input().keyDown(Key::Backspace);
  input().type("Mi");
  input().keyDown(Key::Backspace);
  input().type("ia");
  stage.step();
  stage.tap(dialogs().confirmButton());
  EXPECT_EQ(answer, "Mia");
}

}  // namespace
}  // namespace brevik

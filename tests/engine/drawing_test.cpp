/*
 * Checks drawing mostly by rendering real frames and reading their pixels back. A Painter object
 * runs a given function whenever the world draws; Easel replaces the Painter, steps one frame and
 * keeps the shot, which the tests then probe at chosen points. Tests that need another window or
 * frame mode use Stage directly, and some compare the number of draw calls to see what was batched
 * or kept. Painters often refer to local pictures and surfaces, so they are destroyed before those
 * locals go out of scope.
 */
#include "core/drawing.hpp"

#include "core/frames.hpp"
#include "core/shaders.hpp"
#include "core/sprites.hpp"
#include "engine/gfx/image.hpp"
#include "support/stage.hpp"
#include "ui/overlays.hpp"

namespace brevik {
namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

// Lets a test put its drawing code into the world as an object. The function runs again at each
// draw, so whatever it refers to must live as long as the Painter does.
struct Painter : Object {
  explicit Painter(std::function<void(Canvas&)> what) : paint(std::move(what)) {}
  void draw(Canvas& canvas) override { paint(canvas); }
  std::function<void(Canvas&)> paint;
};

/// One unit is one pixel.
struct Easel : Stage {
  Easel() : Stage({.run = 2, .window = {1024, 512}, .render = true}) {}

  // Removes the earlier Painter first, so drawings do not pile up, and lays down blue so that
  // untouched or see-through places can be recognised. The function is captured by copy because
  // the parameter ends with this call while the Painter goes on drawing in later frames.
  void paint(std::function<void(Canvas&)> what) {
    destroyAll<Painter>();
    spawn<Painter>({}, [what](Canvas& canvas) {
      canvas.fill(kBlue);
      what(canvas);
    });
    look();
  }
  // Steps one more frame with whatever is in the world and renews the shot. Tests call it directly
  // when the scene changes without a new Painter.
  void look() {
    step();
    seen = shot();
  }
  // Compares the colour channels, not alpha, and allows a summed difference below 12 for rounding.
  // Pixels are four bytes each, row by row: with a width of 1024, x 2 and y 1 begin at byte 4104.
  // The point must lie inside a shot already taken.
  bool shows(int x, int y, Color color) const {
    const uint8_t* pixel = &seen.pixels[(size_t(y) * seen.width + x) * 4];
    return std::abs(pixel[0] - color.r) + std::abs(pixel[1] - color.g) + std::abs(pixel[2] - color.b) < 12;
  }

  Image seen;
};

/// Red on the left, green on the right.
Picture twoTone() {
  // Everything drawn while the guard below lives goes into this surface instead of the frame.
  const Surface surface({100, 100});
  Canvas& canvas = graphics().canvas;
  const auto inside = canvas.into(surface);
  canvas.rect({0, 0, 50, 100}, kRed);
  canvas.rect({50, 0, 100, 100}, kGreen);
  return surface.snapshot();
}

TEST(Drawing, PicturesTurnCounterClockwiseAndOutliveLostSurfaces) {
  Easel easel;
  const Picture picture = twoTone();
  const Surface surface({10, 10});
  // Throws away what the surfaces held. The surface and the screenshot then test false, while the
  // picture taken before must still draw.
  graphics().discardSurfaces();
  EXPECT_FALSE(surface || screenshot());
  easel.paint([&](Canvas& canvas) {
    canvas.draw(picture, {100, 100}, {.angle = 90});
    canvas.draw(picture, {300, 100}, {.alpha = 0.5});
  });
  // After a quarter turn counter-clockwise the green right side is on top and the red left side at
  // the bottom.
  EXPECT_TRUE(easel.shows(100, 70, kGreen) && easel.shows(100, 130, kRed));
  EXPECT_TRUE(easel.shows(280, 100, {128, 0, 128}));
  destroyAll<Painter>();
}

TEST(Drawing, APictureOnWholePixelsShowsItsTexelsAndOneBetweenThemIsSmoothed) {
  Easel easel;
  const Picture picture = twoTone();
  // The boundary between red and green falls exactly between pixels 499 and 500 in the first
  // drawing and inside pixel 500 in the second, which therefore mixes both evenly.
  easel.paint([&](Canvas& canvas) {
    canvas.draw(picture, {500, 100});
    canvas.draw(picture, {500.5, 250});
    canvas.draw(picture, {500, 400}, {.scale = {1.5, 1.5}});
  });
  EXPECT_TRUE(easel.shows(499, 100, kRed) && easel.shows(500, 100, kGreen)) << "texel for pixel";
  EXPECT_TRUE(easel.shows(500, 250, {128, 128, 0})) << "half a pixel along: half of each";
  EXPECT_TRUE(!easel.shows(500, 400, kRed) && !easel.shows(500, 400, kGreen)) << "larger";
  destroyAll<Painter>();
}

TEST(Drawing, APictureShowsItsOwnColoursReadFromAFileOrMadeInMemory) {
  Easel easel;
  // Red, green and blue side by side over 300 rows, two bands of a file; its lower half lets half of what is beneath
  // through.
  constexpr Color kThirds[] = {kRed, kGreen, kBlue};
  Image image{{.width = 90, .height = 300}, std::vector<uint8_t>(size_t(90) * 300 * 4)};
  for (size_t y = 0; y < 300; ++y) {
    for (size_t x = 0; x < 90; ++x) {
      const Color color = kThirds[x / 30];
      const int alpha = y < 150 ? 255 : 128;
      uint8_t* pixel = &image.pixels[(y * 90 + x) * 4];
      // The colours are stored already multiplied by alpha: full red at alpha 128 becomes 255 *
      // 128 / 255 = 128. Over blue the lower half then shows (128, 0, 127).
      pixel[0] = uint8_t(color.r * alpha / 255), pixel[1] = uint8_t(color.g * alpha / 255);
      pixel[2] = uint8_t(color.b * alpha / 255), pixel[3] = uint8_t(alpha);
    }
  }
  files().write("sd/thirds.png", encodePng(image));
  for (const Picture& picture : {loadPicture("sd/thirds.png"), makePicture(image)}) {
    // Texel for pixel, and smoothed half a pixel along.
    for (const float along : {0.f, 0.5f}) {
      easel.paint([&](Canvas& canvas) { canvas.draw(picture, {300 + along, 200}); });
      // The picture spans x 255 to 345, so 270, 300 and 330 are the middles of its three stripes,
      // where a shift of half a pixel mixes in no neighbour. Heights 100 and 300 lie in the opaque
      // and the half-transparent part.
      EXPECT_TRUE(easel.shows(270, 100, kRed) && easel.shows(300, 100, kGreen) && easel.shows(330, 100, kBlue))
          << along;
      EXPECT_TRUE(easel.shows(270, 300, {128, 0, 127}) && easel.shows(300, 300, {0, 128, 127}) &&
                  easel.shows(330, 300, kBlue))
          << along;
    }
  }
  // Neither way of making the picture may have reported anything as missing.
  EXPECT_EQ(easel.takeMissing(), std::vector<std::string>{});
  destroyAll<Painter>();
}

TEST(Drawing, TheWindowIsShownOnlyWhatChanged) {
  Stage stage({.run = 2, .window = {1024, 512}, .render = true, .everyFrame = true});
  float left = 300;
  spawn<Painter>({}, [&](Canvas& canvas) {
    canvas.fill(kBlue);
    canvas.rect({left, 100, left + 20, 120}, kRed);
  });
  stage.step();
  // No list of boxes means that the whole window was drawn.
  EXPECT_EQ(graphics().drawnInWindow(), std::nullopt) << "the first frame, whole";
  left = 310;
  stage.step();
  const auto& boxes = graphics().drawnInWindow();
  ASSERT_TRUE(boxes);
  ASSERT_EQ(boxes->size(), 1u);
  const Rect box = boxes->front();
  // Joining leaves the box unchanged only if it already contains the other, here x 300 to 330, the
  // union of the old and new squares. That union measures 600 square pixels, and the next check
  // allows 1200 for a margin.
  EXPECT_EQ(box.joined({300, 100, 330, 120}), box) << "where the square was and where it is";
  EXPECT_LE(box.width() * box.height(), 40 * 30) << "and little more";
  destroyAll<Painter>();
}

TEST(Drawing, APictureRepaintedAfterTheWindowDrewItShowsItsNewPixelsInTheNextFrame) {
  Stage stage({.run = 2, .window = {1024, 512}, .render = true, .everyFrame = true});
  Surface aside({20, 20});
  {
    const auto inside = graphics().canvas.into(aside);
    graphics().canvas.clear(kRed, 1);
  }
  bool repaint = false;
  spawn<Painter>({}, [&](Canvas& canvas) {
    canvas.fill(kBlue);
    canvas.draw(aside, {450, 100});
    // The flag is cleared as it is read, so the repaint happens in one frame, and after the
    // surface has been drawn there.
    if (!std::exchange(repaint, false)) return;
    const auto inside = canvas.into(aside);
    canvas.clear(kGreen, 1);
  });
  stage.step();
  repaint = true;
  stage.step();
  const auto shows = [&](Color color) {
    const Image seen = stage.shot();
    const uint8_t* pixel = &seen.pixels[(size_t(110) * seen.width + 460) * 4];
    return std::abs(pixel[0] - color.r) + std::abs(pixel[1] - color.g) + std::abs(pixel[2] - color.b) < 12;
  };
  EXPECT_TRUE(shows(kRed)) << "the frame as it was drawn, the picture before it was repainted";
  // The drawing commands are the same as in the frame before; what differs is the content of the
  // surface. A comparison of commands alone would leave the old red in the window.
  stage.step();
  EXPECT_TRUE(shows(kGreen)) << "the next frame, which draws nothing else otherwise";
  destroyAll<Painter>();
}

// Each scaled pixel stands for 8 by 8 source pixels. Across the one-pixel stripes that is four red
// and four green columns, a mean of about (128, 128, 0); picking single pixels would give pure red
// or green. The white lower half shows whether the result is upside down.
TEST(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixelsTheRightWayUp) {
  Easel easel;
  const Surface surface({256, 256});
  {
    Canvas& canvas = graphics().canvas;
    const auto inside = canvas.into(surface);
    for (int x = 0; x < 256; x += 2) {
      canvas.rect({float(x), 0, float(x) + 1, 128}, kRed);
      canvas.rect({float(x) + 1, 0, float(x) + 2, 128}, kGreen);
    }
    canvas.rect({0, 128, 256, 256}, kWhite);
  }
  const Picture stripes = surface.snapshot();
  easel.paint([&](Canvas& canvas) { canvas.draw(stripes, {100, 100}, {.scale = both(1 / 8.f)}); });
  EXPECT_TRUE(easel.shows(100, 92, {128, 128, 0}));
  EXPECT_TRUE(easel.shows(100, 108, kWhite));

  // A surface drawn small, then drawn into, shows what it holds now, small and whole.
  const auto surfaceSmall = [&](Canvas& canvas) { canvas.draw(surface, {84, 84}, {.scale = both(1 / 8.f)}); };
  easel.paint(surfaceSmall);
  EXPECT_TRUE(easel.shows(100, 92, {128, 128, 0}));
  {
    const auto inside = graphics().canvas.into(surface);
    graphics().canvas.rect({0, 0, 256, 128}, kRed);
  }
  // Anything prepared for drawing the surface small has to be renewed after the change, or the old
  // stripes would still appear here.
  easel.paint(surfaceSmall);
  EXPECT_TRUE(easel.shows(100, 92, kRed));
  EXPECT_TRUE(easel.shows(100, 108, kWhite));
  easel.paint([&](Canvas& canvas) { canvas.draw(surface, {0, 0}); });
  EXPECT_TRUE(easel.shows(10, 10, kRed));
  EXPECT_TRUE(easel.shows(10, 200, kWhite));
  destroyAll<Painter>();
}

TEST(Drawing, EveryShaderDoesItsJob) {
  Easel easel;
  const Picture picture = twoTone();
  const Surface mask({100, 100});
  {
    // The offset makes (50, 50) the mask's top left corner, so it lies exactly under the picture
    // drawn at (100, 100). White fills it, then the subtracting rectangle empties the half from x
    // 100 on.
    const auto inside = graphics().canvas.into(mask, {50, 50});
    graphics().canvas.fill(kWhite);
    const auto erasing = graphics().canvas.use(kBlendSubtract);
    graphics().canvas.rect({100, 50, 150, 150}, kBlack);
  }
  const Rect leftHalf{0, 0, 100, 200};
  const Color greyRed{76, 76, 76}, greyGreen{150, 150, 150};
  // Each row holds an effect and the colours expected at (70, 100) and (130, 100). Both points are
  // 30 pixels from the colour boundary, so a small blur leaves them pure. Blue means that the
  // effect cut the picture away there: the cut at x 100 keeps the red half and drops the green
  // one.
  const std::vector<std::tuple<Effect, Color, Color>> cases{
      {{&shd_colf}, kWhite, kWhite},
      {{&shd_dohlp}, kWhite, kWhite},
      {{&shd_col_primitive}, kWhite, kWhite},
      {{&shd_desaturate, {{"f_amount", 1.f}}}, greyRed, greyGreen},
      {{&shd_desaturateL}, {103, 103, 103}, {165, 165, 165}},
      {{&shd_blur, {{"v_ps", Vec2{0.01, 0}}}}, kRed, kGreen},
      {{&shd_rectCutOut, {{"v_rect", leftHalf}}}, kRed, kBlue},
      {{&shd_rectCutOutSmooth, {{"v_rect", leftHalf}, {"f_border", 5.f}}}, kRed, kBlue},
      {{&shd_colourCircle, {{"v_centr", Vec2{70, 100}}, {"f_iradius", 20.f}, {"f_oradius", 2.f}}}, kRed, greyGreen},
      {masked(shd_greyMask, mask, {50, 50}), greyRed, kGreen},
      {masked(sha_cream, mask, {50, 50}), kBlue, kGreen},
      {masked(sha_cream_iv, mask, {50, 50}), kRed, kBlue}};
  for (const auto& [effect, left, right] : cases) {
    easel.paint([&, used = effect](Canvas& canvas) {
      const auto through = canvas.use(used);
      canvas.draw(picture, {100, 100});
    });
    EXPECT_TRUE(easel.shows(70, 100, left) && easel.shows(130, 100, right)) << effect.shader->name;
  }
  destroyAll<Painter>();
}

TEST(Drawing, AFrameKeepsItsBordersAndACurveFollowsItsPoints) {
  Easel easel;
  // Stretched as a whole to 600 pixels, the picture would turn green at x 300. With its border
  // kept at full size the change stays near 50, hence red at 45 and green at 60.
  UiFrame frame = create_uiframe(twoTone(), 0, 55, 10, 10, 10);
  set_uiframe(frame, {0, 0}, {600, 100});
  TexturedCurve curve;
  curve.textured_curve_init4p(32, twoTone());
  easel.paint([&](Canvas& canvas) {
    draw_uiframe(canvas, frame);
    curve.draw_textured_curve4p(canvas, {Vec2{100, 300}, {300, 300}, {500, 400}, {700, 400}}, 30, 0);
  });
  EXPECT_TRUE(easel.shows(45, 50, kRed) && easel.shows(60, 50, kGreen) && easel.shows(595, 50, kGreen));
  // The texture runs along the curve from red at its start to green at its end, and a point 30
  // below the start is already outside the band.
  EXPECT_TRUE(easel.shows(110, 300, kRed) && easel.shows(690, 400, kGreen) && easel.shows(110, 330, kBlue));
  destroyAll<Painter>();
}

TEST(Drawing, TheOldRoomFadesOrSlidesAway) {
  Easel easel;
  easel.paint([](Canvas&) {});
  room_goto_f(Room::rm_for_tests);
  // Four steps and the one inside look make five frames, where the fade is half done; after five
  // more its object is gone.
  easel.step(4);
  easel.look();
  EXPECT_TRUE(easel.shows(500, 250, mix(kBlue, world().background, 0.5f)));
  easel.step(5);
  EXPECT_FALSE(any<obj_scTrans_f>());

  // Gives the second change a blue room to leave.
  easel.paint([](Canvas&) {});
  room_goto_s(Room::rm_for_tests);
  // The tenth frame is halfway: the old room's edge is near x 512 of 1024, so 500 still shows blue
  // and 524 the new background.
  easel.step(9);
  easel.look();
  EXPECT_TRUE(easel.shows(500, 250, kBlue) && easel.shows(524, 250, world().background));
  easel.step(10);
  EXPECT_TRUE(graphics().showsFrame && !any<obj_scTrans_s>());
}

/// A frame goes straight into the window unless something reads the frame surface, which the test can make it do.
TEST(Drawing, AFrameLooksTheSameStraightInTheWindowAsThroughTheFrameSurface) {
  // As the room fills it, with bars at the sides, and with bars above and below.
  for (const Vec2 window : {Vec2{1024, 512}, Vec2{1100, 512}, Vec2{1024, 600}}) {
    Stage stage({.run = 2, .window = window, .render = true});
    const Picture picture = twoTone();
    const Surface aside({20, 20});
    spawn<Painter>({}, [&](Canvas& canvas) {
      canvas.fill(kBlue);
      canvas.draw(picture, {600, 200}, {.scale = {1.5, 0.7}, .angle = 30, .alpha = 0.6f});
      {
        const auto inside = canvas.into(aside);
        canvas.clear(kRed, 1);
      }
      // Large and opaque, so drawn without blending, first after the window's draw calls were sent off.
      canvas.rect({0, 0, 400, 512}, kGreen);
      canvas.draw(aside, {450, 100});
    });
    stage.step();
    const Image straight = stage.shot();
    // Taken before the next step, while the last frame is still the one that went straight into
    // the window.
    const Picture shot = screenshot();
    {
      // While this guard lives something counts as reading the frame, so the step below goes
      // through the frame surface.
      const auto reads = graphics().frameReader();
      stage.step();
      EXPECT_EQ(stage.shot().pixels, straight.pixels) << window.x << "x" << window.y;
    }
    // The screenshot of a frame that went straight into the window is that frame.
    destroyAll<Painter>();
    spawn<Painter>({}, [&](Canvas& canvas) { canvas.drawStretched(shot, view()); });
    stage.step();
    EXPECT_EQ(stage.shot().pixels, straight.pixels) << window.x << "x" << window.y;
    destroyAll<Painter>();
  }
}

TEST(Drawing, TheLastFrameKeepsNoPictureOfItsRoomAndStillGivesItsScreenshot) {
  Easel easel;
  // Watches the texture without keeping it alive. Once the local picture is gone, the Painter's
  // copy and the drawn frame may still hold it.
  std::weak_ptr<const Texture> texture;
  {
    const Picture picture = twoTone();
    texture = picture.art().pages[0].texture;
    easel.paint([picture](Canvas& canvas) { canvas.draw(picture, {100, 100}); });
  }
  room_goto(Room::rm_for_tests);
  // Makes the change at once, without stepping a frame that would replace the last one.
  world().changeRoom();
  easel.shot();  // draws what the stepped host has put off, which holds its pictures until then
  EXPECT_TRUE(texture.expired());
  spawn<Painter>({}, [shot = screenshot()](Canvas& canvas) { canvas.drawStretched(shot, view()); });
  easel.look();
  EXPECT_TRUE(easel.shows(70, 100, kRed) && easel.shows(130, 100, kGreen) && easel.shows(500, 300, kBlue));
  destroyAll<Painter>();
}

TEST(Drawing, AFrameIsTakenOnceForAllItsScreenshotsAndItsRoomsPicturesGoAtTheChange) {
  Easel easel;
  std::weak_ptr<const Texture> texture;
  Picture last;
  {
    const Picture picture = twoTone();
    texture = picture.art().pages[0].texture;
    easel.paint([picture](Canvas& canvas) { canvas.draw(picture, {100, 100}); });
    last = screenshot();
  }
  const int calls = graphics().canvas.drawCalls;
  const Picture again = screenshot();
  // The same texture and an unchanged call count show that the second request reused the first
  // screenshot.
  EXPECT_EQ(again.art().pages[0].texture, last.art().pages[0].texture);
  EXPECT_EQ(graphics().canvas.drawCalls, calls);
  room_goto(Room::rm_for_tests);
  world().changeRoom();
  easel.shot();
  // The room's texture must go even though a screenshot of it is still held, so the screenshot has
  // to be a copy of the pixels.
  EXPECT_TRUE(texture.expired());
  // A frame since is another picture.
  spawn<Painter>({}, [last](Canvas& canvas) { canvas.drawStretched(last, view()); });
  easel.look();
  EXPECT_TRUE(easel.shows(70, 100, kRed) && easel.shows(130, 100, kGreen) && easel.shows(500, 300, kBlue));
  EXPECT_NE(screenshot().art().pages[0].texture, last.art().pages[0].texture);
  // Nor does one stand for a frame whose surfaces were lost since.
  graphics().discardSurfaces();
  EXPECT_FALSE(screenshot());
  destroyAll<Painter>();
}

// The counter covers one frame: the second step, with foxes and outline, reads empty + 2, not the
// empty + 3 that adding up both frames would give.
TEST(Drawing, FoxesOfOneAtlasAndAnOutlineAreOneCallEach) {
  Stage stage;
  const int empty = graphics().canvas.drawCalls;
  for (int i = 0; i < 20; ++i) spawn<Object>({50 * i, 400}).setPicture(sprite("spr_col_fox"));
  stage.step();
  EXPECT_EQ(graphics().canvas.drawCalls, empty + 1);
  const Object* fox = first<Object>([](const Object& object) { return object.skeleton(); });
  spawn<Painter>({}, [fox](Canvas& canvas) { drawOutline(canvas, *fox, kWhite, 5); });
  stage.step();
  EXPECT_EQ(graphics().canvas.drawCalls, empty + 2);
}

// Compares the calls and pixels of a frost blurred in each frame with one marked overStill. The
// first frame after a change does the work and the next one uses the kept result, so it costs
// fewer calls but must look identical.
TEST(Drawing, FrostOverStillThingsIsBlurredOnlyWhenItChanges) {
  Easel easel;
  easel.paint([](Canvas& canvas) { canvas.rect({200, 100, 240, 300}, kRed); });
  auto& frost = spawn<obj_blur_rect>({150, 50});
  frost.size = {200, 300};
  frost.brad = 3;
  frost.depth = -1;
  const auto callsAndLook = [&] {
    easel.look();
    return std::pair{graphics().canvas.drawCalls, easel.seen.pixels};
  };
  callsAndLook();
  const auto [blurredEachFrame, lookMoving] = callsAndLook();
  // The frost covers x 150 to 350. At 100 the blue is untouched, and at 200, the edge of the red
  // bar, the blur mixes the two colours.
  EXPECT_TRUE(easel.shows(100, 200, kBlue) && !easel.shows(200, 200, kRed) && !easel.shows(200, 200, kBlue));
  frost.overStill = true;
  callsAndLook();
  const auto [kept, lookKept] = callsAndLook();
  EXPECT_LT(kept, blurredEachFrame);
  EXPECT_EQ(lookKept, lookMoving);
  frost.brad = 2;
  EXPECT_EQ(callsAndLook().first, blurredEachFrame);
  EXPECT_EQ(callsAndLook().first, kept);
  frost.brad = 3;
  callsAndLook();
  // The kept blur is lost with the other surfaces, so the next frame has to make it again, with
  // the same pixels as before.
  graphics().discardSurfaces();
  EXPECT_GT(callsAndLook().first, kept);
  EXPECT_EQ(callsAndLook().second, lookMoving);
  destroyAll<Painter, obj_blur_rect>();
}

TEST(Drawing, TextOfAnyScriptIsFittedIntoItsBox) {
  Stage stage;
  for (const char* text : {"Ein ganz neues Kinderprofil anlegen", "إنشاء ملف جديد", "创建新的个人资料", "<b>&"}) {
    const Picture picture = renderTextToFit(text, {.size = 40}, {130, 35});
    // The lower limit on the width keeps an empty or vanishing picture from passing as a fit.
    EXPECT_TRUE(picture.width() <= 130 && picture.height() <= 35 && picture.width() > 30) << text;
  }
}

// The scale moves by 0.025 a frame: up to 1.1 in the fourth, down to 0.925 in the eleventh, held
// there once and back to 1 in the fifteenth. The sixteenth value shows that it then stays at 1.
TEST(Drawing, TheSpringPulsesForFifteenFrames) {
  Object object;
  Spring spring{.pulse = true};
  for (const double scale :
       {1.025, 1.05, 1.075, 1.1, 1.075, 1.05, 1.025, 1.0, 0.975, 0.95, 0.925, 0.925, 0.95, 0.975, 1.0, 1.0}) {
    spring.spring(object);
    EXPECT_NEAR(object.scale.y, scale, 1e-4);
  }
}

}  // namespace
}  // namespace brevik

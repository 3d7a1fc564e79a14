/*
 * Lets the child trace a shape by leading a brush along a closed path of points. Each step the
 * brush moves its target on if the finger is near the next point, and glides after it, while the
 * filling uncovers the part swept so far. After the last point the brush closes the path by
 * itself; `shapeClosed` then celebrates, and a pause leads through `endShape` to a new shape. The
 * contour, filling, brush and corner markers of a shape are made together in `startShape` and
 * replaced together.
 */
#include "courses/shapes/trace.hpp"

namespace brevik {
namespace {

constexpr float kBrushSize = 0.5f;
constexpr float kHeldBrushSize = 0.54f;
constexpr float kFingerReach = 50;
constexpr int kShapesToGoal = 3;
/// The fan reaches a little past the path, to take in the filling's rounded edge.
constexpr float kFanReach = 1.06f;
/// Where the floor meets the wall, a little above the fox's feet.
constexpr float kFloorTop = 462;

struct Corner {
  int index;
  Vec2 at;  ///< from the room's centre
};

/// Unless a corner is point 0, the path starts in the middle of the side that leads to the first corner.
TracingPath polygon(int pointCount, std::vector<Corner> stops) {
  TracingPath path;
  // The corners are noted before the extra start is inserted, so that a start in the middle of a
  // side gets no marker.
  for (const Corner& corner : stops) path.corners.push_back(corner.index);
  // For the square this puts point 0 at (0, -170), halfway between the last corner (-170, -170)
  // and the first (170, -170).
  if (stops.front().index != 0) stops.insert(stops.begin(), {0, mix(stops.back().at, stops.front().at, 0.5f)});
  // The closing stop repeats the start's place but yields no point of its own, so the path has
  // exactly `pointCount` points.
  stops.push_back({pointCount, stops.front().at});
  for (size_t side = 1; side < stops.size(); ++side) {
    const Corner& from = stops[side - 1];
    // The stops' indices must rise. In the square, the side from point 0 to corner 4 has four
    // steps, which gives x = 0, 42.5, 85 and 127.5; the corner itself opens the next side.
    const int steps = stops[side].index - from.index;
    for (int i = 0; i < steps; ++i) {
      path.points.push_back(roomCentre() + mix(from.at, stops[side].at, float(i) / float(steps)));
    }
  }
  return path;
}

TracingPath ellipse(int pointCount, Vec2 radii) {
  TracingPath path;
  for (int i = 0; i < pointCount; ++i) {
    // With 30 points, neighbours are 12 degrees apart. An ellipse lists no corners, so it gets no
    // markers.
    path.points.push_back(roomCentre() + polar(1, 90 - 360.f * float(i) / float(pointCount)) * radii);
  }
  return path;
}

}  // namespace

// The pictures in content/art/shapes/trace.yaml are drawn to these measures.
TracingPath tracingPath(std::string_view shape) {
  if (shape == "square")
    return polygon(36, {{4, {170, -170}}, {14, {170, 170}}, {23, {-170, 170}}, {32, {-170, -170}}});
  if (shape == "triangle") return polygon(30, {{0, {0, -190}}, {10, {210, 174}}, {20, {-210, 174}}});
  if (shape == "rhombus") return polygon(28, {{0, {0, -200}}, {7, {128, 0}}, {14, {0, 200}}, {21, {-128, 0}}});
  if (shape == "rectangle") {
    return polygon(38, {{6, {245, -130}}, {13, {245, 130}}, {25, {-245, 130}}, {32, {-245, -130}}});
  }
  if (shape == "comb") {
    return polygon(
        31,
        {{3, {100, -173}}, {8, {200, 0}}, {13, {100, 173}}, {18, {-100, 173}}, {23, {-200, 0}}, {28, {-100, -173}}});
  }
  // The circle comes here, and so does any name not handled above.
  return shape == "oval" ? ellipse(36, {250, 152}) : ellipse(30, both(182));
}

obj_ygol::obj_ygol(std::string_view shape, int corner) : ind(corner) {
  // The sprite's name holds only the corner's number, so every shape uses the same names for its
  // own files; `removed` releases them.
  setPicture(loadSprite(fmt::format("spr_anim{}", ind), fmt::format("shapes_game/repeat8/{}_{}.json", shape, ind + 1)));
  anim_set(*this, "idle", "default");
  depth = -1001;
}

void obj_ygol::removed() { releaseSprite(fmt::format("spr_anim{}", ind)); }

void obj_ygol::animationEnd(std::string_view ended) {
  if (ended == "action") destroy();
}

void obj_kist::create() {
  setPicture(builtinSprite("spr_shapes_brush"));
  snd_itemAppear();
  depth = -12;
  scale = both(kBrushSize);
  pos = path.points.front();
  // `start` is still the place where the brush was spawned, the room's centre, so the brush points
  // outward from the middle of the shape.
  angle = directionTo(start, pos);
  drops = spawn<ParticleSystem>();
  drops->depth = -100;
  drop = std::make_shared<ParticleType>(ParticleType{.picture = builtinSprite("spr_shapes_drop"),
                                                     .frame = ParticleType::Frame::Random,
                                                     .speed = {5, 10},
                                                     .orientation = {180},
                                                     .turnsWithMotion = true,
                                                     .life = {15},
                                                     .alphas = {1, 1, 0}});
}

void obj_kist::pressed() {
  if (busy) return;
  level->stopHint();
  destroyAll<obj_tapHand>();
  scale = both(kHeldBrushSize);
  md = true;
}

void obj_kist::released() {
  letGo();
  level->awaitMove();
}

// This is apart from `released` because the brush also lets go by itself at the end of the path,
// and must not arm a hint then.
void obj_kist::letGo() {
  md = false;
  scale = both(kBrushSize);
}

void obj_kist::step() {
  if (moving()) spray();
  // The check of `alpha` keeps `onFaded` from being called again once the brush has faded.
  if (destr && alpha > 0 && fadeOut(*this, 0.05f)) onFaded();
  if (busy) return;
  angle = directionTo(start, pos);
  // The path is finished only when the last point is the target and the brush has stopped gliding.
  if (point < lastPoint() || moving()) return advance();
  letGo();
  busy = true;
  // The last point lies one step short of the first, so this slow glide closes the outline.
  glideTo(path.points.front(), 5);
}

void obj_kist::spray() {
  drop->direction = {angle, angle + 180};
  drops->burst(drop, pos, 3);
  if (!mixer().isPlaying(swish)) swish = snd("sfx_shapes_repeat8");
}

void obj_kist::advance() {
  // The target moves by at most one point a step, and only to the next in order, so a finger that
  // cuts across the shape skips nothing. The bound on `point` keeps the index inside the path.
  if (md && point < lastPoint() && distance(mt_mouse, path.points[point + 1]) < kFingerReach) ++point;
  for (auto& marker : all<obj_ygol>()) {
    // Asking for "idle" starts a marker's action once, although `point` may stay at its corner for
    // many steps.
    if (path.corners[marker.ind] == point && marker.playing("idle")) marker.play("action");
  }
  // Without the distance check, a brush waiting on its point would start a new glide each step.
  if (!moving() && distance(pos, path.points[point]) > 1) glideTo(path.points[point], 20);
}

void obj_kist::pathEnd() {
  // The glides between points end here too; only the one that closes the path finds `busy` set.
  if (!busy) return;
  destr = true;
  onClosed();
}

obj_cont::obj_cont(std::string_view shape)
    : Scenery(sprite(fmt::format("spr_shape_{}0", shape)), -9), spr(sprite(fmt::format("spr_shape_{}1", shape))) {}

void obj_cont::draw(Canvas& canvas) {
  canvas.draw(spr, pos, look());
  drawSelf(canvas);
}

obj_mask::obj_mask(std::string_view shape, obj_kist& opener)
    : Scenery(sprite(fmt::format("spr_shape_{}2", shape)), -11), brush(opener) {}

void obj_mask::draw(Canvas& canvas) {
  // Once the path is being closed, or the brush is gone, the whole filling shows.
  if (!picture() || !brush || brush->busy) return drawSelf(canvas);
  Mesh fan{.kind = Mesh::Kind::Fan, .picture = picture()};
  const Rect uv = picture().uv();
  const auto add = [&](Vec2 point) {
    const Vec2 offset = (point - pos) * kFanReach;
    // The offset as a share of the picture's size picks the matching spot in the texture. A point
    // 100 to the right of the middle has an offset of 106, and in a picture 424 wide that is a
    // quarter of the width from the centre.
    const Vec2 share{offset.x / picture().width(), offset.y / picture().height()};
    fan.vertices.push_back({pos + offset, uv.centre() + uv.size() * share, {255, 255, 255, 255}});
  };
  add(pos);
  // The point at `brush->point` is left out, since the brush may still be on its way there. The
  // brush's own place ends the fan, so the edge of the filling moves smoothly with it.
  for (int i = 0; i < brush->point; ++i) add(brush->path.points[i]);
  add(brush->pos);
  canvas.draw(fan);
}

void obj_control_repeat8::create() {
  setUp<obj_shapes_fox_repeat8>("sh_repeat8");
  // The fox has no shadow here, so a floor in front of the wall pattern gives it somewhere to stand.
  spawn<Scenery>(Vec2{roomCentre().x, kFloorTop}, sprite("spr_trace_floor"), kBackgroundDepth - 1);
  voiceFirst = false;
  instruct();
  startShape();
}

void obj_control_repeat8::startShape() {
  destroyAll<obj_cont, obj_mask, obj_kist, obj_ygol>();
  shapes = pool.next();
  contour = spawn<obj_cont>(roomCentre(), shapes);
  brush = spawn<obj_kist>(roomCentre(), *this, tracingPath(shapes));
  // The filling needs the brush for its edge, so the brush has to be made first.
  filling = spawn<obj_mask>(roomCentre(), shapes, *brush);
  brush->onClosed = {this, &obj_control_repeat8::shapeClosed};
  brush->onFaded = {this, [this] { filling->pulse.start(); }};
  for (int i = 0; i < int(brush->path.corners.size()); ++i) spawn<obj_ygol>(roomCentre(), shapes, i);
  startHints();
}

void obj_control_repeat8::pointAtMove() {
  // A hand would take the brush from under the child's finger.
  if (brush->busy || brush->md) return;
  // The hand leads three points ahead, from point 4 to point 7 for example, and no further than
  // the last point near the end.
  pointFrom(*brush, brush->path.points[std::min(brush->point + 3, brush->lastPoint())]);
}

void obj_control_repeat8::shapeClosed() {
  filling->pulse.start();
  // Only the finished filling is left to be seen during the pause.
  contour->alpha = 0;
  cha->celebrate();
  shapePause.start(60_frames);
}

void obj_control_repeat8::endShape() {
  ++loop_cnt;
  if (++kill <= kShapesToGoal) report("item_<{}>", kill);
  // `showNext` stops the hints, so it has to come before `startShape` begins them for the new
  // shape.
  if (kill == kShapesToGoal) showNext<obj_shapes_cons2_next>(950);
  startShape();
}

}  // namespace brevik

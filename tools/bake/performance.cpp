/*
 * Merges an animation's source with the one it is like, turns its keys into tracks per actor, and
 * evaluates those tracks for the whole stage. The constructor works in layers: begin lays the
 * scene's placements and choices, continueFrom swaps them for the end of an earlier animation,
 * then visibility and the animation's own keys go on top. The length is settled last because
 * naturalLength measures the finished tracks. At a given frame, poseActor fills in local bone
 * values actor by actor, and then at composes world transforms, inherits tints and sorts the
 * slots. The stage passed to at must be the one used for construction, since parts are matched to
 * actors by index.
 */
#include "performance.hpp"

#include <fmt/format.h>

#include <numeric>
#include <utility>

namespace bake {
namespace {

// Keys that the constructor handles itself; an entry with another name is read as a track.
const Names kSettings{"frames", "from", "like", "only", "hide", "events", "box"};
// Start frame for a clip that has already ended: at frame 0 it has run for 10000 frames, so the
// poser clamps it to its last pose.
constexpr float kLongAgo = -10000;

// The result refers into `earlier`, so it lasts only as long as that vector stays unchanged. The
// lookup relies on fail not returning, because the iterator is dereferenced next.
const Performance& named(const Node& name, const std::vector<Performance>& earlier) {
  const auto found = std::ranges::find(earlier, name.text(), &Performance::name);
  if (found == earlier.end()) name.fail(fmt::format("no animation '{}' comes before this one", name.value));
  return *found;
}

/// Keys a choice. What was chosen before holds until its first step.
void keyChoice(Tracks& tracks, const std::string& name, const Node& track) {
  // Copied before the read, which works on the same entry of the tracks.
  const Steps before = tracks.find(name) ? *tracks.find(name) : Steps{};
  tracks.read(name, track);
  if (!tracks.find(name) || before.steps.empty()) return;
  auto& steps = tracks.choices[name].steps;
  // With idle keyed at 0 and a new step for walk at 10, idle is put back in front to cover frames
  // 0 to 9. A new step at frame 0 or earlier needs no such filler.
  if (steps.empty() || steps.front().frame > 0) steps.insert(steps.begin(), before.steps.front());
}

}  // namespace

// Starts from the resting values and replaces the channels that have a curve with an empty bone
// name. Curves for named bones are left to the puppet's pose.
Values Performance::Part::at(float frame, float length) const {
  Values values = start;
  for (const auto& [target, curve] : tracks.curves) {
    if (target.first.empty()) values[target.second] = curve.at(frame, length, start[target.second]);
  }
  return values;
}

Performance::Performance(const Node& animation, const Stage& stage, const std::vector<Performance>& earlier)
    : name(animation.key) {
  // This takes the other animation's merged source, so a chain of `like` carries through. Entries
  // put afterwards override the inherited ones.
  if (animation["like"]) source = named(animation["like"], earlier).source;
  // An animation that isn't a map is shorthand for its clip: a bare `walk` becomes `clip: walk`.
  if (!animation.isMap()) source.put({animation.kind, animation.where, "clip", animation.value, animation.children});
  if (animation.isMap()) {
    for (const Node& entry : animation.children) source.put(entry);
  }

  // The order matters from here on: continueFrom discards the parts that begin filled, so
  // visibility and tracks must follow it.
  begin(stage);
  if (source["from"]) continueFrom(named(source["from"], earlier), stage);
  readVisibility(source, stage);
  for (const Node& entry : source.entries()) {
    if (std::ranges::count(kSettings, entry.key) == 0) readTrack(entry, stage);
  }
  // A given length is rounded up to whole frames, so 23.2 becomes 24.
  frames = source["frames"] ? int(std::ceil(source["frames"].positive(1))) : naturalLength(stage);
  if (source["events"]) events = Steps::read(source["events"]);
  if (source["box"]) box = Steps::read(source["box"]);
}

void Performance::begin(const Stage& stage) {
  camera.start[X] = float(stage.origin.x);
  camera.start[Y] = float(stage.origin.y);
  parts.resize(stage.actors.size());
  for (int index = 0; index < std::ssize(parts); ++index) {
    const auto& actor = stage.actors[index];
    parts[index].start = actor.placement;
    // Gives an actor with clips a clip track before anything else. The poser dereferences that
    // track without a check, so this must come before the scene's own choices, which then build on
    // it.
    if (actor.puppet.clips) key(index, "clip", textNode("", "idle", actor.source.where), stage);
    for (const auto* choice : {"clip", "face", "flip", "show"}) {
      if (actor.source[choice]) key(index, choice, actor.source[choice], stage);
    }
    if (actor.source["part"]) continue;
    for (const Node& entry : actor.source["pose"].entries()) key(index, entry.key, entry, stage);
  }
}

// Both animations must come from the same stage, since parts are paired by index. Curves are
// evaluated at the old animation's last frame and frozen there as the new start.
void Performance::continueFrom(const Performance& before, const Stage& stage) {
  const auto end = float(before.frames);
  camera.start = before.camera.at(end, end);
  for (size_t index = 0; index < parts.size(); ++index) {
    const Part& old = before.parts[index];
    // Assigning a fresh Part drops the tracks that begin laid, so the scene's initial keys do not
    // return here.
    Part& part = parts[index] = {old.at(end, end), {}};
    for (const auto& [target, curve] : old.tracks.curves) {
      if (target.first.empty()) continue;
      // A named bone has no place in `start`, which holds the actor's own channels, so its final
      // value becomes a single held key at frame 0.
      part.tracks.curves[target].track.keys = {{0, curve.at(end, end, kAtRest[target.second]), brevik::Ease::Hold}};
    }
    for (const auto& [choice, steps] : old.tracks.choices) {
      const auto* last = steps.at(end);
      // `fire` is not carried over, so a continued burst has no firing keys until the animation
      // gives it some.
      if (!last || choice == "fire") continue;
      Steps::Step held{0, last->value};
      if (choice == "clip") {
        // A loop plays on; a clip that ends stays ended.
        const std::string clip = trimmed(split(last->value.items()[0].value, '>').back());
        // Plain text `idle > speak` is held as `speak`, the clip it was easing towards.
        if (held.value.isText()) held.value.value = clip;
        // At kLongAgo a clip that doesn't loop shows its last pose from the first frame instead of
        // playing again.
        if (!stage.actors[index].puppet.clips->at(clip).loop) held.frame = kLongAgo;
      }
      part.tracks.choices[choice].steps = {held};
    }
  }
}

// `hide` is handled after `only`, so an actor named in both ends up hidden.
void Performance::readVisibility(const Node& animation, const Stage& stage) {
  const auto show = [&](int actor, bool shown) {
    key(actor, "show", textNode("", shown ? "on" : "off", animation.where), stage);
  };
  if (const Node& only = animation["only"]) {
    // What an actor carries goes with it, and what carries a named actor shows too.
    for (int index = 0; index < std::ssize(parts); ++index) {
      // A bone directly below the camera or the origin belongs to an actor that no other actor
      // carries; carried actors are not switched off here.
      if (stage.bones[stage.actors[index].bone].parent <= Stage::kCameraBone) show(index, false);
    }
    for (const Node& each : only.items()) {
      for (int bone = stage.actors[stage.actorNamed(each.text(), each.where)].bone; bone > Stage::kCameraBone;
           bone = stage.bones[bone].parent) {
        show(stage.bones[bone].actor, true);
      }
    }
  }
  for (const Node& each : animation["hide"].items()) show(stage.actorNamed(each.text(), each.where), false);
}

void Performance::readTrack(const Node& entry, const Stage& stage) {
  const size_t dot = entry.key.find('.');
  // Only the first dot splits off the actor, so `hero.arm.x` gives the property `arm.x`. Without a
  // dot, find returns npos, adding 1 wraps to 0, and the property is the whole key.
  const std::string property = entry.key.substr(dot + 1);
  if (entry.key.starts_with("camera.")) {
    if (property != "x" && property != "y" && property != "at" && property != "zoom")
      entry.fail("the camera has x, y, at and zoom");
    return camera.tracks.read(property == "zoom" ? "scale" : property, entry);
  }
  if (dot != std::string::npos)
    return key(stage.actorNamed(entry.key.substr(0, dot), entry.where), property, entry, stage);
  if (stage.actors.empty()) entry.fail("the stage is empty");
  // A key without an actor is meant for the first character, or else the first actor.
  const auto lead = std::ranges::find_if(stage.actors, [](const auto& actor) { return actor.puppet.clips != nullptr; });
  key(lead == stage.actors.end() ? 0 : int(lead - stage.actors.begin()), property, entry, stage);
}

// Checks the values before storing them, so a mistake is reported against its place in the source
// rather than met while posing.
void Performance::key(int actor, const std::string& property, const Node& track, const Stage& stage) {
  const bool throwing = stage.actors[actor].burst.has_value();
  if (property == "show" || property == "flip" || (throwing && property == "flow")) {
    // The results are dropped; reading the flags is itself the check.
    for (const auto& step : Steps::read(track).steps) step.value.flag();
  } else if (throwing && property == "fire") {
    if (track.isMap()) track.fail("expected a frame or a list of frames");
  } else {
    stage.actors[actor].puppet.check(property, track);
  }
  keyChoice(parts[actor].tracks, property, track);
}

// Takes the latest of the last curve keys, wave periods and ends, and last choice steps. A
// 24-frame clip called at speed 2 from frame 10 ends at 10 + 12 = 22; other choices count one
// frame past their step. A clip held from kLongAgo adds nothing, and the floor of 1 keeps the
// length from being zero.
int Performance::naturalLength(const Stage& stage) const {
  float longest = 1;
  const auto measure = [&](const Tracks& tracks) {
    for (const auto& [target, curve] : tracks.curves) {
      if (!curve.track.keys.empty()) longest = std::max(longest, curve.track.keys.back().frame);
      for (const auto& wave : curve.waves) longest = std::max({longest, wave.period, wave.to});
    }
  };
  measure(camera.tracks);
  for (size_t index = 0; index < parts.size(); ++index) {
    measure(parts[index].tracks);
    for (const auto& [choice, steps] : parts[index].tracks.choices) {
      if (steps.steps.empty()) continue;
      const auto& last = steps.steps.back();
      longest =
          std::max(longest, last.frame + (choice == "clip" ? stage.actors[index].puppet.lengthOf(last.value) : 1));
    }
  }
  return int(std::lround(longest));
}

void Performance::poseActor(const Stage& stage, int index, float frame, Frame& into) const {
  const auto& actor = stage.actors[index];
  const Tracks& tracks = parts[index].tracks;
  const auto length = float(frames);
  // The reference stays valid because `into.bones` already has its full size and is not resized
  // here.
  Values& own = into.bones[actor.bone] = parts[index].at(frame, length);
  if (const Node* flip = tracks.choice("flip", frame); flip && flip->flag()) own[ScaleX] = -own[ScaleX];
  if (const Node* show = tracks.choice("show", frame); show && !show->flag()) own[Alpha] = 0;
  // Cancels the rotation of the ancestors, so the actor keeps its own angle. Their values must
  // already be in `into`, which depends on carriers having lower indices than what they carry.
  if (actor.source["upright"].flag()) {
    for (int bone = stage.bones[actor.bone].parent; bone >= 0; bone = stage.bones[bone].parent)
      own[Rot] -= into.bones[bone][Rot];
  }

  if (actor.burst) {
    for (int each = 0; each < actor.burst->count; ++each)
      into.bones[actor.firstPart + each] = actor.burst->particle(each, tracks, frame, length);
    return;
  }
  // The seed differs between actors, so two copies of one character do not blink together:
  // neighbouring indices are 17 apart.
  const auto pose = actor.puppet.pose(tracks, frame, length, unsigned(index * 17 + actor.puppet.rig.slots.size() * 7));
  // Without clips, the rig's bone 0 is not copied; the actor's unnamed curves have already gone
  // into its own bone above.
  for (size_t part = actor.puppet.clips ? 0 : 1; part < pose.bones.size(); ++part)
    into.bones[actor.firstPart + part] = pose.bones[part];
  for (size_t slot = 0; slot < stage.slots.size(); ++slot) {
    if (stage.slots[slot].actor == index) into.options[slot] = pose.options[stage.slots[slot].part];
  }
}

Performance::Frame Performance::at(const Stage& stage, float frame) const {
  Frame result{std::vector(stage.bones.size(), kAtRest), {}, std::vector(stage.slots.size(), 0), {}};
  result.bones[Stage::kOriginBone][X] = float(-stage.origin.x);
  result.bones[Stage::kOriginBone][Y] = float(-stage.origin.y);
  Values& lens = result.bones[Stage::kCameraBone] = camera.at(frame, float(frames));
  // Moving the camera right moves the scene left, by the zoomed distance. With x 100 and zoom 2
  // the bone sits at -200, so a point at 100 lands on 100 * 2 - 200 = 0.
  lens[X] *= -lens[Scale];
  lens[Y] *= -lens[Scale];
  for (int index = 0; index < std::ssize(parts); ++index) poseActor(stage, index, frame, result);

  std::vector<float> depth(stage.bones.size());  // within the actor
  // Parents must come before their children in the stage's bones, as world, tint and depth are
  // read from the parent's finished entry.
  for (size_t bone = 0; bone < stage.bones.size(); ++bone) {
    Values& values = result.bones[bone];
    const auto& [boneName, parent, actor] = stage.bones[bone];
    result.world.push_back(parent < 0 ? affineOf(values) : result.world[parent] * affineOf(values));
    // The uniform scale is folded into the two axes and reset to 1. This has to follow affineOf,
    // which still needs the values as they were posed.
    values[ScaleX] *= values[Scale];
    values[ScaleY] *= std::exchange(values[Scale], 1);
    // Tint and depth stop at the actor's edge: a carried actor does not take on its carrier's
    // colour, and its first bone keeps depth 0.
    if (parent < 0 || stage.bones[parent].actor != actor) continue;
    for (const Channel c : {Red, Green, Blue}) values[c] *= result.bones[parent][c];
    depth[bone] = depth[parent] + values[Z];
  }
  result.order.resize(stage.slots.size());
  std::iota(result.order.begin(), result.order.end(), 0);
  std::vector<int> firstSlot(parts.size());
  // Walking backwards leaves the lowest slot index of each layer in place.
  for (int slot = int(stage.slots.size()) - 1; slot >= 0; --slot) firstSlot[stage.slots[slot].layer] = slot;
  // Sorts by the layer actor's Z, then by the layer's first slot so that layers of equal Z do not
  // interleave, then by rounded depth within the actor. The sort is stable, so remaining ties keep
  // the order of the slots.
  std::ranges::stable_sort(result.order, {}, [&](int index) {
    const auto& slot = stage.slots[index];
    return std::tuple(result.bones[stage.actors[slot.layer].bone][Z], firstSlot[slot.layer],
                      std::round(depth[slot.depthBone]));
  });
  return result;
}

}  // namespace bake

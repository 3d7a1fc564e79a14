/*
 * Works out how a rig looks at a given frame and draws parts of it. The private Poser samples a
 * clip with its face, eases between clip steps, then eases between face steps; pose lays the
 * scene's own curves and choices over that, adds speech and blinking, and turns bone names and
 * options into indices. check is meant to run on keys before they are posed, because the poser
 * looks clips and faces up by name with no message of its own. draw takes a finished pose and
 * turns one part of it into markup.
 */
#include "puppet.hpp"

#include <fmt/format.h>

#include <numeric>
#include <set>

namespace bake {
namespace {

constexpr float kBlendFrames = 6;
// With 3, frames 0 to 2 show the first mouth shape of a face's speech, and 3 to 5 the second.
constexpr int kFramesPerMouth = 3;
constexpr int kBlinkFrames = 4;
constexpr float kBlinkEvery = 100;

/// A `clip` step: `walk`, `[walk, speed]`, or `idle > speak`, which eases from one's first pose to the other's.
struct ClipCall {
  std::string name, toward;
  float speed = 1;

  explicit ClipCall(const Node& step) {
    const auto parts = step.items();
    if (parts.empty() || parts.size() > 2) step.fail("expected a clip or [clip, speed]");
    const auto names = split(parts[0].text(), '>');
    name = trimmed(names.front());
    // Stays empty for an ordinary clip, which is how the callers tell the two forms apart.
    if (names.size() > 1) toward = trimmed(names.back());
    if (parts.size() == 2) speed = float(parts[1].positive(1));
  }
};

// The state of a figure while it is put together. Bone values are still offsets from rest, without
// pivots, so they can be mixed; choices go by the name of a slot's set.
struct Body {
  std::vector<Values> bones;
  std::map<std::string, std::string> choices;
  const Clip* face = nullptr;
  bool talking = false;
};

// Bone channels ease smoothly, but choices, face and talking cannot be mixed, so they switch over
// halfway.
Body blended(Body from, Body to, float progress) {
  const float t = brevik::ease(brevik::Ease::InOut, progress);
  Body result = progress < 0.5f ? from : to;
  for (size_t bone = 0; bone < result.bones.size(); ++bone) {
    for (int c = 0; c < kChannels; ++c) result.bones[bone][c] = brevik::mix(from.bones[bone][c], to.bones[bone][c], t);
  }
  return result;
}

template <class Map>
std::string namesOf(const Map& map) {
  std::string names;
  for (const auto& entry : map) names += (names.empty() ? "" : ", ") + entry.first;
  return names;
}

// Holds references to the puppet and the tracks, so it must not outlive the call that made it.
class Poser {
 public:
  Poser(const Puppet& puppet, const Tracks& tracks, float length) : puppet(puppet), tracks(tracks), length(length) {}

  Body at(float frame) const {
    const Steps* faces = tracks.find("face");
    const auto* step = faces ? faces->at(frame) : nullptr;
    Body body = withFace(frame, step);
    // A face chosen at frame 0 has nothing before it to ease from. One chosen at 20 is halfway in
    // at 23 and complete at 26.
    if (step && step->frame > 0 && frame - step->frame < kBlendFrames) {
      const auto choices = body.choices;
      // Half a frame before the step lies the previous choice of face; if there is none, the
      // clip's own face is used.
      body = blended(withFace(frame, faces->at(step->frame - 0.5f)), body, (frame - step->frame) / kBlendFrames);
      // The new face's eyes and mouth show at once, and only the bones ease.
      body.choices = choices;
    }
    return body;
  }

  // A curve without a bone name moves bone 0 when it comes from a clip or a face. For a scene's
  // tracks, Performance has already applied it to the actor's own bone. Curves whose bone the rig
  // lacks are skipped.
  void layCurves(Body& body, const Tracks& keyed, float frame, float frames, bool wholeIsRoot) const {
    for (const auto& [target, curve] : keyed.curves) {
      const auto& [name, channel] = target;
      const auto bone = name.empty() && wholeIsRoot ? 0 : puppet.rig.bone(name);
      if (bone) layOver(body.bones[*bone], channel, curve.at(frame, frames, kAtRest[channel]));
    }
  }

 private:
  Body withFace(float frame, const Steps::Step* faceStep) const {
    const bool chosen = faceStep && faceStep->value.text() != "auto";
    const Clip* face = chosen ? &puppet.faces->at(faceStep->value.value) : nullptr;
    // Relies on a clip track with at least one step, which Performance::begin provides for actors
    // with clips.
    const Steps& clips = *tracks.find("clip");
    const auto* step = clips.at(frame);
    // Before the first step's frame, the first step applies already.
    if (!step) step = &clips.steps.front();
    Body body = play(clips, step, frame, face);
    // The previous clip goes on playing while it fades out. Stepping back one is valid because the
    // first step is excluded.
    if (step != &clips.steps.front() && step->frame > 0 && frame - step->frame < kBlendFrames) {
      body = blended(play(clips, step - 1, frame, face), body, (frame - step->frame) / kBlendFrames);
    }
    return body;
  }

  Body play(const Steps& clips, const Steps::Step* step, float frame, const Clip* face) const {
    const ClipCall call(step->value);
    const Clip& clip = puppet.clips->at(call.name);
    const bool last = step == &clips.steps.back();
    if (!call.toward.empty()) {
      // The easing lasts until the next step, or to the end of the animation for the last one.
      // From a step at 10 to the next at 30, frame 20 is halfway. The minimum of 1 avoids dividing
      // by zero.
      const float span = std::max(1.f, (last ? length : step[1].frame) - step->frame);
      // A clip that doesn't loop eases from its final pose, a looping one from its start.
      return blended(sample(clip, clip.loop ? 0 : clip.frames, face), sample(puppet.clips->at(call.toward), 0, face),
                     std::clamp((frame - step->frame) / span, 0.f, 1.f));
    }
    float time = std::max(0.f, frame - step->frame) * call.speed;
    if (!clip.loop) return sample(clip, std::min(time, clip.frames), face);
    // A clip that fills a whole animation is stretched a little, so that the animation loops without a jump.
    const float cycles = length * call.speed / clip.frames;
    // With a length of 100 and a clip of 24 frames, 4.17 cycles become 4, so the clip covers 96 of
    // its frames in 100. Below half a cycle the rounding would give 0 and freeze the clip, so it
    // is left alone.
    if (last && step->frame <= 0 && cycles >= 0.5f) time = frame / length * std::round(cycles) * clip.frames;
    return sample(clip, std::fmod(time, clip.frames), face);
  }

  // The face goes on first and the clip is laid over it, so a clip can add to the bones its face
  // moves and override its choices.
  Body sample(const Clip& clip, float time, const Clip* chosenFace) const {
    Body body{std::vector(puppet.rig.bones.size(), kAtRest), {}, chosenFace};
    if (!chosenFace) {
      const Node* own = clip.tracks.choice("face", time);
      // A clip without a face of its own uses `neutral`; if the puppet lacks the wanted face, the
      // body simply has none.
      const auto found = puppet.faces->find(own ? own->text() : "neutral");
      if (found != puppet.faces->end()) body.face = &found->second;
    }
    if (body.face) {
      layCurves(body, body.face->tracks, time, clip.frames, true);
      for (const auto& [set, steps] : body.face->tracks.choices) {
        if (const auto* step = steps.at(time)) body.choices[set] = step->value.text();
      }
    }
    layCurves(body, clip.tracks, time, clip.frames, true);
    for (const auto& [set, steps] : clip.tracks.choices) {
      const auto* step = steps.at(time);
      // `auto` leaves whatever the face chose.
      if (!step || step->value.text() == "auto") continue;
      // A face chosen by the scene wins over the clip's, except for a mouth that the clip keeps moving.
      const bool ofFace =
          set == "eyes" || set == "brows" || set == "tears" || (set == "mouth" && steps.steps.size() == 1);
      if (set == "talk") body.talking = step->value.flag();
      if (!chosenFace || !ofFace) body.choices[set] = step->value.value;
    }
    return body;
  }

  const Puppet& puppet;
  const Tracks& tracks;
  float length;
};

// Blinks are a plain function of the frame, so a repeated render gives the same result.
bool blinksAt(float frame, float length, unsigned seed) {
  if (length < 40) return false;
  // Fits a whole number of blinks into the animation so that it loops evenly: a length of 250
  // gives 3 periods of about 83 frames.
  const float period = length / std::max(1.f, std::round(length / kBlinkEvery));
  // The blink starts between 40% and 80% of the period, depending on the seed. With a period of
  // 100 and seed 0 it covers frames 40 to 43. The shortest period is 40, so a blink always ends
  // before its period does.
  const float since = std::fmod(frame, period) - std::floor(period * (0.4f + float(seed % 41) / 100));
  return since >= 0 && since < kBlinkFrames;
}

}  // namespace

void Puppet::check(const std::string& name, const Node& track) const {
  // What precedes the last dot is the bone, so only that name is checked here.
  if (const size_t dot = name.rfind('.'); dot != name.npos) {
    if (rig.bone(name.substr(0, dot))) return;
    std::map<std::string, int> known;
    for (const auto& bone : rig.bones) known[bone.name];
    track.fail(fmt::format("there is no bone '{}' (bones: {})", name.substr(0, dot), namesOf(known)));
  }
  // Parses into throwaway tracks to see whether the key is a choice; a curve leaves no choices and
  // needs no further check.
  Tracks parsed;
  parsed.read(name, track);
  if (parsed.choices.empty()) return;
  const auto require = [&](const auto& known, const std::string& wanted, const Node& at) {
    if (!known.contains(wanted)) at.fail(fmt::format("there is no {} '{}' (known: {})", name, wanted, namesOf(known)));
  };
  for (const auto& [frame, value] : parsed.choices[name].steps) {
    if (clips && name == "clip") {
      const ClipCall call(value);
      require(*clips, call.name, value);
      if (!call.toward.empty()) require(*clips, call.toward, value);
    } else if (clips && name == "face") {
      if (value.text() != "auto") require(*faces, value.value, value);
    } else if (clips && name == "talk") {
      value.flag();
    } else {
      std::map<std::string, int> options;
      for (const auto& slot : rig.slots) {
        if (slot.set != name) continue;
        // `none` and `auto` are accepted for any set the rig has. The map stays empty only if no
        // slot belongs to the set, which is reported below.
        options.insert({{"none", 0}, {"auto", 0}});
        for (const auto& option : slot.options) options[option.name];
      }
      if (options.empty()) track.fail(fmt::format("this actor has no '{}' to key", name));
      require(options, value.text(), value);
    }
  }
}

// In frames of the scene: 24 frames at speed 2 last 12. An easing call has no length of its own
// and counts as kBlendFrames. Needs a puppet with clips.
float Puppet::lengthOf(const Node& step) const {
  const ClipCall call(step);
  return call.toward.empty() ? clips->at(call.name).frames / call.speed : kBlendFrames;
}

Puppet::Pose Puppet::pose(const Tracks& tracks, float frame, float length, unsigned blinkSeed) const {
  const Poser poser(*this, tracks, length);
  Body body = clips ? poser.at(frame) : Body{std::vector(rig.bones.size(), kAtRest)};
  // Scene curves are laid over the finished body, so they add to the clip rather than being eased
  // with it.
  poser.layCurves(body, tracks, frame, length, false);

  // The scene's own `talk` decides over the clip's, in either direction.
  if (const Node* talk = tracks.choice("talk", frame)) body.talking = talk->flag();
  if (body.talking && body.face && !body.face->speech.empty()) {
    // Speech replaces the mouth picked by the face or clip, though a mouth keyed by the scene
    // still wins in the slot loop below.
    body.choices["mouth"] = body.face->speech[size_t(frame / kFramesPerMouth) % body.face->speech.size()];
  }
  // Eyes in these states are already shut, and a blink would swap their drawing for another.
  static const std::set<std::string> kShut{"happy", "closed", "squeezed"};
  if (clips && !kShut.contains(body.choices["eyes"]) && blinksAt(frame, length, blinkSeed))
    body.choices["eyes"] = "closed";

  Pose result{std::move(body.bones), {}};
  // Adds each bone's rest position relative to its parent. This comes after all the mixing, which
  // works on offsets from rest; bone 0 has no parent and is left out.
  for (size_t bone = 1; bone < rig.bones.size(); ++bone) {
    const auto offset = rig.bones[bone].pivot - rig.bones[rig.bones[bone].parent].pivot;
    result.bones[bone][X] += offset.x;
    result.bones[bone][Y] += offset.y;
  }
  for (const auto& slot : rig.slots) {
    const Node* keyed = tracks.choice(slot.set, frame);
    const std::string& wanted = keyed && keyed->value != "auto" ? keyed->value : body.choices[slot.set];
    // A name that this slot has no option for falls back to its usual one, since slots sharing a
    // set need not have the same options.
    result.options.push_back(slot.option(wanted).value_or(slot.usual));
  }
  return result;
}

// Draws the slots that belong to `part` as a picture of their own, with that bone as the root.
// Other bones are computed as well but their slots are skipped.
Markup Puppet::draw(const Pose& pose, int part) const {
  std::vector<brevik::Affine> world(rig.bones.size());
  std::vector<Values> inherited = pose.bones;
  for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
    Values own = pose.bones[bone];
    // The part's position is dropped so that it is drawn about its own pivot; its rotation and
    // scale remain.
    if (bone == part && part > 0) own[X] = own[Y] = 0;
    world[bone] = affineOf(own);
    // The part takes nothing from its parent, neither transform nor tint, alpha or depth. Bones
    // further on rely on parents coming first in the rig.
    if (bone == part || bone == 0) continue;
    const int parent = rig.bones[bone].parent;
    world[bone] = world[parent] * world[bone];
    for (const Channel c : {Alpha, Red, Green, Blue, Z}) layOver(inherited[bone], c, inherited[parent][c]);
  }
  std::vector<int> order(rig.slots.size());
  std::iota(order.begin(), order.end(), 0);
  // Rounding makes pieces change places at half a unit of depth, and equal depths keep the order
  // of the slots. Performance::at rounds the same way.
  std::ranges::stable_sort(order, {}, [&](int slot) { return std::round(inherited[rig.slots[slot].bone][Z]); });

  Markup all;
  for (const int index : order) {
    const auto& slot = rig.slots[index];
    // A negative option means that the slot shows nothing.
    if (pose.options[index] < 0 || !rig.within(slot.bone, part)) continue;
    const auto& m = world[slot.bone];
    const Values& look = inherited[slot.bone];
    all +=
        transformed(tinted(slot.options[pose.options[index]].drawing, {look[Red], look[Green], look[Blue]}),
                    fmt::format("matrix({} {} {} {} {} {})", m.a, m.b, m.c, m.d, m.offset.x, m.offset.y), look[Alpha]);
  }
  return all;
}

}  // namespace bake

/*
 * Turns baked animation data into a drawable pose for one frame. `pose` lets `poseBones` work out
 * a matrix and an inherited alpha for each bone, and then `poseSlots` hangs the visible pieces on
 * them. The result is kept in `cached` under its frame number, so whatever changes how a frame
 * looks has to reset `cachedFrame`. `play` starts a blend from the bone values of the pose being
 * left, and the owner has to call `advanceMix` once per game frame for that blend to run out.
 */
#include "engine/anim/skeleton.hpp"

namespace brevik {
namespace {

template <class T>
const T* stepAt(const SkeletonData::Steps<T>& steps, float frame) {
  // Finds the first step later than `frame` and goes back one: with steps at 0 and 10, frame 9.5
  // gets the first and frame 10 the second. Null means that no step has begun yet, and callers
  // then keep their default.
  const auto after = std::ranges::upper_bound(steps, frame, {}, &std::pair<float, T>::first);
  return after == steps.begin() ? nullptr : &std::prev(after)->second;
}

template <class T>
std::optional<int> indexOf(const std::vector<T>& list, std::string_view name) {
  // The first of several equal names wins, as it does in the name maps of the file reader.
  const auto found = std::ranges::find(list, name, &T::name);
  if (found == list.end()) return {};
  return int(found - list.begin());
}

float bounce(float t) {
  // The first arc climbs from 0 to 1. The later ones dip from 1 to 0.75, 0.9375 and 0.984375 and
  // come back up, so the pieces meet without a jump.
  const auto arc = [t](float centre, float top) { return 7.5625f * (t - centre) * (t - centre) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

uint8_t toByte(float channel) { return uint8_t(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

float ease(Ease kind, float t) {
  if (t >= 1) return 1;
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::Hold:
      // Keeps the previous key's value all the way; the jump comes when `Track::at` moves on to
      // the next key.
      return 0;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Overshoot:
      // Anticipate run backwards. At 0.5 that curve gives 0.25 * (1.35079 - 1.70158), about
      // -0.088, so this one stands at 1.088, past its target, before it settles on 1.
      return 1 - ease(Ease::Anticipate, 1 - t);
    case Ease::Anticipate:
      return t * t * (2.70158f * t - 1.70158f);
    case Ease::Bounce:
      return bounce(t);
    case Ease::Elastic:
      return 1 - std::exp2(-8 * t) * std::cos(t * 5.5f * kPi);
  }
  return t;
}

float Track::at(float frame) const {
  // Needs sorted keys. `next` lies strictly after `frame` and `last` does not, so the division
  // below never meets a zero span, even where two keys share a frame. With linear keys 0:10 and
  // 20:30, frame 5 gives 10 + 20 * 0.25 = 15.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return mix(last.value, next->value, ease(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
  const auto index = indexOf(animations, name);
  return index ? &animations[*index] : nullptr;
}

std::optional<int> SkeletonData::bone(std::string_view name) const { return indexOf(bones, name); }
std::optional<int> SkeletonData::slot(std::string_view name) const { return indexOf(slots, name); }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : file(std::move(data)), current(&file->animations.front()), overrides(file->slots.size()) {
  setSkin("default");
  defaultSkin = chosenSkin;
}

bool Skeleton::play(std::string_view name, float leftAt) {
  const auto* next = file->animation(name);
  if (!next) return false;
  // A length given to `setMix` for this pair outranks the file's own, even a 0 that asks for a
  // hard cut.
  const auto own = mixes.find({current->name, next->name});
  // A skeleton that was never posed has shown nothing to blend out of.
  const float length = locals.empty() ? 0 : own != mixes.end() ? own->second : file->mix;
  if (length > 0) {
    // Must run while `current` is still the old animation. `locals` already include any blend in
    // progress, so an interrupted blend goes on from what was showing.
    pose(leftAt);
    mixFrom = locals;
  }
  mixLength = mixLeft = length;
  current = next;
  cachedFrame.reset();
  return true;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float frames) {
  mixes[{std::string(from), std::string(to)}] = frames;
}

void Skeleton::advanceMix() {
  if (mixLeft <= 0) return;
  mixLeft = std::max(0.f, mixLeft - 1);
  cachedFrame.reset();
}

bool Skeleton::setSkin(std::string_view name) {
  skinName = name.empty() ? "default" : name;
  const auto found = file->skins.find(skinName);
  // An unknown skin is still taken as the current name, but with no pictures of its own, so `find`
  // falls back to the default skin.
  chosenSkin = found == file->skins.end() ? nullptr : &found->second;
  cachedFrame.reset();
  return chosenSkin || skinName == "default";
}

bool Skeleton::setSlotColor(std::string_view slot, Color tint, float alpha) {
  const auto index = file->slot(slot);
  if (!index) return false;
  overrides[*index].tint = tint;
  overrides[*index].alpha = alpha;
  cachedFrame.reset();
  return true;
}

bool Skeleton::attach(std::string_view slot) {
  const auto index = file->slot(slot);
  if (!index) return false;
  overrides[*index].attached = true;
  cachedFrame.reset();
  return true;
}

const Pose& Skeleton::pose(float frame) const {
  // Callers share one cached pose: asking for another frame overwrites what an earlier reference
  // shows.
  if (cachedFrame == frame) return cached;
  cachedFrame = frame;
  std::vector<float> alphas;
  poseBones(frame, alphas);
  poseSlots(frame, alphas);
  if (const Rect* keyed = stepAt(current->box, frame)) cached.box = *keyed;
  return cached;
}

void Skeleton::poseBones(float frame, std::vector<float>& alphas) const {
  using enum SkeletonData::BoneChannel;
  const size_t count = file->bones.size();
  locals.resize(count);
  alphas.resize(count);
  cached.bones.resize(count);
  // Starting again from the setup keeps values of an earlier frame or animation out of channels
  // that have no track here.
  for (size_t i = 0; i < count; ++i) locals[i] = file->bones[i].setup;
  for (const auto& keyed : current->bones) locals[keyed.target][keyed.channel] = keyed.track.at(frame);

  // Weight of the old pose, 1 right after `play` and 0 at the end. With 2 of 10 frames left it is
  // 0.2 * 0.2 * (3 - 0.4) = 0.104.
  const float old = mixLeft > 0 ? ease(Ease::InOut, mixLeft / mixLength) : 0;
  for (size_t i = 0; i < count; ++i) {
    auto& local = locals[i];
    if (old > 0) {
      for (const auto c : {X, Y, ScaleX, ScaleY, Alpha}) local[c] = mix(local[c], mixFrom[i][c], old);
      // Mixed as plain numbers, 350 and 10 degrees would meet at 180, half a turn away from both.
      local[Rotation] += angleDifference(mixFrom[i][Rotation], local[Rotation]) * old;
    }
    const Affine own = Affine::of({local[X], local[Y]}, {local[ScaleX], local[ScaleY]}, -local[Rotation]);
    const int parent = file->bones[i].parent;
    // The parent's matrix must already belong to this frame, which holds because a parent's index
    // is always below its child's.
    cached.bones[i] = parent < 0 ? own : cached.bones[parent] * own;
    alphas[i] = std::clamp(local[Alpha], 0.f, 1.f) * (parent < 0 ? 1 : alphas[parent]);
  }
}

void Skeleton::poseSlots(float frame, const std::vector<float>& alphas) const {
  struct State {
    SkeletonData::SlotValues color;
    int attachment;
  };
  std::vector<State> states;
  states.reserve(file->slots.size());
  for (const auto& slot : file->slots) states.push_back({slot.setup, slot.attachment});
  for (const auto& keyed : current->slots) states[keyed.target].color[keyed.channel] = keyed.track.at(frame);
  for (const auto& [slot, steps] : current->attachments) {
    if (const int* shown = stepAt(steps, frame)) states[slot].attachment = *shown;
  }

  cached.pieces.clear();
  cached.box = {};
  const auto place = [&](int slot) {
    const auto& [color, attachment] = states[slot];
    const int bone = file->slots[slot].bone;
    const float alpha = std::clamp(color[3], 0.f, 1.f) * alphas[bone] * overrides[slot].alpha;
    // Leaving here also keeps a hidden slot from widening the touch box.
    if (alpha <= 0) return;
    const Color tint = Color{toByte(color[0]), toByte(color[1]), toByte(color[2])} * overrides[slot].tint;
    if (overrides[slot].attached) {
      cached.pieces.push_back({slot, nullptr, cached.bones[bone], tint, alpha});
    } else if (const auto* shown = find(slot, attachment)) {
      const auto& region = file->regions[shown->region];
      cached.pieces.push_back({slot, &region, cached.bones[bone], tint * shown->tint, alpha});
      cached.box = cached.box.joined(cached.bones[bone].bounds(region.box));
    }
  };
  // A keyed order is taken literally, so a slot it omits is not shown. Before the first such key
  // the slots go in file order.
  if (const auto* order = stepAt(current->order, frame)) {
    for (const int slot : *order) place(slot);
  } else {
    for (int slot = 0; slot < int(states.size()); ++slot) place(slot);
  }
}

const SkeletonData::Attachment* Skeleton::find(int slot, int attachment) const {
  if (attachment == 0) return nullptr;
  // The chosen skin is asked first, so it needs to hold only the pictures in which it differs.
  for (const auto* skin : {chosenSkin, defaultSkin}) {
    if (!skin) continue;
    if (const auto found = skin->find({slot, attachment}); found != skin->end()) return &found->second;
  }
  return nullptr;
}

}  // namespace brevik

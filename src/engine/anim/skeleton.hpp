// Skeletal animation: the baked file, and the pose it gives at a frame. Nothing here draws.
//
// The file is one JSON object. Lengths are units, y down; a bone's rotation is degrees clockwise, as in SVG.
//
//   "atlas":   ["fox.0.png"]                          pages, beside the file
//   "regions": [[page, px, py, pw, ph, x, y, w, h]]   pixels on the page; box in the bone's space;
//                                                     a tenth number 1 says that every pixel is opaque
//   "bones":   [{"name", "parent": index, "x", "y", "rotation", "scaleX", "scaleY", "alpha"}]
//                                                     parents first; children inherit everything, alpha too
//   "slots":   [{"name", "bone": index, "attachment": name, "r", "g", "b", "a"}]   far to near; colours 0..1
//   "skins":   {"default": {slot name: {attachment name: region | [region, 0xRRGGBB]}}}
//                                                     what a skin lacks comes from "default"
//   "mix":     frames over which any animation blends into the next (0)
//   "animations": [{"name", "frames",
//       "bones":  {bone name: {"x" | "y" | "rotation" | "scaleX" | "scaleY" | "alpha": track}},
//       "slots":  {slot name: {"r" | "g" | "b" | "a": track, "attachment": [[frame, name or ""]]}},
//       "order":  [[frame, [slot indices, far to near]]],
//       "events": [[frame, name]],
//       "box":    [[frame, left, top, right, bottom]]}]   the touch box; without it, the pose's bounds
//
// A track is flat: frame, value, easing, frame, value, easing, ... Values replace the setup's. The easing (an `Ease`
// by number) shapes the way *into* its key. Before its first key and after its last a track holds.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace brevik {

enum class Ease { Linear, Hold, In, Out, InOut, Overshoot, Anticipate, Bounce, Elastic };
float ease(Ease kind, float t);

struct Track {
  struct Key {
    float frame;
    float value;
    Ease ease;
  };
  std::vector<Key> keys;  ///< never empty

  float at(float frame) const;
};

struct SkeletonData {
  enum BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Alpha };
  using BoneValues = std::array<float, 6>;
  using SlotValues = std::array<float, 4>;  ///< red, green, blue, alpha
  template <class T>
  using Steps = std::vector<std::pair<float, T>>;  ///< each value holds from its frame on

  struct Region {
    int page;
    Rect pixels;
    Rect box;
    bool opaque;
  };
  struct Bone {
    std::string name;
    int parent;  ///< -1 for a root
    BoneValues setup;
  };
  struct Slot {
    std::string name;
    int bone;
    int attachment;  ///< index into `attachments`; 0 is none
    SlotValues setup;
  };
  struct Attachment {
    int region;
    Color tint;
  };
  struct Channel {
    int target;
    int channel;
    Track track;
  };
  struct Animation {
    std::string name;
    int frames;
    std::vector<Channel> bones;
    std::vector<Channel> slots;
    std::vector<std::pair<int, Steps<int>>> attachments;  ///< by slot
    Steps<std::vector<int>> order;
    Steps<std::string> events;
    Steps<Rect> box;
  };
  using Skin = std::map<std::pair<int, int>, Attachment>;  ///< by slot and attachment

  std::vector<std::string> atlas;
  std::vector<Region> regions;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<std::string> attachments{""};
  std::map<std::string, Skin, std::less<>> skins;
  std::vector<Animation> animations;  ///< never empty
  float mix = 0;

  /// Nothing for a damaged file.
  static std::optional<SkeletonData> parse(std::string_view json);
  /// Only the `atlas` of a file, read without building the rest, so that its pages can be unpacked meanwhile.
  static std::vector<std::string> pagesOf(std::string_view json);

  const Animation* animation(std::string_view name) const;
  std::optional<int> bone(std::string_view name) const;
  std::optional<int> slot(std::string_view name) const;
};

/// A skeleton at one moment, in the space of its origin.
struct Pose {
  struct Piece {
    int slot;
    const SkeletonData::Region* region;  ///< null for a slot in `Skeleton::attach`ed hands
    Affine transform;
    Color tint;
    float alpha;
  };
  std::vector<Affine> bones;
  std::vector<Piece> pieces;  ///< far to near; hidden slots are left out
  Rect box;                   ///< the keyed touch box, else the bounds of the pieces
};

/// One playing copy of a skeleton. Its owner counts the frames. Each setter says whether the name is known.
class Skeleton {
 public:
  /// Starts in the first animation and the skin "default".
  explicit Skeleton(std::shared_ptr<const SkeletonData> file);

  const SkeletonData& data() const { return *file; }
  const SkeletonData::Animation& animation() const { return *current; }
  const std::string& skin() const { return skinName; }

  /// Changes animation, blending out of the old one as it stood at `leftAt`.
  bool play(std::string_view name, float leftAt = 0);
  void setMix(std::string_view from, std::string_view to, float frames);
  /// Lets one game frame of a running blend go by.
  void advanceMix();
  /// An empty name is "default".
  bool setSkin(std::string_view name);
  /// Multiplies the slot's own colour.
  bool setSlotColor(std::string_view slot, Color tint, float alpha = 1);
  /// Leaves the slot's picture to the owner: its piece comes without a region.
  bool attach(std::string_view slot);

  const Pose& pose(float frame) const;

 private:
  struct SlotOverride {
    Color tint;
    float alpha = 1;
    bool attached = false;
  };

  void poseBones(float frame, std::vector<float>& alphas) const;
  void poseSlots(float frame, const std::vector<float>& alphas) const;
  const SkeletonData::Attachment* find(int slot, int attachment) const;

  std::shared_ptr<const SkeletonData> file;
  const SkeletonData::Animation* current;
  std::string skinName;
  const SkeletonData::Skin* chosenSkin = nullptr;
  const SkeletonData::Skin* defaultSkin = nullptr;
  std::vector<SlotOverride> overrides;

  std::map<std::pair<std::string, std::string>, float> mixes;
  std::vector<SkeletonData::BoneValues> mixFrom;
  float mixLength = 0;
  float mixLeft = 0;

  mutable Pose cached;
  mutable std::optional<float> cachedFrame;
  mutable std::vector<SkeletonData::BoneValues> locals;
};

}  // namespace brevik

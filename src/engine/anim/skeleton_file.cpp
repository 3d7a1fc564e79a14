// Reads a baked skeleton, checking every index so that posing never has to.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/skeleton.hpp"

namespace brevik {
namespace {

using Json = nlohmann::json;

// A name's place here is its channel number, so the order must match `SkeletonData::BoneChannel`.
// The slot names below follow red, green, blue, alpha in the same way, and posing reads alpha as
// number 3.
constexpr std::array<const char*, 6> kBoneChannels{"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
// What a bone gets for values the file leaves out: no offset or turn, but full scale and alpha,
// since zeros there would make it vanish.
constexpr SkeletonData::BoneValues kRestingBone{0, 0, 0, 1, 1, 1};
constexpr std::array<const char*, 4> kSlotChannels{"r", "g", "b", "a"};
/// Frames; an hour at sixty a second, far beyond any the game plays.
constexpr int kLongestAnimation = 60 * 60 * 60;

void require(bool condition) {
  if (!condition) throw std::runtime_error("damaged skeleton");
}

// Every number is checked while it is still the file's double, before it becomes an int or a float.

/// A whole number from 0 up to, not including, `count`.
int wholeBelow(const Json& value, size_t count) {
  require(value.is_number());
  const double found = value.get<double>();
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined. 2.0 passes as 2, while 2.5, -1 and `count` itself are refused.
  require(found >= 0 && found < double(count) && found == std::floor(found));
  return int(found);
}

int index(const Json& value, size_t count) { return wholeBelow(value, count); }

float real(const Json& value) {
  require(value.is_number());
  const double found = value.get<double>();
  // A double beyond the float range must not reach the cast below, where its conversion would be
  // undefined.
  require(std::abs(found) <= std::numeric_limits<float>::max());
  return float(found);
}

float realOr(const Json& object, const char* key, float fallback) {
  const auto found = object.find(key);
  return found == object.end() ? fallback : real(*found);
}

uint32_t colour(const Json& value) {
  // Only a plain non-negative integer passes; 255.0 is refused, unlike in `wholeBelow`, because
  // the parser stores it as a floating-point number.
  require(value.is_number_unsigned() && value.get<uint64_t>() <= std::numeric_limits<uint32_t>::max());
  return value.get<uint32_t>();
}

const Json& optional(const Json& object, const char* key) {
  // Static, because the function returns a reference that callers go on iterating over. Being
  // empty, it makes their loops do nothing.
  static const Json kNone = Json::object();
  const auto found = object.find(key);
  return found == object.end() ? kNone : *found;
}

Vec2 pairAt(const Json& list, size_t at) { return {real(list.at(at)), real(list.at(at + 1))}; }

Track readTrack(const Json& flat) {
  // An empty track is refused because `Track::at` reads a key without asking whether there is one.
  require(!flat.empty() && flat.size() % 3 == 0);
  Track track;
  track.keys.reserve(flat.size() / 3);
  for (size_t i = 0; i < flat.size(); i += 3) {
    const Vec2 key = pairAt(flat, i);
    track.keys.push_back({key.x, key.y, Ease(index(flat.at(i + 2), size_t(Ease::Elastic) + 1))});
  }
  // `Track::at` searches by halves and relies on this order. Equal frames are allowed and make a
  // jump: with 10:0 and 10:5 the value heads for 0 and is 5 from frame 10 on.
  require(std::ranges::is_sorted(track.keys, {}, &Track::Key::frame));
  return track;
}

template <size_t N>
void readChannels(const Json& tracks, const std::array<const char*, N>& names, int target,
                  std::vector<SkeletonData::Channel>& into) {
  for (int c = 0; c < int(N); ++c) {
    // Looks up just the known names, so other keys in the same object, such as a slot's
    // "attachment", pass without error.
    if (const auto track = tracks.find(names[c]); track != tracks.end()) into.push_back({target, c, readTrack(*track)});
  }
}

template <class Read>
auto readSteps(const Json& list, Read read) {
  SkeletonData::Steps<decltype(read(list))> steps;
  for (const Json& step : list) steps.emplace_back(real(step.at(0)), read(step));
  // `stepAt` searches by halves too, so unsorted steps would give wrong values without any sign of
  // it.
  require(std::ranges::is_sorted(steps, {}, [](const auto& step) { return step.first; }));
  return steps;
}

class Reader {
 public:
  SkeletonData read(const Json& file) {
    // The order of reading matters: each part is checked against the sizes and names of those
    // before it. Regions need the atlas, slots need the bones, skins need slots and regions, and
    // animations need bones and slots.
    data.atlas = file.at("atlas").get<std::vector<std::string>>();
    data.mix = realOr(file, "mix", 0);
    for (const Json& r : file.at("regions")) {
      data.regions.push_back({index(r.at(0), data.atlas.size()), Rect::at(pairAt(r, 1), pairAt(r, 3)),
                              Rect::at(pairAt(r, 5), pairAt(r, 7)), r.size() > 9 && r[9] == 1});
    }
    for (const Json& bone : file.at("bones")) readBone(bone);
    for (const Json& slot : file.at("slots")) readSlot(slot);
    for (const auto& [name, skin] : file.at("skins").items()) readSkin(skin, data.skins[name]);
    for (const Json& animation : file.at("animations")) readAnimation(animation);
    require(!data.animations.empty());
    // Empties the reader, so one reader serves for one file.
    return std::move(data);
  }

 private:
  int attachment(const std::string& name) {
    // Gives each name one number, however often skins, slots and animations mention it. The list
    // and the map both start with "" at 0, so the next new name gets 1 in both.
    const auto [entry, added] = attachments.emplace(name, int(data.attachments.size()));
    if (added) data.attachments.push_back(name);
    return entry->second;
  }

  void readBone(const Json& json) {
    const bool root = !json.contains("parent") || (json["parent"].is_number() && json["parent"].get<double>() < 0);
    // The bound is the number of bones read so far, so a parent must come earlier in the file.
    // That rules out cycles and lets posing go through the bones in a single pass.
    SkeletonData::Bone bone{json.at("name"), root ? -1 : index(json.at("parent"), data.bones.size())};
    for (size_t c = 0; c < kBoneChannels.size(); ++c) bone.setup[c] = realOr(json, kBoneChannels[c], kRestingBone[c]);
    // For a repeated name `emplace` keeps the first index, which is also the one
    // `SkeletonData::bone` finds.
    bones.emplace(bone.name, int(data.bones.size()));
    data.bones.push_back(std::move(bone));
  }

  void readSlot(const Json& json) {
    SkeletonData::Slot slot{json.at("name"), index(json.at("bone"), data.bones.size()),
                            attachment(json.value("attachment", ""))};
    for (size_t c = 0; c < kSlotChannels.size(); ++c) slot.setup[c] = realOr(json, kSlotChannels[c], 1);
    slots.emplace(slot.name, int(data.slots.size()));
    data.slots.push_back(std::move(slot));
  }

  void readSkin(const Json& json, SkeletonData::Skin& skin) {
    for (const auto& [slot, entries] : json.items()) {
      for (const auto& [name, entry] : entries.items()) {
        const bool tinted = entry.is_array();
        // A slot name that no slot has makes `at` throw, and the whole file is then refused. An
        // untinted entry gets white.
        skin[{slots.at(slot), attachment(name)}] = {index(tinted ? entry.at(0) : entry, data.regions.size()),
                                                    tinted ? Color::hex(colour(entry.at(1))) : kWhite};
      }
    }
  }

  void readAnimation(const Json& json) {
    // The bound is exclusive, hence the + 1: the longest animation allowed is exactly
    // `kLongestAnimation` frames.
    SkeletonData::Animation animation{json.at("name"), wholeBelow(json.at("frames"), kLongestAnimation + 1)};
    require(animation.frames > 0);
    for (const auto& [name, tracks] : optional(json, "bones").items()) {
      readChannels(tracks, kBoneChannels, bones.at(name), animation.bones);
    }
    for (const auto& [name, tracks] : optional(json, "slots").items()) {
      readChannels(tracks, kSlotChannels, slots.at(name), animation.slots);
      auto steps = readSteps(optional(tracks, "attachment"), [this](const Json& s) { return attachment(s.at(1)); });
      if (!steps.empty()) animation.attachments.emplace_back(slots.at(name), std::move(steps));
    }
    animation.order = readSteps(optional(json, "order"), [this](const Json& step) {
      std::vector<int> order;
      // Checked here because `poseSlots` uses these numbers directly as indices.
      for (const Json& slot : step.at(1)) order.push_back(index(slot, data.slots.size()));
      return order;
    });
    animation.events = readSteps(optional(json, "events"), [](const Json& s) { return s.at(1).get<std::string>(); });
    // The file gives two corners, while `Rect::at` takes a corner and a size: -50, -80, 50, 0
    // becomes a box at (-50, -80) measuring 100 by 80.
    animation.box = readSteps(optional(json, "box"),
                              [](const Json& s) { return Rect::at(pairAt(s, 1), pairAt(s, 3) - pairAt(s, 1)); });
    data.animations.push_back(std::move(animation));
  }

  SkeletonData data;
  std::map<std::string, int> bones;
  std::map<std::string, int> slots;
  std::map<std::string, int> attachments{{"", 0}};
};

/// Passes over everything but the top level's `atlas`, and stops once that is read.
class PageFinder : public nlohmann::json_sax<Json> {
 public:
  std::vector<std::string> pages;

  bool null() override { return other(); }
  bool boolean(bool) override { return other(); }
  bool number_integer(number_integer_t) override { return other(); }
  bool number_unsigned(number_unsigned_t) override { return other(); }
  bool number_float(number_float_t, const string_t&) override { return other(); }
  bool string(string_t& value) override {
    // Depth 1 is inside the top object and depth 2 inside one of its values, so these are the
    // direct entries of the atlas.
    if (inAtlas && depth == 2) pages.push_back(value);
    return other();
  }
  bool binary(binary_t&) override { return other(); }
  bool start_object(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override {
    // Must be worked out before `enter`, which clears `atlasNext` and changes the depth.
    inAtlas = depth == 1 && atlasNext;
    return enter();
  }
  // Returning false makes the parser stop, here on purpose, once the atlas array closes and the
  // depth is back to 1.
  bool end_array() override { return leave() && !(inAtlas && depth == 1); }
  bool key(string_t& name) override {
    // An "atlas" key in a nested object has a greater depth and does not count.
    atlasNext = depth == 1 && name == "atlas";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool other() {
    // The mark holds for the one value right after the key; otherwise a later array could pass for
    // the atlas.
    atlasNext = false;
    return true;
  }
  bool enter() {
    other();
    ++depth;
    return true;
  }
  bool leave() {
    --depth;
    return true;
  }

  int depth = 0;
  bool atlasNext = false;
  bool inAtlas = false;
};

}  // namespace

std::vector<std::string> SkeletonData::pagesOf(std::string_view json) {
  PageFinder finder;
  // The result is ignored because stopping early also counts as failure. Pages read before an
  // error are still returned.
  Json::sax_parse(json, &finder);
  return std::move(finder.pages);
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view json) {
  // Broken JSON, missing keys, wrong types, unknown names and failed `require` checks all arrive
  // as exceptions, and each ends in the same empty result.
  try {
    return Reader().read(Json::parse(json));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace brevik

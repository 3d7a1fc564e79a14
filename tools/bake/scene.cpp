/*
 * Turns a staged scene into one JSON file and its atlas pages. Each animation is sampled at whole
 * frames, and each channel is then thinned to a few eased keys, written only where it departs from
 * a shared setup pose. The same sampling notes which options are seen and how large, so the
 * drawings can be added to the atlas only after the animations. Planning claims the output first
 * and leaves the baking to a job in the oven.
 */
#include "scene.hpp"

#include <fmt/format.h>

#include <utility>

#include "atlas.hpp"
#include "performance.hpp"

namespace bake {
namespace {

using brevik::Ease;
using Json = nlohmann::json;
using Frames = std::vector<Performance::Frame>;

// Part of the claim on every scene, so a change here changes what each of them is claimed with.
constexpr const char* kVersion = "scene 3";

struct ChannelInfo {
  const char* name;
  float tolerance;  ///< an error that nobody can see
  float jump;       ///< a change within one frame that is a cut, not a move
};
// Indexed by channel number, so the order must match that of X to Blue.
constexpr std::array<ChannelInfo, 9> kChannelInfo{{{"x", 0.2f, 120},
                                                   {"y", 0.2f, 120},
                                                   {"rotation", 0.2f, 120},
                                                   {"scaleX", 0.0015f, 0.6f},
                                                   {"scaleY", 0.0015f, 0.6f},
                                                   {"alpha", 0.01f, 0.9f},
                                                   {"r", 0.004f, 2},
                                                   {"g", 0.004f, 2},
                                                   {"b", 0.004f, 2}}};

Json compact(float value, int channel) {
  // Positions and angles keep two decimals, the other channels four: an x of 12.3456 becomes
  // 12.35. Whole values are written as integers to keep the file short.
  const double steps = channel <= Rot ? 100 : 10000;
  const double near = std::round(value * steps) / steps;
  return near == std::round(near) ? Json(int64_t(near)) : Json(near);
}

/// Few keys that pass through all the samples: each reaches as far as some easing still fits.
Json sparseTrack(const std::vector<float>& samples, int channel) {
  const ChannelInfo& info = kChannelInfo[channel];
  const auto fits = [&](int from, int to, Ease easing) {
    const auto near = [&](int at) {
      const float eased = brevik::ease(easing, float(at - from) / float(to - from));
      return std::abs(brevik::mix(samples[from], samples[to], eased) - samples[at]) <= info.tolerance;
    };
    // The middle is tried first, a cheap way to turn down most poor fits before the full scan.
    if (!near((from + to) / 2)) return false;
    for (int at = from + 1; at < to; ++at) {
      if (!near(at)) return false;
    }
    return true;
  };
  // A constant tail needs no keys: for 0, 1, 2, 2, 2 the last key is at frame 2.
  int last = int(samples.size()) - 1;
  while (last > 0 && samples[last - 1] == samples.back()) --last;

  // A flat list of frame, value and easing. An easing tells how its key is reached from the one
  // before, so the first key's has no span to describe.
  Json track{0, compact(samples[0], channel), 0};
  for (int from = 0; from < last;) {
    int reach = from + 1;
    // The fallback when nothing longer fits: a single frame, held when the change is a cut.
    Ease best = std::abs(samples[reach] - samples[from]) > info.jump ? Ease::Hold : Ease::Linear;
    // The farthest end is tried first and the first fit wins, with linear preferred. Samples 0, 1,
    // 2, 3, 3 need just one key after the first, linear to frame 3.
    for (int to = last; to > from + 1 && reach == from + 1; --to) {
      for (const Ease easing : {Ease::Linear, Ease::InOut, Ease::In, Ease::Out}) {
        if (!fits(from, to, easing)) continue;
        reach = to;
        best = easing;
        break;
      }
    }
    track.insert(track.end(), {reach, compact(samples[reach], channel), int(best)});
    from = reach;
  }
  return track;
}

// Call animation() for every performance before describe(), which reads the scales they gather.
// The setup pose is frame 0 of the first performance and is shared by all, so keys are relative to
// it. The stage is held by reference.
class Flattener {
 public:
  Flattener(const Stage& stage, const Performance& first) : stage(stage), setup(first.at(stage, 0)) {}

  Json animation(const Performance& performance) {
    Frames frames;
    // One sample more than the length, so that the motion tracks reach the end pose. The loops
    // over attachments and order stop before it.
    for (int frame = 0; frame <= performance.frames; ++frame)
      noteScales(frames.emplace_back(performance.at(stage, float(frame))));
    Json json{{"name", performance.name}, {"frames", performance.frames}};
    for (int bone = 0; bone < std::ssize(stage.bones); ++bone) {
      if (Json keyed = tracks(frames, bone, X, Alpha); !keyed.empty()) json["bones"][stage.bones[bone].name] = keyed;
    }
    for (int slot = 0; slot < std::ssize(stage.slots); ++slot) {
      Json keyed = tracks(frames, stage.slots[slot].bone, Red, Blue);
      // Starting from the setup's option means that frame 0 gets a key only when it differs. The
      // exchange below leaves the new option in `shown`.
      for (int frame = 0, shown = setup.options[slot]; frame < performance.frames; ++frame) {
        if (std::exchange(shown, frames[frame].options[slot]) == frames[frame].options[slot]) continue;
        keyed["attachment"].push_back({frame, optionName(slot, shown)});
      }
      if (!keyed.empty()) json["slots"][stage.slots[slot].name] = keyed;
    }
    for (int frame = 0; frame < performance.frames; ++frame) {
      const auto& order = frames[frame].order;
      // The first frame is compared with the stage's own slot order, later ones with the frame
      // before, so only changes are written.
      if (frame == 0 ? !std::ranges::is_sorted(order) : order != frames[frame - 1].order)
        json["order"].push_back({frame, order});
    }
    for (const auto& [frame, event] : performance.events.steps) json["events"].push_back({frame, event.text()});
    for (const auto& [frame, box] : performance.box.steps) {
      const auto n = box.items();
      if (n.size() != 4) box.fail("expected [x, y, width, height]");
      // Stored as edges relative to the origin: with the origin at (100, 50), [120, 70, 40, 30]
      // becomes 20, 20, 60, 50.
      const double left = n[0].number() - stage.origin.x, top = n[1].number() - stage.origin.y;
      json["box"].push_back({frame, left, top, left + n[2].number(), top + n[3].number()});
    }
    return json;
  }

  /// After the animations, which decide what is shown and how large.
  void describe(Json& file, Atlas& atlas) const {
    // Written in stage order, since parents and slots refer to bones by index.
    for (size_t bone = 0; bone < stage.bones.size(); ++bone) {
      Json json = setupOf(int(bone), X, Alpha);
      json.update({{"name", stage.bones[bone].name}, {"parent", stage.bones[bone].parent}});
      file["bones"].push_back(json);
    }
    file["slots"] = Json::array();
    for (int slot = 0; slot < std::ssize(stage.slots); ++slot) {
      Json json = setupOf(stage.slots[slot].bone, Red, Blue);
      json.update({{"name", stage.slots[slot].name},
                   {"bone", stage.slots[slot].bone},
                   {"attachment", optionName(slot, setup.options[slot])}});
      file["slots"].push_back(json);
    }
    file["skins"]["default"] = Json::object();
    for (const auto& skin : stage.skins) file["skins"][skin] = Json::object();
    // Only options that some animation showed are in here, so the others take no room in the
    // atlas.
    for (const auto& [shown, scale] : scales) {
      const auto& slot = stage.slots[shown.first];
      // The default skin is the reference for names and drawings. Every skin must list its options
      // in the same order, as they are matched by index.
      const Markup& usual = slot.skins.at("default").options[shown.second].drawing;
      for (const auto& [skin, look] : slot.skins) {
        const auto& [name, drawing] = look.options[shown.second];
        const bool plain = look.tint == Rgb{};
        // A skin that looks the same as the default gets no entry of its own.
        if (skin == "default" ? drawing.empty() : drawing == usual && plain) continue;
        const int region = atlas.add(drawing, scale, stage.actors[slot.actor].source.where);
        // A tint is added as a number beside the region: #ff8000 becomes 16744448.
        file["skins"][skin][slot.name][name] =
            plain ? Json(region) : Json{region, std::stoi(look.tint.hex().substr(1), nullptr, 16)};
      }
    }
  }

 private:
  std::string optionName(int slot, int option) const {
    return option < 0 ? "" : stage.slots[slot].skins.at("default").options[option].name;
  }

  Json setupOf(int bone, int first, int last) const {
    Json json = Json::object();
    for (int c = first; c <= last; ++c) {
      // Channels at rest are left out.
      if (setup.bones[bone][c] != kAtRest[c]) json[kChannelInfo[c].name] = compact(setup.bones[bone][c], c);
    }
    return json;
  }

  Json tracks(const Frames& frames, int bone, int first, int last) const {
    Json json = Json::object();
    std::vector<float> samples(frames.size());
    for (int c = first; c <= last; ++c) {
      std::ranges::transform(frames, samples.begin(), [&](const auto& frame) { return frame.bones[bone][c]; });
      // A channel that stays at the setup value gets no track; one sample away from it is enough
      // to key the whole channel.
      const auto atSetup = [&](float value) { return brevik::nearly(value, setup.bones[bone][c]); };
      if (!std::ranges::all_of(samples, atSetup)) json[kChannelInfo[c].name] = sparseTrack(samples, c);
    }
    return json;
  }

  void noteScales(const Performance::Frame& frame) {
    for (int slot = 0; slot < std::ssize(stage.slots); ++slot) {
      const int bone = stage.slots[slot].bone;
      bool shown = frame.options[slot] >= 0;
      // A slot is visible only if its bone and every bone above it have some alpha.
      for (int above = bone; shown && above >= 0; above = stage.bones[above].parent)
        shown = frame.bones[above][Alpha] > 0;
      if (!shown) continue;
      const auto& m = frame.world[bone];
      double& scale = scales[{slot, frame.options[slot]}];
      // The longer of the two transformed axes counts: a bone stretched 2 by 0.5 needs its drawing
      // at 2. A new entry starts from 0.
      scale = std::max<double>({scale, std::hypot(m.a, m.b), std::hypot(m.c, m.d)});
    }
  }

  const Stage& stage;
  Performance::Frame setup;
  std::map<std::pair<int, int>, double> scales;  ///< the largest at which each slot shows each option
};

void bakeScene(const Node& document, const Stage& stage, Oven& oven) {
  std::vector<Performance> performances;
  // Each animation is handed the list so far, so it can draw only on those written before it.
  for (const Node& animation : document["animations"].entries())
    performances.push_back(Performance(animation, stage, performances));
  if (performances.empty()) document.fail("a scene needs 'animations'");

  Json file{{"mix", document["mix"].number(0)}, {"atlas", Json::array()}};
  Flattener flattener(stage, performances.front());
  for (const auto& performance : performances) file["animations"].push_back(flattener.animation(performance));
  Atlas atlas;
  flattener.describe(file, atlas);
  file["regions"] = atlas.pack(document["density"].positive(0));
  if (atlas.pages.empty()) document.fail("this scene draws nothing");

  const fs::path output = document["out"].text();
  std::map<std::string, std::string> pages;
  for (const auto& page : atlas.pages) {
    // The map's size serves as the page number: an output named walk.json gets walk.0.png, then
    // walk.1.png.
    const std::string name = fmt::format("{}.{}.png", output.stem().string(), pages.size());
    file["atlas"].push_back(name);
    pages[(output.parent_path() / name).string()] = brevik::encodePng(page);
  }
  oven.store(output.string(), file.dump(), pages);
}

}  // namespace

void planScene(const Node& document, Catalogue& catalogue, Oven& oven) {
  document.allow({"out", "origin", "stage", "skins", "animations", "mix", "density"});
  // Built before the claim, because its recipe is part of it.
  const auto stage = std::make_shared<const Stage>(document, catalogue);
  if (!oven.claim(document["out"].text(), kVersion + document.dump() + stage->recipe(), document.where)) return;
  // The job holds its own copy of the document and a share of the stage, as both would be gone
  // once this returns. The oven is only referenced and must outlive its jobs.
  oven.add(document.where, 2, [document, stage, &oven] { bakeScene(document, *stage, oven); });
}

}  // namespace bake

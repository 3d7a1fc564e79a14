/*
 * Builds the bones, actors and draw-ordered slots of a stage, then the skins that redraw them.
 * Actors are added in the order written, and each may hang from or lie behind only earlier ones.
 * Bones refer to each other by index, and an actor's rig is mapped onto the stage by adding an
 * offset to its own indices. Skins come last because they replace drawings in slots that already
 * exist, keeping the slots' names and options.
 */
#include "stage.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

Values placementOf(const Node& source) {
  const Point at = source["at"].point(), scale = source["scale"].point({1, 1});
  const Rgb tint = colourOf(source["tint"]);
  // An even scale goes into the tenth value and leaves the fourth and fifth at 1; an uneven one
  // does the reverse. So 'scale: 2' gives 1, 1 and 2, while [2, 1] gives 2, 1 and 1.
  const bool even = scale.x == scale.y;
  return {float(at.x),
          float(at.y),
          float(source["rotate"].number(0)),
          float(even ? 1 : scale.x),
          float(even ? 1 : scale.y),
          float(source["alpha"].number(1)),
          float(tint.r),
          float(tint.g),
          float(tint.b),
          float(even ? scale.x : 1),
          float(source["z"].number(0))};
}

Node without(Node node, const Names& keys) {
  std::erase_if(node.children, [&](const Node& entry) { return std::ranges::count(keys, entry.key) > 0; });
  return node;
}

/// A bare reference stands for `{art: reference}`.
Node asMap(const Node& entry) {
  if (!entry.isText()) return entry;
  Node map;
  map.put(textNode("art", entry.value, entry.where));
  return map;
}

/// Makes the options that one face shows look like those of another.
void wearFace(Puppet& puppet, const std::string& usual, const Node& wanted) {
  puppet.check("face", wanted);
  for (auto& slot : puppet.rig.slots) {
    const auto optionOf = [&](const std::string& face) {
      const Node* choice = puppet.faces->at(face).tracks.choice(slot.set, 0);
      return choice ? slot.option(choice->value).value_or(slot.usual) : slot.usual;
    };
    const int from = optionOf(usual), to = optionOf(wanted.text());
    // The option keeps its name and only its drawing changes, so whatever selects it by name now
    // shows the wanted face. If that face shows nothing in this slot, the drawing is emptied.
    if (from >= 0 && from != to) slot.options[from].drawing = to < 0 ? "" : slot.options[to].drawing;
  }
}

}  // namespace

Stage::Stage(const Node& document, Catalogue& catalogue)
    : origin(document["origin"].point()), bones{{"@origin", -1, -1}, {"@camera", -1, -1}} {
  for (const Node& entry : document.need("stage").entries()) addActor(entry, document["animations"], catalogue);
  for (const Node& skin : document["skins"].entries()) addSkin(skin, document["animations"], catalogue);
}

int Stage::actorNamed(const std::string& name, const Where& where) const {
  const auto found = std::ranges::find(actors, name, &Actor::name);
  if (found == actors.end()) where.fail(fmt::format("no actor '{}' is on the stage before this line", name));
  return int(found - actors.begin());
}

int Stage::boneNamed(const Node& reference) const {
  const size_t dot = reference.text().find('.');
  const Actor& actor = actors[actorNamed(reference.value.substr(0, dot), reference.where)];
  if (dot == std::string::npos) return actor.bone;
  const std::string bone = reference.value.substr(dot + 1);
  // The check comes first because the next line dereferences the bone's index without a test.
  actor.puppet.check(bone + ".x", textNode("", "0", reference.where));
  return actor.firstPart + *actor.puppet.rig.bone(bone);
}

Puppet Stage::puppetOf(const Node& source, const std::string& name, const Node& animations,
                       Catalogue& catalogue) const {
  if (source["character"]) {
    for (const auto* key : {"art", "svg", "layers", "fit", "mask", "outline", "silhouette", "part", "pivot", "frame"}) {
      if (source[key])
        source[key].fail(fmt::format("an acting character has no '{}'; put it in 'layers' to make it a still", key));
    }
    return catalogue.character(source);
  }
  const Markup drawing = catalogue.unplaced(source["part"] ? source : without(source, {"pose"}));
  const bool flat =
      drawing.find("data-fit-w") != drawing.npos || source["layers"] || source["outline"] || source["mask"];
  Puppet puppet{flat ? Rig::whole(drawing) : Rig::cut(drawing, source.where)};

  for (const Node& animation : animations.entries()) {
    const Node& keyed = animation[name + ".art"];
    if (!keyed) continue;
    if (puppet.rig.slots.empty() || puppet.rig.slots[0].set != "art")
      keyed.fail("a drawing with bones cannot change its art; use data-swap");
    for (const auto& step : Steps::read(keyed).steps) {
      auto& slot = puppet.rig.slots[0];
      // Options already there are skipped, so a drawing that several animations use is loaded
      // once. New ones go to the end, which leaves the indices of earlier options valid.
      if (step.value.text() == "auto" || slot.option(step.value.value)) continue;
      Node other = without(source, {"svg", "layers", "recolor"});
      other.put(textNode("art", step.value.value, step.value.where));
      const Markup next = catalogue.unplaced(other);
      slot.options.push_back({step.value.value, recoloured(next, swapsOf(source["recolor"], ""))});
    }
  }
  return puppet;
}

void Stage::addActor(const Node& entry, const Node& animations, Catalogue& catalogue) {
  const Node source = asMap(entry);
  Names keys = source["burst"] ? Burst::kKeys : Catalogue::kDrawingKeys;
  keys.insert(keys.end(), {"on", "in", "behind", "upright", "fixed", "bare", "show", "z"});
  source.allow(Catalogue::kPlacingKeys, keys);
  // A dot separates an actor from its part in references, so a name that holds one could never be
  // found.
  if (entry.key == "camera" || entry.key.find('.') != std::string::npos) entry.fail("an actor cannot have this name");

  const int index = int(actors.size()), own = int(bones.size());
  const Node& parent = source[source["in"] ? "in" : "on"];
  // 'in' wins over 'on'. Without either, the actor hangs from the camera bone, or from the origin
  // bone if it is fixed.
  bones.push_back({entry.key, parent ? boneNamed(parent) : source["fixed"].flag() ? kOriginBone : kCameraBone, index});
  Actor actor{entry.key, source, {}, {}, placementOf(source), own, own + 1};
  const auto addBone = [&](const std::string& name, int above) {
    if (std::ranges::count(bones, name, &Bone::name) > 0) entry.fail(fmt::format("two bones are called '{}'", name));
    bones.push_back({name, above, index});
    return int(bones.size()) - 1;
  };
  if (std::ranges::count(bones, entry.key, &Bone::name) > 1)
    entry.fail(fmt::format("two bones are called '{}'", entry.key));

  std::vector<Slot> added;
  if (source["burst"]) {
    actor.burst.emplace(source);
    std::vector<Markup> kinds;
    for (const Node& kind : source["burst"].items()) kinds.push_back(catalogue.layer(kind));
    if (kinds.empty()) source["burst"].fail("a burst needs a drawing");
    // Drawings are dealt out in turn: two kinds and five particles give 0, 1, 0, 1, 0. Part -1
    // marks a slot with no rig slot behind it, which addSkin() relies on.
    for (int particle = 0; particle < actor.burst->count; ++particle) {
      const std::string name = source["names"].text(entry.key + ".") + std::to_string(particle);
      added.push_back({name,
                       addBone(name, own),
                       index,
                       -1,
                       index,
                       own,
                       {{"default", {{{"art", kinds[particle % kinds.size()]}}}}}});
    }
  } else {
    actor.puppet = puppetOf(source, entry.key, animations, catalogue);
    const Rig& rig = actor.puppet.rig;
    const std::string prefix = source["bare"].flag() ? "" : entry.key + ".";
    // A plain drawing needs no root besides the actor's own bone.
    if (!actor.puppet.clips) actor.firstPart = own;
    // Bone n of the rig must land at firstPart + n, which later lookups assume. With own = 5, a
    // plain drawing has firstPart 5 and starts at bone 1, which becomes 6; a puppet with clips has
    // firstPart 6, and its root becomes 6 as a bone of its own.
    for (int part = actor.puppet.clips ? 0 : 1; part < std::ssize(rig.bones); ++part) {
      addBone(prefix + rig.bones[part].name, part == 0 ? own : actor.firstPart + rig.bones[part].parent);
    }
    for (int part = 0; part < std::ssize(rig.slots); ++part) {
      const auto& slot = rig.slots[part];
      const int bone = actor.firstPart + slot.bone;
      const std::string name = slot.name.starts_with("root") ? entry.key + slot.name.substr(4) : prefix + slot.name;
      added.push_back({name, bone, index, part, index, bone, {{"default", {slot.options}}}});
    }
  }
  for (const Slot& slot : added) {
    if (std::ranges::count(slots, slot.name, &Slot::name) > 0)
      entry.fail(fmt::format("two slots are called '{}'", slot.name));
  }
  addSlots(std::move(added), source[source["behind"] ? "behind" : "in"]);
  // Added last, so until here the actor cannot be found by name and cannot hang from or lie behind
  // itself.
  actors.push_back(std::move(actor));
}

void Stage::addSlots(std::vector<Slot> added, const Node& behind) {
  auto place = slots.end();
  if (behind) {
    const int anchor = boneNamed(behind);
    place = std::ranges::find_if(slots, [&](const Slot& slot) {
      // Climbs from the slot's bone towards the root. This relies on parents having lower indices
      // than their children: the climb can stop once it is at or below the anchor, and stopping
      // exactly there means that the slot hangs from it. Slots of other actors standing on the
      // anchor are passed over.
      int bone = slot.bone;
      while (bone > anchor) bone = bones[bone].parent;
      return bone == anchor && slot.actor == bones[anchor].actor;
    });
    if (place == slots.end()) behind.fail(fmt::format("'{}' draws nothing to lie behind; use 'on'", behind.value));
    // Copied before the insert, which invalidates the iterator. Sharing layer and depth bone keeps
    // the new slots with the one they lie behind.
    for (Slot& slot : added) std::tie(slot.layer, slot.depthBone) = std::tie(place->layer, place->depthBone);
  }
  slots.insert(place, added.begin(), added.end());
}

void Stage::addSkin(const Node& skin, const Node& animations, Catalogue& catalogue) {
  skins.push_back(skin.key);
  if (skin.key == "default") skin.fail("the stage itself is the skin 'default'");
  for (const Node& entry : skin.entries()) {
    const Node change = asMap(entry);
    change.allow(Catalogue::kDrawingKeys, {"tint", "show"});
    const int index = actorNamed(entry.key, entry.where);
    const Actor& actor = actors[index];
    const bool redrawn = change["art"] || change["svg"] || change["layers"];
    // A new picture drops what defined the old one, recolouring included. Otherwise the skin's
    // entries are laid over the actor's, so a skin with only 'recolor' keeps the art.
    Node source = redrawn ? without(actor.source, {"art", "svg", "layers", "recolor"}) : actor.source;
    for (const Node& key : change.entries()) source.put(key);

    Puppet puppet = actor.burst ? Puppet{} : puppetOf(source, actor.name, animations, catalogue);
    if (change["face"]) wearFace(puppet, actor.source["face"].text("neutral"), change["face"]);
    // Slots are matched by their index in the rig below, so the counts must agree.
    if (!actor.burst && puppet.rig.slots.size() != actor.puppet.rig.slots.size()) {
      entry.fail("a skin must keep the actor's bones; put a drawing in 'layers' to make it one piece");
    }
    for (Slot& slot : slots) {
      if (slot.actor != index) continue;
      Look look{slot.skins["default"].options, colourOf(change["tint"])};
      for (auto& option : look.options) {
        if (slot.part >= 0) {
          const auto& other = puppet.rig.slots[slot.part];
          // Options are paired by name; one that the new puppet lacks gets the slot's usual
          // drawing, or none if there is no usual one.
          const int same = other.option(option.name).value_or(other.usual);
          option.drawing = same < 0 ? "" : other.options[same].drawing;
        }
        if (!change["show"].flag(true)) option.drawing.clear();
      }
      slot.skins[skin.key] = std::move(look);
    }
  }
}

// Gathers the rigs and each slot's drawings in all skins as text, so that a change to a bone, an
// option or a drawing shows in the result. Slots are written in draw order.
std::string Stage::recipe() const {
  std::string all;
  for (const Actor& actor : actors) {
    all += actor.puppet.recipe;
    for (const auto& bone : actor.puppet.rig.bones)
      all += fmt::format("{} {} {} {}", bone.name, bone.parent, bone.pivot.x, bone.pivot.y);
    for (const auto& slot : actor.puppet.rig.slots) all += fmt::format("{} {} {}", slot.set, slot.bone, slot.usual);
  }
  for (const Slot& slot : slots) {
    for (const auto& [skin, look] : slot.skins) {
      for (const auto& option : look.options) all += slot.name + skin + option.name + option.drawing;
    }
  }
  return all;
}

}  // namespace bake

/*
 * Splits a drawing at its jointed groups into bones and slots. The cutter walks the markup in
 * drawing order, carrying down the current bone, the transform so far and the tags that are open,
 * and wraps each piece in those tags so that it looks the same on its own. Parents named by
 * data-parent are resolved only after the walk, and then the bones are renumbered so that parents
 * come first. A drawing without joints becomes a single slot on the root.
 */
#include "rig.hpp"

#include <fmt/format.h>

#include <utility>

#include "svg.hpp"

namespace bake {
namespace {

using brevik::Affine;

Affine transformOf(const std::string& text) {
  Affine total;
  for (const std::string& step : split(text, ')')) {
    // The text is split at ')', so a step looks like ", rotate(30 5 5"; a comma left between two
    // transforms is dropped from the name.
    const size_t open = step.find('(');
    if (open == step.npos) continue;
    const std::string name = trimmed(replaced(step.substr(0, open), ",", ""));
    auto n = numbersIn(step.substr(open + 1));
    if (name == "scale" && n.size() == 1) n.push_back(n[0]);
    // Missing numbers become 0: a rotation without a centre turns about the origin, and a
    // translation with one number keeps its y.
    n.resize(6);
    const brevik::Vec2 centre{n[1], n[2]};
    if (name == "translate") total = total * Affine::of({n[0], n[1]});
    if (name == "scale") total = total * Affine::of({}, {n[0], n[1]});
    // Read from the right: the centre goes to the origin, the turn is made, and the centre goes
    // back.
    if (name == "rotate") total = total * Affine::of(centre, {1, 1}, float(-n[0])) * Affine::of(-centre);
    if (name == "matrix") total = total * Affine{float(n[0]), float(n[1]), float(n[2]), float(n[3]), {n[4], n[5]}};
  }
  return total;
}

bool isJoint(pugi::xml_node node) { return node.attribute("data-pivot") || node.attribute("data-swap"); }

template <class T>
std::string unusedName(const std::vector<T>& list, const std::string& wanted) {
  std::string name = wanted;
  // With "arm" and "arm_2" taken, a further "arm" becomes "arm_3".
  for (int n = 2; std::ranges::find(list, name, &T::name) != list.end(); ++n) name = fmt::format("{}_{}", wanted, n);
  return name;
}

// Bone indices are in document order during the walk; only finish() makes them final, and it moves
// the rig out, so a cutter serves one drawing. `where` is held by reference and must outlive it.
class Cutter {
 public:
  /// What the groups around an element give it.
  struct Context {
    int bone = 0;
    // Used only to place pivots in the drawing's space; the pieces get the same transforms through
    // the tags in `open`.
    Affine transform;
    Markup open, close;
  };

  explicit Cutter(const Where& where) : where(where) {}

  void cutChildren(pugi::xml_node group, const Context& context) {
    Markup loose, definitions;
    // Ends the current run of plain elements as a slot of its own. Doing so before every joint
    // keeps the slots in far to near order: path, joint, path under the root gives "root", the
    // joint's slots, then "root_2".
    const auto flush = [&] {
      if (loose.empty()) return;
      rig.slots.push_back({unusedName(rig.slots, rig.bones[context.bone].name),
                           context.bone,
                           "",
                           {{"art", piece(std::exchange(loose, {}), context)}}});
    };
    for (const auto child : group.children()) {
      if (std::string_view(child.name()) == "defs") {
        // Held back until the next sibling, which they are put in front of.
        definitions += markupOf(child);
      } else if (isJoint(child) || child.find_node(isJoint)) {
        flush();
        cutGroup(child, std::exchange(definitions, {}), context);
      } else {
        loose += std::exchange(definitions, {}) + markupOf(child);
      }
    }
    flush();
  }

  /// A bone may name a parent that is drawn after it.
  Rig finish() {
    for (const auto& [bone, name] : adoptions) {
      const auto parent = rig.bone(name);
      // A bone counts as within itself, so this refuses both a bone as its own parent and a longer
      // loop.
      if (!parent || rig.within(*parent, bone))
        where.fail(fmt::format("'{}' cannot be the data-parent of '{}'", name, rig.bones[bone].name));
      rig.bones[bone].parent = *parent;
    }
    // Breadth first: `order` grows while it is walked, so each bone is placed after its parent.
    // With root, hand (child of arm) and arm, the order is 0, 2, 1.
    std::vector<int> order{0}, placeOf(rig.bones.size());
    for (size_t done = 0; done < order.size(); ++done) {
      placeOf[order[done]] = int(done);
      for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
        if (rig.bones[bone].parent == order[done]) order.push_back(bone);
      }
    }
    // A copy, because writing the new places would overwrite bones still to be read. The loop
    // skips the root, which stays at 0 and whose parent of -1 has no place.
    const auto drawn = rig.bones;
    for (size_t bone = 1; bone < drawn.size(); ++bone) {
      rig.bones[placeOf[bone]] = {drawn[bone].name, placeOf[drawn[bone].parent], drawn[bone].pivot};
    }
    for (auto& slot : rig.slots) slot.bone = placeOf[slot.bone];
    return std::move(rig);
  }

 private:
  Markup piece(const Markup& body, const Context& context) const {
    const auto pivot = rig.bones[context.bone].pivot;
    return transformed(context.open + body + context.close, fmt::format("translate({} {})", -pivot.x, -pivot.y));
  }

  void cutGroup(pugi::xml_node group, const Markup& definitions, Context context) {
    const std::string id = group.attribute("data-id").value();
    context.transform = context.transform * transformOf(group.attribute("transform").value());
    // The context is a copy, so tags and bones added here reach this group's children but not its
    // siblings.
    context.open += definitions + "<g";
    for (const auto attribute : group.attributes()) {
      if (std::string_view(attribute.name()).starts_with("data-")) continue;
      context.open += fmt::format(R"( {}="{}")", attribute.name(), escapedXml(attribute.value()));
    }
    context.open += ">";
    context.close += "</g>";

    if (const auto pivot = group.attribute("data-pivot")) {
      const auto at = numbersIn(pivot.value());
      if (at.size() != 2 || id.empty()) where.fail(fmt::format("the bone '{}' needs an id and data-pivot=\"x y\"", id));
      // The pivot is given inside the group, after its own transform: "5 5" under translate(10 0)
      // is (15, 5) in the drawing.
      rig.bones.push_back({unusedName(rig.bones, id), context.bone, context.transform * brevik::Vec2{at[0], at[1]}});
      context.bone = int(rig.bones.size()) - 1;
      if (const auto parent = group.attribute("data-parent")) adoptions.emplace_back(context.bone, parent.value());
    }
    if (group.attribute("data-swap")) {
      cutOptions(group, id, context);
    } else {
      cutChildren(group, context);
    }
  }

  void cutOptions(pugi::xml_node group, const std::string& id, const Context& context) {
    const std::string set = group.attribute("data-swap").value();
    Rig::Slot slot{unusedName(rig.slots, id.empty() ? set : id), context.bone, set, {}};
    Markup body;
    for (const auto child : group.children()) {
      // Definitions gather in the body until the next option, which takes them along.
      body += markupOf(child);
      if (std::string_view(child.name()) == "defs") continue;
      const auto names = words(child.attribute(child.attribute("data-name") ? "data-name" : "data-id").value());
      if (names.empty()) where.fail(fmt::format("every option of data-swap=\"{}\" needs a data-name or an id", set));
      // An option with several names is entered once for each, with the same drawing.
      for (const auto& name : names) slot.options.push_back({name, piece(body, context)});
      body.clear();
    }
    if (slot.options.empty()) where.fail(fmt::format("data-swap=\"{}\" has no options", set));
    if (const auto usual = group.attribute("data-default")) {
      const auto option = slot.option(usual.value());
      if (!option) where.fail(fmt::format("data-swap=\"{}\" has no option '{}'", set, usual.value()));
      slot.usual = *option;
    }
    rig.slots.push_back(std::move(slot));
  }

  const Where& where;
  Rig rig;
  std::vector<std::pair<int, std::string>> adoptions;
};

}  // namespace

std::optional<int> Rig::Slot::option(std::string_view wanted) const {
  if (wanted == "none") return -1;
  const auto found = std::ranges::find(options, wanted, &Option::name);
  if (found == options.end()) return std::nullopt;
  return int(found - options.begin());
}

Rig Rig::cut(const Markup& drawing, const Where& where) {
  pugi::xml_document xml;
  xml.load_string(drawing.c_str(), pugi::parse_default | pugi::parse_fragment);
  if (!xml.find_node(isJoint)) return whole(drawing);
  Cutter cutter(where);
  cutter.cutChildren(xml, {});
  return cutter.finish();
}

Rig Rig::whole(const Markup& drawing) {
  Rig rig;
  rig.slots.push_back({"root", 0, "art", {{"art", drawing}}});
  return rig;
}

std::optional<int> Rig::bone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return int(found - bones.begin());
}

// The walk ends at the root's parent, -1. It needs parents without loops, which the check on
// data-parent keeps.
bool Rig::within(int bone, int ancestor) const {
  while (bone >= 0 && bone != ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

}  // namespace bake

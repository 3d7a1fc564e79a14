/*
 * Keeps parsed documents by kind and name, and turns the nodes that refer to them into SVG text.
 * `define` files a document without resolving its references, so documents may come in any order,
 * but all must be in before `verify`, `layer` or `character` is called. A layer goes from `layer`
 * to `unplaced`, which composes the picture and calls `layer` again for nested ones, and then to
 * `placed`. Characters are assembled on first use and kept under `guard`. `definitions` is read
 * without that lock, so defining has to be over before several threads draw.
 */
#include "catalogue.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

// Cycles are not tracked as such: `spelledOut`, `gatherClips` and `unplaced` count their depth and
// fail beyond this. A depth of 24 still passes, 25 does not.
constexpr int kDeepest = 24;

/// `over` laid on `base`, entry by entry.
Node merged(Node base, const Node& over) {
  for (const Node& entry : over.entries()) base.put(entry);
  return base;
}

Clip readClip(const Node& node) {
  Clip clip{float(node["frames"].positive(60)), node["loop"].flag(true)};
  for (const Node& mouth : node["speech"].items()) clip.speech.push_back(mouth.text());
  for (const Node& entry : node.entries()) {
    // Any key not named here is read as a track, so a new setting of the clip itself must join
    // this list.
    if (entry.key == "frames" || entry.key == "loop" || entry.key == "like" || entry.key == "speech") continue;
    clip.tracks.read(entry.key, entry);
  }
  return clip;
}

/// A clip with all that it takes from those it is `like`.
Node spelledOut(const Node& clip, const std::map<std::string, Node>& clips, int depth = 0) {
  // Bases are laid down in the order listed and the clip itself last, so with `like: [a, b]` an
  // entry of b covers that of a, and the clip's own covers both.
  Node whole;
  for (const Node& like : clip["like"].items()) {
    const auto base = clips.find(like.text());
    // A clip that leads back to itself is found in the map each time round, and ends here once the
    // depth runs out, with the same message as an unknown name.
    if (base == clips.end() || depth > kDeepest) like.fail(fmt::format("there is no other clip '{}'", like.value));
    whole = merged(whole, spelledOut(base->second, clips, depth + 1));
  }
  return merged(whole, clip);
}

}  // namespace

const Names Catalogue::kDrawingKeys{"art",  "svg",   "layers", "character", "clip",       "frame",   "face", "pose",
                                    "part", "pivot", "fit",    "recolor",   "silhouette", "outline", "mask"};
const Names Catalogue::kPlacingKeys{"at", "scale", "rotate", "flip", "alpha", "tint"};

void Catalogue::define(const Node& document) {
  const auto add = [this](const std::string& kind, const std::string& name, const Node& node) {
    // `emplace` leaves an earlier entry alone, so the message can point to the first definition
    // while failing at the second.
    const auto [entry, added] = definitions[kind].emplace(name, node);
    if (!added) node.fail(fmt::format("the {} '{}' is already defined at {}", kind, name, entry->second.where.text()));
  };
  // The keys of a drawing are not checked here, because `layer` does so when the drawing is used
  // or verified.
  if (document["drawing"]) return add("drawing", document["drawing"].text(), document);
  if (document["character"]) {
    document.allow({"character", "art", "recolor", "build", "clips"});
    return add("character", document["character"].text(), document);
  }
  // Tested after `character`, since a character document may hold a `build` key too, naming the
  // build it is based on.
  if (document["build"]) {
    document.allow({"build", "like", "clips"});
    return add("build", document["build"].text(), document);
  }
  if (!document["faces"]) document.fail("a document needs one of: out, drawing, character, build, faces, table");
  document.allow({"faces"});
  for (const Node& face : document["faces"].entries()) add("face", face.key, face);
}

// Drawings are composed and the result dropped; characters go through the cache, so the work is
// kept for later use. Documents of builds or faces pass without a check of their own.
void Catalogue::verify(const Node& document) {
  if (document["drawing"]) {
    layer(document["drawing"]);
  } else if (document["character"]) {
    character(textNode("", document["character"].text(), document.where));
  }
}

const Node& Catalogue::lookUp(const std::string& kind, const Node& name) const {
  const auto all = definitions.find(kind);
  if (all == definitions.end() || !all->second.contains(name.text()))
    name.fail(fmt::format("there is no {} '{}'", kind, name.text()));
  return all->second.at(name.value);
}

// Fills `clips` from the most distant base down to `owner`, so that nearer definitions replace or
// amend the ones they inherit.
void Catalogue::gatherClips(const Node& owner, std::map<std::string, Node>& clips, int depth) const {
  if (depth > kDeepest) owner.fail("this build is like itself");
  // A character names its base under `build`, a build under `like`.
  if (const Node& base = owner[owner["character"] ? "build" : "like"])
    gatherClips(lookUp("build", base), clips, depth + 1);
  for (const Node& clip : owner["clips"].entries()) {
    // A clip that is like its own name amends the one it inherits.
    const bool amends = clip["like"].value == clip.key && clips.contains(clip.key);
    Node own = clip;
    // The clip's own `like` goes, so that it neither covers a `like` in the inherited clip nor
    // makes the result refer to itself. If a build has `walk` with 30 frames and a character has
    // `walk` like `walk` with 40, the inherited clip stays and its frames become 40.
    if (amends) std::erase_if(own.children, [](const Node& entry) { return entry.key == "like"; });
    clips[clip.key] = amends ? merged(clips[clip.key], own) : own;
  }
}

Puppet Catalogue::assemble(const Node& definition) {
  const Node& art = definition.need("art");
  const Markup drawing = svgs.drawing(art.text(), art.where);
  Puppet puppet{Rig::cut(recoloured(drawing, swapsOf(definition["recolor"], drawing)), art.where)};

  const auto readAll = [&](const std::map<std::string, Node>& nodes) {
    // Held by a shared pointer, so the copies that `character` hands out share one set of clips.
    auto clips = std::make_shared<Clips>();
    for (const auto& [name, node] : nodes) {
      (*clips)[name] = readClip(spelledOut(node, nodes));
      // The nodes are hashed as written, before `like` is resolved. That is enough, as each clip
      // they can refer to is in the same map and hashed as well.
      puppet.recipe = digest(puppet.recipe + node.dump());
    }
    return clips;
  };
  // An empty `idle` is there from the start, because `posed` falls back to that name when no clip
  // is given.
  std::map<std::string, Node> clips{{"idle", {}}};
  gatherClips(definition, clips, 0);
  puppet.clips = readAll(clips);
  const auto faces = definitions.find("face");
  puppet.faces = readAll(faces == definitions.end() ? std::map<std::string, Node>{} : faces->second);
  for (const auto& [name, clip] : clips) {
    if (clip["face"]) puppet.check("face", clip["face"]);
  }
  return puppet;
}

Puppet Catalogue::character(const Node& node) {
  const Node& name = node.isText() ? node : node["character"];
  const Node& definition = lookUp("character", name);
  // The lock is held while assembling, so two threads do not build the same character twice.
  // `assemble` must therefore not call `character`. If it throws, nothing is stored and the next
  // call tries again.
  std::unique_lock lock(guard);
  if (!assembled.contains(name.value)) assembled.emplace(name.value, assemble(definition));
  Puppet puppet = assembled.at(name.value);
  lock.unlock();
  if (!node["recolor"]) return puppet;

  // Colours are checked against the options of all slots together, so a swap may name a colour
  // that just one option uses.
  Markup all;
  for (const auto& slot : puppet.rig.slots) {
    for (const auto& option : slot.options) all += option.drawing;
  }
  const Swaps swaps = swapsOf(node["recolor"], all);
  for (auto& slot : puppet.rig.slots) {
    for (auto& option : slot.options) option.drawing = recoloured(option.drawing, swaps);
  }
  return puppet;
}

Markup Catalogue::posed(const Node& node) {
  const Node& source = node[node["character"] ? "character" : "art"];
  const Puppet puppet = node["character"] ? character(node) : Puppet{Rig::cut(layer(source), source.where)};
  // Clip and face are added to a copy of the pose, so that all three are checked and read as
  // tracks by the same loop.
  Node keyed = node["pose"];
  if (puppet.clips) keyed.put(node["clip"] ? node["clip"] : textNode("clip", "idle", node.where));
  if (node["face"]) keyed.put(node["face"]);
  Tracks tracks;
  for (const Node& entry : keyed.entries()) {
    puppet.check(entry.key, entry);
    tracks.read(entry.key, entry);
  }
  // A part is checked through its x track, `arm` as `arm.x`, before the bone pointer is
  // dereferenced below.
  if (node["part"]) puppet.check(node["part"].text() + ".x", node["part"]);
  return puppet.draw(puppet.pose(tracks, float(node["frame"].number(0)), 0, 0),
                     *puppet.rig.bone(node["part"].text("root")));
}

Markup Catalogue::unplaced(const Node& node, int depth) {
  if (depth > kDeepest) node.fail("this drawing uses itself");
  Markup drawing;
  const bool posing = node["character"] || (node["art"] && (node["pose"] || node["part"]));
  if (node["character"] && node["art"]) node.fail("give 'art' or 'character', not both");
  for (const auto* key : {"clip", "face", "frame", "pose", "part"}) {
    if (node[key] && !posing) node[key].fail(fmt::format("'{}' needs a character", key));
  }
  if (posing) drawing = posed(node);
  if (node["art"] && !posing) drawing = layer(node["art"], depth + 1);
  if (node["svg"]) drawing += svgs.written(node["svg"]);
  // Art, svg and layers are joined in this order, and SVG paints later text over earlier.
  for (const Node& each : node["layers"].items()) drawing += layer(each, depth + 1);
  // Empty must stay empty, since `placed` knows by it that nothing was drawn; the wrappers below
  // would turn it into text.
  if (drawing.empty()) return drawing;

  // `character` has already applied the swaps, and a second check would miss the colours they
  // replaced. Any svg or layers added to a character keep their own colours.
  if (!node["character"]) drawing = recoloured(drawing, swapsOf(node["recolor"], drawing));
  if (node["mask"]) drawing = masked(drawing, layer(node["mask"], depth + 1));
  if (node["pivot"])
    drawing = transformed(drawing, fmt::format("translate({} {})", -node["pivot"].point().x, -node["pivot"].point().y));
  if (node["fit"]) drawing = fitted(drawing, node["fit"].point());
  if (node["silhouette"]) drawing = silhouette(drawing, colourOf(node["silhouette"]));
  // The outline comes last, so the silhouette does not flatten its colour and its width is not
  // scaled by `fit`.
  if (const Node& outline = node["outline"]) {
    const auto parts = outline.items();
    if (parts.empty() || parts.size() > 2) outline.fail("expected a width or [width, colour]");
    drawing = outlined(drawing, parts[0].number(), parts.size() == 2 ? colourOf(parts[1]) : Rgb{});
  }
  return drawing;
}

// SVG applies the transforms from right to left: scale, rotate, translate. With scale 2 2, rotate
// 90 and at 5 5, the point (10, 0) goes to (20, 0), (0, 20) and then (5, 25). A flip negates the x
// scale, so it acts before the rotation.
Markup Catalogue::placed(const Markup& drawing, const Node& node) const {
  if (drawing.empty()) node.fail("nothing to draw: give art, svg, layers or character");
  const Point at = node["at"].point(), scale = node["scale"].point({1, 1});
  return transformed(tinted(drawing, colourOf(node["tint"])),
                     fmt::format("translate({} {}) rotate({}) scale({} {})", at.x, at.y, node["rotate"].number(0),
                                 node["flip"].flag() ? -scale.x : scale.x, scale.y),
                     node["alpha"].number(1));
}

Markup Catalogue::layer(const Node& node, int depth) {
  // A text that holds `.svg` is a file and is returned without placing. Other text names a drawing
  // document, which is placed by its own keys.
  if (node.isText() && node.value.find(".svg") != std::string::npos) return svgs.drawing(node.value, node.where);
  const Node& map = node.isText() ? lookUp("drawing", node) : node;
  Names more = kPlacingKeys;
  if (node.isText()) more.push_back("drawing");
  map.allow(kDrawingKeys, more);
  return placed(unplaced(map, depth), map);
}

}  // namespace bake

// What the art sources share by name: characters, builds, faces and named drawings. It also composes layers.
#pragma once

#include "puppet.hpp"
#include "svg.hpp"

namespace bake {

class Catalogue {
 public:
  explicit Catalogue(const fs::path& artFolder) : svgs(artFolder) {}

  /// Takes a `character`, `build`, `faces` or `drawing` document.
  void define(const Node& document);
  /// Fails on a mistake in a defined document, even if nothing uses it.
  void verify(const Node& document);

  /// The keys that say what a layer draws, and those that place it.
  static const Names kDrawingKeys, kPlacingKeys;
  /// A placed layer: a reference, or a map of drawing and placing keys.
  Markup layer(const Node& node, int depth = 0);
  /// What a map's drawing keys draw, before placing; empty when it has none.
  Markup unplaced(const Node& node, int depth = 0);
  Markup placed(const Markup& drawing, const Node& node) const;
  /// The character that `node` names, with the node's `recolor`.
  Puppet character(const Node& node);

  SvgFiles svgs;

 private:
  Markup posed(const Node& node);
  const Node& lookUp(const std::string& kind, const Node& name) const;
  void gatherClips(const Node& owner, std::map<std::string, Node>& clips, int depth) const;
  Puppet assemble(const Node& definition);

  std::map<std::string, std::map<std::string, Node>> definitions;  ///< by kind and name
  std::mutex guard;
  std::map<std::string, Puppet> assembled;
};

}  // namespace bake

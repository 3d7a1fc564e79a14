// The actors of a scene, laid out as the bones and slots of one skeleton.
#pragma once

#include "burst.hpp"
#include "catalogue.hpp"

namespace bake {

struct Stage {
  struct Actor {
    std::string name;
    Node source;
    Puppet puppet;
    std::optional<Burst> burst;
    Values placement;
    int bone;       ///< its own; the puppet's bones or the particles follow it
    int firstPart;  ///< the skeleton's bone for the puppet's root, or for the first particle
  };
  struct Bone {
    std::string name;
    int parent;
    int actor;  ///< -1 for the origin and the camera
  };
  /// A slot's options as one skin shows them.
  struct Look {
    std::vector<Rig::Option> options;
    Rgb tint;
  };
  struct Slot {
    std::string name;
    int bone;
    int actor;
    int part;       ///< which of the puppet's slots; -1 for a particle
    int layer;      ///< the actor among whose slots it is drawn
    int depthBone;  ///< the bone whose `z` it follows within that layer
    std::map<std::string, Look> skins;
  };
  static constexpr int kOriginBone = 0, kCameraBone = 1;

  Stage(const Node& document, Catalogue& catalogue);
  /// Fails when there is no such actor.
  int actorNamed(const std::string& name, const Where& where) const;
  /// Everything drawn, for the cache key.
  std::string recipe() const;

  Point origin;  ///< the point of the scene that lies on the skeleton's origin
  std::vector<Actor> actors;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< far to near
  std::vector<std::string> skins;

 private:
  Puppet puppetOf(const Node& source, const std::string& name, const Node& animations, Catalogue& catalogue) const;
  void addActor(const Node& entry, const Node& animations, Catalogue& catalogue);
  void addSlots(std::vector<Slot> added, const Node& behind);
  void addSkin(const Node& skin, const Node& animations, Catalogue& catalogue);
  int boneNamed(const Node& reference) const;
};

}  // namespace bake

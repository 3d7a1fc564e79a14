// A drawing cut into the pieces that move.
#pragma once

#include "engine/math.hpp"
#include "markup.hpp"

namespace bake {

struct Rig {
  struct Bone {
    std::string name;
    int parent;          ///< -1 for the root, which is bone 0
    brevik::Vec2 pivot;  ///< in the drawing's space
  };
  struct Option {
    std::string name;
    Markup drawing;  ///< about its bone's pivot
  };
  struct Slot {
    std::string name;
    int bone;
    std::string set;  ///< the choice that picks its option, such as "eyes"; empty when it has just one
    std::vector<Option> options;
    int usual = 0;  ///< -1: nothing shows until an option is chosen

    /// -1 for "none"; nothing for a name it lacks.
    std::optional<int> option(std::string_view wanted) const;
  };

  std::vector<Bone> bones{{"root", -1, {}}};  ///< parents first
  std::vector<Slot> slots;                    ///< far to near

  /// Groups with `data-pivot` become bones; the children of a `data-swap` group are its options.
  static Rig cut(const Markup& drawing, const Where& where);
  /// One piece, whose choice is "art".
  static Rig whole(const Markup& drawing);

  std::optional<int> bone(std::string_view name) const;
  bool within(int bone, int ancestor) const;
};

}  // namespace bake

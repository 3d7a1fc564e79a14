// The profile strip: it shows the current child, and unfolds into a row of all children and a slot for a new one.
#pragma once

#include "core/frames.hpp"
#include "core/touch.hpp"

namespace brevik {

class obj_pc_prof_sel : public mtObj {
 public:
  enum class State { Collapsed, Expanding, Expanded, Collapsing };
  struct Slot {
    Picture avatar;
    Picture name;
    std::string guid;  ///< empty for the slot that makes a new profile
  };

  /// `rebuild` runs whenever the page may have come to show the wrong child.
  explicit obj_pc_prof_sel(Callback rebuild) : rebuildPage(std::move(rebuild)) {}
  Vec2 slotCentre(size_t index) const;
  /// Expanded, or not yet quite folded.
  bool isOpen() const { return state == State::Expanded || state == State::Collapsing; }

  State state = State::Collapsed;
  std::vector<Slot> slots;  ///< the current child first

 private:
  void create() override;
  void roomStart() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void listProfiles();
  void chooseSlot(std::string guid);
  void setUnfolded(float share);

  Callback rebuildPage;
  UiFrame border;
  float unfolded = 0;   ///< 0 to 1
  bool onTrip = false;  ///< the room is kept while the wizard is open
};

/// Folds the strip if it is open, and says whether it was.
bool collapseProfileStrip();

/// A child's name on one line, white, at most `width` wide.
Picture renderName(std::string name, float size, float width);

}  // namespace brevik

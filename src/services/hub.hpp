// The lasting hub: remote values, the interval between eye breaks, rendered texts, and the store's prompts.
#pragma once

#include "core/rooms.hpp"
#include "engine/world/object.hpp"

namespace brevik {

enum class HubText {
  Progress = 0,
  Settings = 2,
  CreateNew = 9,
  SendLetter = 15,
  FiveStars,
  LikeGame,
  RateIt,
  SetName = 24,
  SetAge,
  ChooseAvatar,
  SelectMode = 29,
  LearnColors,
  WatchStory
};

class AppHub : public Object {
 public:
  AppHub() { lasting = true; }

  void create() override;
  void notice(const Notice& notice) override;
  void keyPressed(Key key) override;
  void step() override;
  void roomStart() override;
  void roomEnd() override;

  /// The next eye break falls due a whole interval from now.
  void restartEyeInterval();
  /// Back from the wizard, whose room shares the parental area's pictures.
  void returnToParents();
  /// A text in the current language, white, with its origin at its centre. Rendered when first asked for.
  Picture spr_text(HubText text);

  std::optional<Room> room_pre;  ///< the room last left

 private:
  void readRemoteValues(bool fetched);
  void eyeBreakDue();
  void promote();
  void offerRating();

  bool rate_menu = true;     ///< the game menu has yet to check whether to ask for a rating
  bool promo_shown = false;  ///< the last store promotion showed something
  std::map<HubText, Picture> rendered;
  Timer eyeInterval{this, &AppHub::eyeBreakDue};
  Timer firstRead{this, [this] { readRemoteValues(false); }};
  Timer promotionDelay{this, &AppHub::promote};
  Timer ratingDelay{this, &AppHub::offerRating};
};

/// Counts a check in the file "Rater", and says whether the parental area may still ask for a rating.
bool rate_us1();
void openRatingPrompt();
/// The third, sixth and tenth launch.
bool isRatingRun();
/// Whether the child has not gone past the first level of any course.
bool hasNoProgress();

}  // namespace brevik

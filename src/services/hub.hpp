// The lasting hub: the remote values and the interval between eye breaks.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

class AppHub : public Object {
 public:
  AppHub() { lasting = true; }

  void create() override;
  void notice(const Notice& notice) override;
  void step() override;

  /// The next eye break falls due a whole interval from now.
  void restartEyeInterval();

 private:
  void readRemoteValues(bool fetched);
  void eyeBreakDue();

  Timer eyeInterval{this, &AppHub::eyeBreakDue};
  Timer firstRead{this, [this] { readRemoteValues(false); }};
};

}  // namespace brevik

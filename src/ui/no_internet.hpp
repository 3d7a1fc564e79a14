// A pack's download with its progress bar, and the dialog that says when one has failed.
#pragma once

#include "core/touch.hpp"

namespace brevik {

struct PackDownload {
  enum class End { NotYet, Complete, Failed };

  /// Whether it has begun.
  bool start(std::string_view pack);
  /// Follows the pack service's notices while a download is under way.
  End hear(const Notice& notice);
  void draw(Canvas& canvas) const;

  bool load = false;  ///< under way
  double dl = 0;      ///< bytes so far
  double dl_size = 100;
};

/// Opens the dialog at the room's centre, unless it is open.
void showNoInternet();

class obj_internet_fail_bg : public mtObj {
 public:
  void create() override;
  void pressed() override;
  void backKey() override { backDelay.start(1_frames); }
  void draw(Canvas& canvas) override;

 private:
  void close();
  Timer backDelay{this, &obj_internet_fail_bg::close};
};

class obj_internet_fail_close : public mtObj {
 public:
  void pressed() override;
  void draw(Canvas& canvas) override { drawSelf(canvas, pos, {.scale = both(0.5f)}); }
};

}  // namespace brevik

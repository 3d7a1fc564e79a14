// Routines kept for older callers, and aids for building rooms.
#pragma once

#include "core/manifest.hpp"
#include "engine/store/record.hpp"
#include "engine/world/object.hpp"

namespace brevik {

/// Where `v` lies between `a` and `b`, from 0 to 1.
float lecf(float a, float b, float v);
/// The pieces that are not empty.
std::vector<std::string> str_split(std::string_view text, char delimiter);
std::string conver_to_json(std::string_view text);
void log_map(const Record* record);
inline void log_map1(const Record* record) { log_map(record); }

/// The scene and things of one colour, from when "find the colour" loaded a turn at a time. Empty outside 0 to 10.
Manifest addRpt8Items_dep(int colour);

/// Place it in a room, and the End key shows the pointer's coordinates.
class obj_rulers : public Object {
 public:
  void keyPressed(Key key) override { on ^= key == Key::End; }
  void draw(Canvas& canvas) override;

 private:
  bool on = false;
};

/// Place it in a room, and it logs every event that it gets.
class obj_test : public Object {
 public:
  void create() override;
  void notice(const Notice& notice) override;
  void beginStep() override;
  void step() override;
  void endStep() override;
  void draw(Canvas&) override;
  void drawPass(Pass pass, Canvas&) override;
};

}  // namespace brevik

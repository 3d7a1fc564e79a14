// Lays out a course's map: buttons, road, patches, shrubs and scattered stones and grass.
#pragma once

#include "course/map_layout.hpp"
#include "engine/world/world.hpp"

namespace brevik {

class obj_menu_map_control;

void colMapGenerate(obj_menu_map_control& map);

/// The ground of the current course's map over `area`, with the map moved left by `shift`.
void drawGround(Canvas& canvas, Rect area, float shift = 0);
/// The name and file of the course's ground, which `drawGround` reads when it is first drawn.
inline constexpr std::string_view kLand = "spr_mc_land";
inline constexpr std::string_view kGround = "spr_ground.png";
/// `file` in the current course's own map folder.
std::string landFile(std::string_view file);

inline bool nearView(const Object& object, float margin = 256) {
  return object.pos.x >= view().left - margin && object.pos.x <= view().right + margin;
}

class obj_menu_map_static : public Object {
 public:
  obj_menu_map_static(std::string_view item, float atDepth, Color color = kWhite);
  void endStep() override { visible = nearView(*this); }

  bool cdel = false;  ///< scattered: a road may remove it
};

/// A stretch of road, from its own place to the next way point's.
class obj_menu_map_way : public Object {
 public:
  explicit obj_menu_map_way(Vec2 to) : next(to) {}
  /// Builds the strip, and clears what is scattered across it.
  void create() override;
  void draw(Canvas& canvas) override { canvas.draw(strip); }

 private:
  Vec2 next;
  Mesh strip;
};

class obj_map_bg : public Object {
 public:
  explicit obj_map_bg(Color ground);
  void draw(Canvas& canvas) override { canvas.fill(tint); }
};

/// The course's own land, one screen of it repeated along the map. It lies on the fill, under everything else.
class obj_map_ground : public Object {
 public:
  obj_map_ground();
  void draw(Canvas& canvas) override { drawGround(canvas, view()); }
};

/// Grass or foam along the foot of the screen, in front of the map, sliding by a little faster than it.
class obj_map_near : public Object {
 public:
  obj_map_near();
  void draw(Canvas& canvas) override;
};

/// The beach that the voyage starts from.
class obj_sand_intro : public Object {
  void create() override;
};

/// A torch that keeps its place in the view, on the numbers map only.
class map_fakel : public Object {
  void create() override;
  void endStep() override;
};

/// One frame of a fire over the 20 x 20 square at `corner`.
void burn(Vec2 corner, int flames);

}  // namespace brevik

// The statistics page: a grown-up hands out a few points a visit to the three bands of the child's rainbow.
#pragma once

#include "parental/area.hpp"
#include "parental/settings_page.hpp"

namespace brevik {

/// Points stay pending while it stands, and go into the profile when it is removed.
class obj_pc_rainbow : public Object {
 public:
  static constexpr int kBands = 3;

  explicit obj_pc_rainbow(obj_pc_control& owner) : free(owner.free_points), area(owner) {}
  /// As near to `points` as the free ones allow; gives what the band now has pending.
  int setPending(int band, int points);

  const int free;                  ///< the points on offer
  std::array<int, kBands> sta{};   ///< stored
  std::array<int, kBands> nsta{};  ///< pending

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  void roomEnd() override { destroy(); }
  void removed() override;
  void buildBands();
  int used() const { return nsta[0] + nsta[1] + nsta[2]; }

  Ref<obj_pc_control> area;
  std::string guid;  ///< of the child that it was built for
  int sta_max = 0;   ///< the points that fill a band
  std::array<Mesh, kBands> bands;
};

/// A band's counter: its left half takes a point back, and its right half gives one.
class obj_pc_pmcont : public mtObj {
 public:
  obj_pc_pmcont(obj_pc_rainbow& of, int index) : rainbow(of), band(index) {}

  int val = 0;

 private:
  void create() override;
  void pressed() override;
  void draw(Canvas& canvas) override;

  Ref<obj_pc_rainbow> rainbow;
  const int band;
};

struct obj_pc_stat_0 : obj_pc_pmcont {
  explicit obj_pc_stat_0(obj_pc_rainbow& of) : obj_pc_pmcont(of, 0) {}
};
struct obj_pc_stat_1 : obj_pc_pmcont {
  explicit obj_pc_stat_1(obj_pc_rainbow& of) : obj_pc_pmcont(of, 1) {}
};
struct obj_pc_stat_2 : obj_pc_pmcont {
  explicit obj_pc_stat_2(obj_pc_rainbow& of) : obj_pc_pmcont(of, 2) {}
};

/// Tells how many points there are to give.
class obj_pc_foxhead : public Object {
 public:
  explicit obj_pc_foxhead(int points) : val(points) {}

  const int val;

 private:
  void create() override;
  void draw(Canvas& canvas) override;
};

class obj_pc_an_auto : public PageButton {
 public:
  bool automatic = false;

 private:
  void create() override;
  void activate() override;
};

}  // namespace brevik

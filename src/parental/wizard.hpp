// The profile wizard: a new child's name, age and avatar, on three pages that slide sideways.
#pragma once

#include "ui/buttons.hpp"

namespace brevik {

/// For analytics: "2", "3", "4" or "5+".
std::string_view get_age(int index);
std::string_view get_avatar_name(int index);

/// A page, or something on one. It stands at its start plus the wizard's x.
class WizardPart : public mtObj {};

class obj_profName : public WizardPart {
 public:
  explicit obj_profName(std::string initial) : name(std::move(initial)) {}

  std::string name;

 private:
  void create() override;
  void pressed() override;
  void draw(Canvas& canvas) override;
  void setName(std::string_view text);

  Picture lettering;
};

/// One of a page's options; a press makes it the page's value.
class WizardChoice : public WizardPart {
 public:
  WizardChoice(int index, int& pageValue) : ind(index), chosen(pageValue) {}
  bool sel() const { return chosen == ind; }

  const int ind;

 private:
  void pressed() override;

  int& chosen;  ///< pages and their options go together, with the room
};

class obj_prof_Agbtn : public WizardChoice {
 public:
  using WizardChoice::WizardChoice;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Picture pressedLook;
};

class obj_profAvasel : public WizardChoice {
 public:
  using WizardChoice::WizardChoice;

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Picture mark;
};

class obj_profAge : public WizardPart {
 public:
  int age = 0;  ///< an index; see `get_age`

 private:
  void create() override;
  void draw(Canvas& canvas) override;
};

class obj_profAva : public WizardPart {
 public:
  explicit obj_profAva(int initial) : avatar(initial) {}

  int avatar;

 private:
  void create() override;
  void draw(Canvas& canvas) override;
};

struct obj_profNext : obj_btn {};
struct obj_profPrev : obj_btn {};

class obj_profCont : public Object {
 public:
  enum Page { Name = 1, Age, Avatar };

  Page page = Name;

 private:
  void create() override;
  void backKey() override;
  void pathEnd() override { listen(true); }
  void endStep() override;
  void draw(Canvas& canvas) override { canvas.fill(kBlack, 0.4f); }
  void next();
  void previous();
  void slideTo(Page target);
  /// The pages and both arrows: off for a slide.
  void listen(bool on);
  void reportPage() const;
  void finish();

  Ref<obj_profName> namePage;
  Ref<obj_profAge> agePage;
  Ref<obj_profAva> avatarPage;
  Ref<obj_btn> nextArrow;
  Ref<obj_btn> backArrow;
};

}  // namespace brevik

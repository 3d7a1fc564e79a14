// Anger, offense and inspiration: the child chooses what the character should do, and sees whether it helps.
#pragma once

#include "courses/emotions/frame.hpp"

namespace brevik {

class ChoiceStory;

/// One thing that the character could do. It can be tried once, and is grey from then on.
class AnswerButton : public obj_btn {
 public:
  AnswerButton(ChoiceStory& of, int number);

  const int ind;
  bool click = false;  ///< it has been pressed

 private:
  void pressed() override;
  void activate() override;
  void draw(Canvas& canvas) override;

  Ref<ChoiceStory> story;
};

class em4_btn : public AnswerButton {
  using AnswerButton::AnswerButton;
};
class em5_btn : public AnswerButton {
  using AnswerButton::AnswerButton;
};
class em9_btn : public AnswerButton {
  using AnswerButton::AnswerButton;
};

/// Its answers stand on the tray, and the last of them is the one that helps.
class ChoiceStory : public EmotionsStage {
 public:
  struct Script {
    std::string_view prefix;  ///< of its sounds and its buttons' pictures
    std::string_view question;
    int answers;
    float pitch;                  ///< from one button to the next
    std::string_view answerPart;  ///< the lines of the answers are this and a number
    int firstAnswerLine;
    int firstScene;
    std::string_view loop;  ///< heard while the child chooses; may be empty
    /// What the movie shows from the press of the right answer until its scene, the character already taking the
    /// answer in while its line is heard; if empty, it waits as it was.
    std::string_view listening;
  };

  explicit ChoiceStory(const Script& of) : script(of) {}

  bool waiting() const override { return tap_block; }
  bool takesAnswer() const { return tap_block && playing("idle_1"); }
  bool isRight(int answer) const { return answer == script.answers - 1; }
  void chosen(int answer);
  void announce(int answer);

  const Script& script;
  float alph = 0;  ///< of the tray and the buttons

 protected:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  virtual void playScene(int answer);
  /// The scene of the right answer has played.
  virtual void helped() = 0;

  template <class Answer>
  void showAnswers() {
    for (int i = 0; i < script.answers; ++i) spawn<Answer>({930, 100 + script.pitch * float(i)}, *this, i);
    ask();
  }
  void startLoop() const;
  std::string scene(int answer) const { return fmt::format("action_{}", answer + script.firstScene); }

  bool draw_bar = false;
  StoryEnd ending;

 private:
  std::string instruction() const override { return std::string(script.question); }
  void pointAtMove() override;
  void ask();

  bool tap_block = false;     ///< the question is open
  std::optional<int> acting;  ///< the answer whose scene plays
};

/// The bear has a splinter.
class emotions_control_repeat4 : public ChoiceStory {
 public:
  emotions_control_repeat4();

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void helped() override;
  void startTreatment();
  void backToMovie();

  Timer gameDelay{this, &emotions_control_repeat4::startTreatment};
};

/// The rabbit has taken the mouse's ball.
class emotions_control_repeat5 : public ChoiceStory {
 public:
  emotions_control_repeat5();

 private:
  void create() override;
  void playScene(int answer) override;
  void helped() override;
};

/// The hedgehog cannot think what to paint.
class emotions_control_repeat9 : public ChoiceStory {
 public:
  emotions_control_repeat9();

 private:
  void create() override;
  void playScene(int answer) override;
  void helped() override;
  void leave();

  Timer covered{this, &emotions_control_repeat9::leave};
};

}  // namespace brevik

/*
 * Obeys one command a line and answers each with one line of JSON: the state after it, or only an
 * error. One session and one player last through all lines, so a command builds on those before
 * it. Arguments are read through Words inside obey, and an exception thrown there becomes the
 * answer while the loop goes on. An empty line is answered too, with "too few words".
 */
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "course/levels.hpp"
#include "drive/commands.hpp"

namespace brevik {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostFrames = 10'000'000;

// Divides as double, so that 0.1f is written as 0.1 and not as 0.10000000149.
double rounded(float value) { return std::round(double(value) * 1000) / 1000; }

Json describe(const Object& object) {
  const Rect box = object.box();
  const auto* target = dynamic_cast<const mtObj*>(&object);
  return {{"type", object.typeName()},
          {"x", rounded(object.pos.x)},
          {"y", rounded(object.pos.y)},
          {"depth", rounded(object.depth)},
          {"box", {rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)}},
          {"picture", object.picture().name()},
          {"animation", object.animation()},
          {"skin", object.skin()},
          {"visible", object.visible},
          {"alpha", rounded(object.alpha)},
          {"touchable", target && target->mt_enable}};
}

Json report(Session& session) {
  Json instances = Json::array();
  for (const Object& object : all<Object>()) instances.push_back(describe(object));
  Json events = Json::array();
  // Takes the events out of the session, so each is reported once. A command that fails makes no
  // report, and its events wait for the next one that succeeds.
  for (const Event& event : std::exchange(session.events, {})) {
    events.push_back({{"frame", event.frame}, {"kind", event.kindName()}, {"name", event.name}, {"text", event.text}});
  }
  const Shared& state = shared();
  return {{"frame", frameNumber()},
          {"room", world().room().name},
          {"view", {rounded(view().left), rounded(view().top), rounded(view().width()), rounded(view().height())}},
          {"quit", session.engine().quit},
          {"shared",
           {{"cur_learn", int(state.cur_learn)},
            {"cur_game", state.cur_game},
            {"runCount", state.runCount},
            {"locale", state.locale}}},
          {"instances", instances},
          {"events", events}};
}

/// The words of one command. Each reader throws on a bad one, before the command has changed anything.
class Words {
 public:
  explicit Words(const std::string& line) : in(line) {}

  std::string word() {
    std::string found;
    if (!(in >> found)) throw std::invalid_argument("too few words");
    return found;
  }
  int whole(int lowest, int highest) {
    const double value = number();
    // Checked before the cast, which would quietly turn 2.5 into 2.
    if (value != std::floor(value) || value < lowest || value > highest)
      throw std::invalid_argument("number out of range");
    return int(value);
  }
  Vec2 point() {
    const double x = number();
    return {x, number()};
  }
  std::string rest() {
    std::string text;
    // With nothing left the read fails and the text stays empty, so this reader does not throw.
    std::getline(in >> std::ws, text);
    return text;
  }
  /// Gives `value` if the line ends here.
  template <class T>
  T last(T value) {
    // The value was read before this call, so only what follows it is left: "step 5 6" reads 5,
    // finds "6" and throws before any step is taken.
    if (!rest().empty()) throw std::invalid_argument("too many words");
    return value;
  }

 private:
  double number() {
    const std::string text = word();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "12x" stops at the x and is refused. The comparison is negated so that "nan", which strtod
    // accepts, fails as well.
    if (*end != '\0' || !(std::abs(value) <= kMostFrames)) throw std::invalid_argument("not a number: " + text);
    return value;
  }

  std::istringstream in;
};

void obey(Words words, Session& session, Player& player) {
  const std::string command = words.word();
  if (command == "step") {
    session.step(words.last(words.whole(0, kMostFrames)));
  } else if (command == "down" || command == "move") {
    const int finger = words.whole(0, Input::kFingers - 1);
    const Vec2 at = words.last(words.point());
    command == "down" ? session.down(finger, at) : session.move(finger, at);
  } else if (command == "up") {
    session.up(words.last(words.whole(0, Input::kFingers - 1)));
  } else if (command == "key") {
    const auto key = keyNamed(words.last(words.word()));
    if (!key) throw std::invalid_argument("no such key");
    session.key(*key);
  } else if (command == "text") {
    if (!dialogs().isOpen()) throw std::invalid_argument("no dialog is open");
    // The rest may be empty here, and is passed on as the answer.
    dialogs().confirm(words.rest());
  } else if (command == "level") {
    // The course must be read first, since its level count bounds the second number.
    const auto course = Course(words.whole(0, int(kCourses.size()) - 1));
    session.level(course, words.last(words.whole(0, getLevelCount(course) - 1)));
  } else if (command == "auto") {
    player.play(words.last(words.whole(0, kMostFrames)));
    player.finished = false;
  } else if (command == "shot") {
    const std::string file = words.rest();
    if (file.empty() || !writeWholeFile(file, encodePng(session.shot())))
      throw std::runtime_error("cannot write the file");
  } else if (command == "lose-surfaces") {
    // The 0 means nothing: the call only refuses further words.
    words.last(0);
    graphics().discardSurfaces();
  } else {
    throw std::invalid_argument("no such command: " + command);
  }
}

}  // namespace

void lineMode(Session& session, std::istream& in, std::ostream& out) {
  Player player(session);
  for (std::string line; std::getline(in, line);) {
    Json answer;
    try {
      obey(Words(line), session, player);
      answer = report(session);
    } catch (const std::exception& mistake) {
      answer = {{"error", mistake.what()}};
    }
    // Bad UTF-8, such as a mistyped command quoted in an error, is replaced; by default dump would
    // throw, here outside the try. The flush lets a program waiting at the other end of a pipe
    // read each answer before it sends the next command.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace brevik

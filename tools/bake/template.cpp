/*
 * Expands one source document into the documents it stands for. `Expander` works out the sets of
 * variables that a node's loops give, and copies the node once for each, doing the same for its
 * children with the variables so far. Text is filled in by `fillIn`, which looks a name up first
 * and treats anything else as arithmetic for `Formula`.
 */
#include "template.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace bake {
namespace {

using Variables = std::map<std::string, Node>;

// Rounds to four decimals, so 0.1 + 0.2 is written as 0.3. Adding 0.0 turns a negative zero into a
// plain one, which would otherwise print with a sign.
std::string numberText(double number) { return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0); }

/// Arithmetic on variables: + - * / % and brackets.
class Formula {
 public:
  // Keeps references to the variables and the place, so a formula must not outlive them.
  Formula(const std::string& text, const Variables& variables, const Where& where)
      : text(replaced(text, " ", "")), variables(variables), where(where) {}

  // Text left over, as in `2)`, fails here, and so does a division by zero, whose result is not
  // finite.
  double value() {
    const double result = sum();
    if (at != text.size() || !std::isfinite(result)) where.fail(fmt::format("cannot work out {{{}}}", text));
    return result;
  }

 private:
  // Moves on only when the sign matches, so callers can try one sign after another.
  bool take(char sign) { return at < text.size() && text[at] == sign && ++at; }

  // Each level calls the one that binds tighter: `i * 2 + 1` with i at 3 takes 6 from `product`
  // and then adds 1.
  double sum() {
    for (double result = product();;) {
      if (take('+')) {
        result += product();
      } else if (take('-')) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  // Works from left to right, so `8 / 2 * 3` is 12. The remainder keeps the sign of its left side:
  // `-1 % 4` is -1.
  double product() {
    for (double result = factor();;) {
      if (take('*')) {
        result *= factor();
      } else if (take('/')) {
        result /= factor();
      } else if (take('%')) {
        result = std::fmod(result, factor());
      } else {
        return result;
      }
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('(')) {
      const double inner = sum();
      if (!take(')')) where.fail(fmt::format("a bracket is open in {{{}}}", text));
      return inner;
    }
    // A word runs to the next sign or to the end, and `at` moves past it while `start` keeps the
    // old place.
    const size_t start = std::exchange(at, std::min(text.find_first_of("+-*/%()", at), text.size()));
    const std::string word = text.substr(start, at - start);
    if (const auto number = toNumber(word)) return *number;
    const auto found = variables.find(word);
    if (found == variables.end()) where.fail(fmt::format("no 'for' gives {{{}}} a value", word));
    return found->second.number();
  }

  std::string text;
  const Variables& variables;
  const Where& where;
  size_t at = 0;
};

// Searches only the original text, so braces in a value that was filled in are left alone.
std::string fillIn(const std::string& text, const Variables& variables, const Where& where) {
  std::string result;
  size_t done = 0;
  for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
    // A colon, a semicolon or another opening brace before the closing one means that this is no
    // placeholder, so a style rule such as `{fill:red}` passes unchanged.
    const size_t close = text.find_first_of("{}:;", open + 1);
    if (close == text.npos || text[close] != '}') continue;
    const std::string name = text.substr(open + 1, close - open - 1);
    const auto found = variables.find(name);
    result += text.substr(done, open - done);
    result += found != variables.end() ? found->second.text() : numberText(Formula(name, variables, where).value());
    done = close + 1;
  }
  return result + text.substr(done);
}

class Expander {
 public:
  explicit Expander(const Tables& tables) : tables(tables) {}

  /// Appends every copy of `node`.
  void repeat(const Node& node, const Variables& variables, std::vector<Node>& copies) const {
    // Every loop multiplies the turns so far, and its own values are filled in from each turn.
    // With `a: 1..2` and then `b: 1..{a}` there are three turns: 1 1, 2 1 and 2 2. A loop without
    // values leaves no copies at all.
    std::vector<Variables> turns{variables};
    for (const Node& loop : node["for"].entries()) {
      std::vector<Variables> crossed;
      for (const Variables& turn : turns) {
        int index = 0;
        for (const Node& value : valuesOf(fill(loop, turn))) {
          Variables& next = crossed.emplace_back(turn);
          // A row with a name stands for that name, so `{row}` can be written as text while
          // `{row.column}` reaches its other values.
          next[loop.key] = value.isMap() && value["name"] ? value["name"] : value;
          next[loop.key + ".index"] = textNode("", std::to_string(index++), loop.where);
          if (!value.isMap()) continue;
          for (const Node& column : value.children) next[loop.key + "." + column.key] = column;
        }
      }
      turns = std::move(crossed);
    }
    for (const Variables& turn : turns) copies.push_back(fill(node, turn));
  }

 private:
  Node fill(const Node& node, const Variables& variables) const {
    Node copy{node.kind, node.where, fillIn(node.key, variables, node.where), "", {}};
    if (node.isText()) {
      // A lone variable may hold a whole list or map.
      const bool lone = node.value.starts_with('{') && node.value.ends_with('}');
      // `{a}{b}` also starts and ends with braces, but no variable is called `a}{b`, so it is
      // filled in as text below.
      const auto found = lone ? variables.find(node.value.substr(1, node.value.size() - 2)) : variables.end();
      if (found != variables.end())
        return {found->second.kind, node.where, copy.key, found->second.value, found->second.children};
      copy.value = fillIn(node.value, variables, node.where);
    }
    for (const Node& child : node.children) {
      if (child.key != "for") repeat(child, variables, copy.children);
    }
    for (const Node& child : copy.children) {
      // Looking up a key gives one child, so a child that is not the one found shares its key with
      // another. This happens when a repeated entry has no variable in its key.
      if (copy.isMap() && &copy[child.key] != &child) child.fail(fmt::format("'{}' is given twice", child.key));
    }
    return copy;
  }

  // A list comes first, then a table of that name, then a range. `1..5` includes both ends,
  // `0.5..2` gives 0.5 and 1.5, and `5..1` gives nothing.
  std::vector<Node> valuesOf(const Node& loop) const {
    if (loop.isList()) return loop.children;
    if (const auto table = tables.find(loop.text()); table != tables.end()) return table->second.children;
    const size_t dots = loop.value.find("..");
    const auto first = toNumber(loop.value.substr(0, dots));
    const auto last = dots == std::string::npos ? std::nullopt : toNumber(loop.value.substr(dots + 2));
    if (!first || !last) loop.fail(fmt::format("'{}' is not a list, a range such as 1..5 or a table", loop.value));
    std::vector<Node> values;
    for (double value = *first; value <= *last; ++value) values.push_back(textNode("", numberText(value), loop.where));
    return values;
  }

  const Tables& tables;
};

}  // namespace

std::vector<Node> expandTemplates(const Node& document, const Tables& tables) {
  std::vector<Node> documents;
  Expander(tables).repeat(document, {}, documents);
  return documents;
}

}  // namespace bake

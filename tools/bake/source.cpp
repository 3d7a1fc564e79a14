/*
 * Parses YAML into a tree of nodes that carry their file and line, and reads typed values from it.
 * Conversion works top down and turns scalars into plain text; numbers, flags and points are
 * parsed only when a caller asks. A missing entry is an absent node, which tests false and has no
 * entries, so optional lookups can be chained. Bad input ends in a thrown Mistake that names the
 * place.
 */
#include "source.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

/// YAML reads a bare `{name}` as a map; the author means the template variable.
std::optional<std::string> scalarOf(const YAML::Node& yaml) {
  if (yaml.IsScalar()) return yaml.Scalar();
  // An entry 'art: {hat}' becomes the text '{hat}'. The flow style test keeps a block map with one
  // empty entry, 'hat:', a map, so that its missing value is still reported.
  if (yaml.IsMap() && yaml.size() == 1 && yaml.begin()->second.IsNull() && yaml.begin()->first.IsScalar() &&
      yaml.Style() == YAML::EmitterStyle::Flow) {
    return "{" + yaml.begin()->first.Scalar() + "}";
  }
  return std::nullopt;
}

Node convert(const YAML::Node& yaml, const Where& where) {
  Node node;
  node.where = where;
  if (const auto scalar = scalarOf(yaml)) return textNode("", *scalar, where);
  if (yaml.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const auto& item : yaml) node.children.push_back(convert(item, {where.file, item.Mark().line + 1}));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::Map;
    for (const auto& entry : yaml) {
      // Marks count lines from 0. A value takes the line of its key, even where it begins further
      // down.
      const Where place{where.file, entry.first.Mark().line + 1};
      const auto key = scalarOf(entry.first);
      if (!key) place.fail("a key must be plain text");
      // The lookup works only because the kind is already Map; on another kind it would find
      // nothing and duplicates would pass.
      if (node[*key]) place.fail(fmt::format("'{}' is given twice", *key));
      node.children.push_back(convert(entry.second, place));
      node.children.back().key = *key;
    }
  } else {
    where.fail("a value is missing (a colour such as \"#FF0000\" needs its quotes)");
  }
  return node;
}

}  // namespace

std::string Where::text() const { return fmt::format("{}:{}", file, line); }

void Where::fail(const std::string& what) const { throw Mistake(text() + ": " + what); }

const Node& Node::operator[](std::string_view name) const {
  static const Node absent;
  if (!isMap()) return absent;
  const auto found = std::ranges::find(children, name, &Node::key);
  return found == children.end() ? absent : *found;
}

const Node& Node::need(std::string_view name) const {
  // Fails at this node, since the absent one has no place of its own to report.
  if (!(*this)[name]) fail(fmt::format("'{}' is missing", name));
  return (*this)[name];
}

void Node::allow(Names names, const Names& more) const {
  names.insert(names.end(), more.begin(), more.end());
  for (const Node& entry : entries()) {
    if (std::ranges::find(names, entry.key) == names.end()) {
      entry.fail(fmt::format("unknown key '{}' (known here: {})", entry.key, fmt::join(names, ", ")));
    }
  }
}

void Node::put(Node entry) {
  // An absent node becomes a map and takes the place of its first entry. A replaced entry keeps
  // its position among the others.
  if (!*this) where = entry.where;
  kind = Kind::Map;
  const auto found = std::ranges::find(children, entry.key, &Node::key);
  if (found == children.end()) {
    children.push_back(std::move(entry));
  } else {
    *found = std::move(entry);
  }
}

const std::vector<Node>& Node::entries() const {
  if (*this && !isMap()) fail("expected 'name: value' entries");
  return children;
}

std::vector<Node> Node::items() const { return isList() || !*this ? children : std::vector<Node>{*this}; }

const std::string& Node::text() const {
  if (!isText()) fail("expected a single value");
  return value;
}

double Node::number() const {
  const auto parsed = toNumber(text());
  if (!parsed) fail(fmt::format("'{}' is not a number", value));
  return *parsed;
}

double Node::positive(double otherwise) const {
  // Only a written value is checked; the fallback is returned as it is.
  if (*this && number() <= 0) fail(fmt::format("'{}' must be above 0", key));
  return number(otherwise);
}

bool Node::flag(bool otherwise) const {
  if (!*this) return otherwise;
  if (text() == "true" || value == "on" || value == "yes" || value == "1") return true;
  if (value == "false" || value == "off" || value == "no" || value == "0") return false;
  fail(fmt::format("'{}' is neither true nor false", value));
}

Point Node::point(Point otherwise) const {
  if (!*this) return otherwise;
  if (isText()) return {number(), number()};
  if (!isList() || children.size() != 2) fail("expected [x, y]");
  return {children[0].number(), children[1].number()};
}

std::string Node::dump() const {
  // 'pop: {sox: x}' becomes 'pop:3(sox:1x())'. The kind goes in as its number, so reordering the
  // enum changes the dumps.
  std::string all = fmt::format("{}:{}{}(", key, static_cast<int>(kind), value);
  for (const Node& child : children) all += child.dump();
  return all + ")";
}

std::optional<double> toNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so '12px' is refused, as are infinity and NaN.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Node textNode(std::string key, std::string value, const Where& where) {
  return {Node::Kind::Text, where, std::move(key), std::move(value), {}};
}

std::vector<Node> loadSource(const fs::path& file) {
  std::vector<Node> documents;
  try {
    for (const auto& yaml : YAML::LoadAll(readFile(file))) {
      // Empty documents are skipped, as convert() would refuse them.
      if (!yaml.IsNull()) documents.push_back(convert(yaml, {file.string(), yaml.Mark().line + 1}));
    }
  } catch (const YAML::Exception& error) {
    Where{file.string(), error.mark.line + 1}.fail(error.msg + " (inside [ ] or { }, quote any text with a {name})");
  }
  return documents;
}

}  // namespace bake

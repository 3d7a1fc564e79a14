// YAML sources as a tree that remembers where each value was written.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util.hpp"

namespace bake {

/// Something wrong in a source. Its text begins with the file and the line.
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Where {
  std::string file;
  int line = 1;
  std::string text() const;
  [[noreturn]] void fail(const std::string& what) const;
};

struct Point {
  double x = 0, y = 0;
};

using Names = std::vector<std::string_view>;

struct Node {
  enum class Kind { Absent, Text, List, Map };
  Kind kind = Kind::Absent;
  Where where;
  std::string key;  ///< its name in the map that holds it
  std::string value;
  std::vector<Node> children;

  explicit operator bool() const { return kind != Kind::Absent; }
  bool isText() const { return kind == Kind::Text; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }
  [[noreturn]] void fail(const std::string& what) const { where.fail(what); }

  /// The entry of that name, or an absent node.
  const Node& operator[](std::string_view name) const;
  const Node& need(std::string_view name) const;
  /// Fails on an entry with any other name.
  void allow(Names names, const Names& more = {}) const;
  /// Adds an entry, or replaces the one of the same name.
  void put(Node entry);

  const std::vector<Node>& entries() const;
  /// The items of a list; a lone value counts as a list of one.
  std::vector<Node> items() const;
  const std::string& text() const;
  std::string text(const std::string& otherwise) const { return *this ? text() : otherwise; }
  double number() const;
  double number(double otherwise) const { return *this ? number() : otherwise; }
  double positive(double otherwise) const;
  bool flag(bool otherwise = false) const;
  /// `[x, y]`, or one number for both.
  Point point(Point otherwise = {}) const;
  /// The whole subtree as text without its places, for cache keys.
  std::string dump() const;
};

std::optional<double> toNumber(std::string_view text);
Node textNode(std::string key, std::string value, const Where& where);
/// The documents of a YAML file.
std::vector<Node> loadSource(const fs::path& file);

}  // namespace bake

/*
 * Turns drawing requests into textured triangles and gathers them into batches, which a flush
 * hands to the renderer or stores for later. Most pictures end up in `quad`, which drops what is
 * out of sight and picks the blending, while meshes add their triangles straight to a batch. Both
 * read the current state, which the scopes change and put back, so scopes have to end in the
 * reverse order of their making. Changing the target flushes first, since waiting triangles belong
 * to the old one. On the way, pictures from page files are weighed, so that a page read too small
 * is read whole.
 */
#include "engine/gfx/canvas.hpp"

#include <cmath>
#include <utility>

#include "engine/events.hpp"
#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
/// An opaque picture this large is worth a draw call of its own, without blending.
constexpr float kLargeShareOfTarget = 0.25f;
/// Window pixels a texel read smaller than its file may cover before the picture shows it, with room for rounding.
constexpr float kSharpest = 1.02f;
/// Measured for a page that is never to be read smaller.
constexpr float kWhole = 100;

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect mapped(Rect part, Rect from, Rect to) {
  // With `from` running from 0 to 40 and `to` from 100 to 180, k is 2, so a part from 10 to 20
  // lands on 120 to 140. `from` must have a width and a height, as both are divided by.
  const Vec2 k{to.width() / from.width(), to.height() / from.height()};
  return Rect::at(to.corner() + (part.corner() - from.corner()) * k, part.size() * k);
}

// Each corner is placed by itself, so a turned or skewed box keeps its shape. The six vertices are
// two triangles that share the diagonal from bottom left to top right.
void addQuad(std::vector<Vertex>& out, const Affine& place, Rect box, Rect uv, Color tint, float alpha) {
  const auto rgba = Vertex::of({}, tint, alpha).rgba;
  const Vertex topLeft{place * box.corner(), uv.corner(), rgba};
  const Vertex topRight{place * Vec2{box.right, box.top}, {uv.right, uv.top}, rgba};
  const Vertex bottomLeft{place * Vec2{box.left, box.bottom}, {uv.left, uv.bottom}, rgba};
  const Vertex bottomRight{place * Vec2{box.right, box.bottom}, {uv.right, uv.bottom}, rgba};
  out.insert(out.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

bool reads(const Canvas::Held& held, const Texture& texture) {
  for (const Canvas::Drawn& drawn : held.drawn) {
    for (const Batch& batch : drawn.batches) {
      if (batch.texture.get() == &texture || batch.effect.sampler.get() == &texture) return true;
    }
  }
  return false;
}

}  // namespace

void Mesh::addPart(Rect part, Rect to, Color tint, float alpha, int frame) {
  if (!picture || picture.isSkeleton()) return;
  const Rect& stored = picture.art().stored;
  // What the page does not store is cut off, not stretched away: if columns 10 to 90 of a part 100
  // wide are stored and `to` is 200 wide, they cover 20 to 180 of it.
  const Rect shown = part.intersection(stored);
  if (shown.empty()) return;
  addQuad(vertices, {}, mapped(shown, part, to), mapped(shown, stored, picture.uv(frame)), tint, alpha);
}

// Only the last batch can grow, since joining an earlier one would change the order of drawing. A
// new batch starts at the current end of `vertices`, so call this before adding any. The reference
// holds until another batch is added or the list is cleared.
Batch& Canvas::batchFor(const std::shared_ptr<Texture>& texture, Blend blend) {
  if (!batches.empty()) {
    Batch& last = batches.back();
    if (last.texture == texture && last.blend == blend && last.writes == state.writes && last.effect == state.effect) {
      return last;
    }
  }
  return batches.emplace_back(Batch{texture, state.effect, blend, state.writes, int(vertices.size()), 0, false});
}

void Canvas::quad(const std::shared_ptr<Texture>& texture, const Affine& place, Rect box, Rect uv, Color tint,
                  float alpha, bool opaque) {
  const Rect bounds = place.bounds(box);
  const Rect seen = bounds.intersection(state.area);
  // Clear pixels change nothing under normal blending, but they do under others: `clear` relies on
  // alpha 0 getting through here with `kBlendCopy`.
  if (seen.empty() || (alpha <= 0 && state.blend == kBlendNormal)) return;

  // Filling pixels is what a frame costs, so nothing is blended with, or drawn under, what covers it.
  const float targetArea = state.area.width() * state.area.height();
  const bool plain = !state.effect.shader && state.writes == Writes::All;
  // In an area of 1280 by 720 a picture must show more than 230400 units to count; one of 640 by
  // 360 shows exactly that and is still blended.
  const bool solid = plain && opaque && alpha >= 1 && state.blend == kBlendNormal &&
                     seen.width() * seen.height() > targetArea * kLargeShareOfTarget;
  const Blend blend = solid ? kBlendCopy : state.blend;
  // An unturned quad that replaces the whole area hides all that has waited since the last flush,
  // so that is thrown away. The small margin lets a quad count as covering when rounding leaves it
  // just short of an edge. This has to come before `batchFor`, which notes where the vertices
  // begin.
  if (plain && blend == kBlendCopy && place.b == 0 && place.c == 0 &&
      bounds.grown(0.01f).intersection(state.area) == state.area) {
    batches.clear();
    vertices.clear();
  }

  Batch& batch = batchFor(texture, blend);
  addQuad(vertices, place, box, uv, tint, alpha);
  batch.count += 6;
  if (texture) {
    const Vec2 port = state.target ? state.target->size() : state.windowPort;
    const float pixels = std::abs(place.determinant()) * box.width() * box.height() * port.x * port.y / targetArea;
    const Vec2 texels = uv.size() * texture->size();
    // At half scale, with one target pixel a unit, a box of 100 by 100 showing as many texels
    // covers 2500 pixels for 10000 texels. One such quad marks the whole batch.
    batch.shrunk |= pixels < texels.x * texels.y * kShrunk;
  }
}

void Canvas::flush() {
  if (batches.empty()) return;
  if (state.target) {
    // Held draws name their textures but do not copy them. Before one of those textures changes,
    // they go to the window in their order, and from then on window draws go there at once as
    // well.
    if (held && !held->spilled && reads(*held, *state.target)) {
      for (const Drawn& drawn : held->drawn) {
        renderer.drawToWindow(held->port, drawn.area, drawn.batches, drawn.vertices);
      }
      held->spilled = true;
    }
    renderer.draw(*state.target, state.area, batches, vertices);
    ++state.target->drawings;
  } else if (state.windowPort != Vec2{}) {
    if (!held || held->spilled) renderer.drawToWindow(state.windowPort, state.area, batches, vertices);
    // Recorded even after a spill, so the list stays a full account of what the window got.
    if (held) held->drawn.push_back({state.area, batches, vertices});
    if (state.keeps) state.keeps->push_back({state.area, batches, vertices});
  }
  drawCalls += int(batches.size());
  batches.clear();
  vertices.clear();
}

void Canvas::draw(const Picture& picture, Vec2 at, const Look& look) {
  drawPlaced(picture, Affine::of(at, look.scale, look.angle), look.tint, look.alpha, look.frame);
}

void Canvas::drawPlaced(const Picture& picture, const Affine& place, Color tint, float alpha, int frame) {
  if (!picture) return;
  const Art& art = picture.art();
  if (art.skeleton) {
    const Skeleton still(art.skeleton);
    for (const auto& piece : still.pose(float(frame)).pieces) drawPiece(art, piece, place, tint, alpha);
  } else {
    // Shifted so that the picture's origin lies at (0, 0), the point that `place` turns and scales
    // about.
    const Rect box = art.stored.moved(-picture.origin());
    // Frames side by side would bleed into each other where a page read smaller parts them between its pixels.
    if (art.frames > 1) {
      needWhole(art.pages[0]);
    } else {
      weighDetail(art.pages[0], place, box, picture.uv(frame).size() * art.pages[0].size(), alpha);
    }
    quad(art.pages[0].pixels(), place, box, picture.uv(frame), tint, alpha, art.opaque);
  }
}

void Canvas::drawPiece(const Art& art, const Pose::Piece& piece, const Affine& place, Color tint, float alpha) {
  const auto& region = *piece.region;
  const Page& page = art.pages[region.page];
  // Held here, as the page may let go of it to be read whole.
  const std::shared_ptr<Texture> texture = page.pixels();
  const Affine placed = place * piece.transform;
  weighDetail(page, placed, region.box, region.pixels.size(), alpha);
  // The region is divided by the size of the file, not of the texture, so it stays right for a
  // page read smaller: pixels 256 to 512 of 1024 become 0.25 to 0.5 either way. Alpha is capped
  // before the piece's own is applied, so 1.5 times 0.5 gives 0.5.
  quad(texture, placed, region.box, mapped(region.pixels, Rect::at({}, page.size()), kWholeTexture), tint * piece.tint,
       std::min(alpha, 1.f) * piece.alpha, region.opaque);
}

void Canvas::needWhole(const Page& page) {
  if (page.file.empty()) return;
  if (graphics().measuredSizes) {
    (*graphics().measuredSizes)[page.file] = kWhole;
  } else if (page.stored != Vec2{} && page.texture && page.texture->size() != page.stored) {
    readWholeFromNowOn(page);
  }
}

void Canvas::readWholeFromNowOn(const Page& page) {
  if (blurred.insert(page.file).second) emit(Event::Kind::Log, std::string(kReadTooSmall) + page.file);
  page.readWhole();
}

void Canvas::weighDetail(const Page& page, const Affine& placed, Rect box, Vec2 pixels, float alpha) {
  // Unless sizes are being measured, a texture that already has its full stored size has nothing
  // to gain.
  if (page.file.empty() || (!graphics().measuredSizes && page.texture && page.texture->size() == page.stored)) return;
  if (alpha <= 0 || !placed.bounds(box).overlaps(state.area)) return;
  // The longest that a unit of the piece becomes on screen, which is the larger of the placing's two stretches.
  const float squares = placed.a * placed.a + placed.b * placed.b + placed.c * placed.c + placed.d * placed.d;
  const float area = placed.determinant();
  // For scales of 3 and 2, `squares` is 13 and `area` 6, so the inner root is 5 and the stretch is
  // the root of 9, which is 3. With equal scales the difference is zero, and rounding could push
  // it below, hence the `max`.
  const float stretch = std::sqrt((squares + std::sqrt(std::max(0.f, squares * squares - 4 * area * area))) / 2);
  const float unitsPerPixel = std::max(box.width() / pixels.x, box.height() / pixels.y);
  // Window pixels a pixel of the file covers, at one window pixel a unit.
  const float covered = stretch * unitsPerPixel;
  if (graphics().measuredSizes) {
    float& most = (*graphics().measuredSizes)[page.file];
    most = std::max(most, covered);
    // What decides whether the texture needs its smaller copies: the area that a pixel of the file covers.
    const float least = std::sqrt(std::abs(area) * box.width() * box.height() / (pixels.x * pixels.y));
    graphics().measureLeast(page.file, least);
    return;
  }
  const Vec2 port = state.target ? state.target->size() : state.windowPort;
  const float read = page.pixels()->size().x / page.size().x;
  // A page read at half size may cover up to 0.51 window pixels for each pixel of the file; at
  // 0.52 it is read whole.
  if (read < 1 && port.x / state.area.width() * covered > read * kSharpest) {
    // From the next frame on it is drawn from the whole file.
    readWholeFromNowOn(page);
  }
}

void Canvas::drawPart(const Picture& picture, Rect part, Vec2 corner, const Look& look) {
  if (!picture || picture.isSkeleton()) return;
  const Art& art = picture.art();
  const Rect shown = part.intersection(art.stored);
  if (shown.empty()) return;
  const Affine place = Affine::of(corner, look.scale, look.angle);
  const Rect uv = mapped(shown, art.stored, picture.uv(look.frame));
  // Moving by the corner of `part`, not of `shown`, keeps a clipped part in its place: if 10
  // columns on the left are not stored, the quad starts 10 units in.
  weighDetail(art.pages[0], place, shown.moved(-part.corner()), uv.size() * art.pages[0].size(), look.alpha);
  quad(art.pages[0].pixels(), place, shown.moved(-part.corner()), uv, look.tint, look.alpha, art.opaque);
}

void Canvas::drawStretched(const Picture& picture, Rect over, const Look& look) {
  if (picture.bounds().empty()) return;
  const Vec2 scale{over.width() / picture.width(), over.height() / picture.height()};
  // Adding the scaled origin cancels the shift that `drawPlaced` makes, so the picture's top left
  // meets that of `over`.
  drawPlaced(picture, Affine::of(over.corner() + picture.origin() * scale, scale), look.tint, look.alpha, look.frame);
}

void Canvas::drawTiled(const Picture& picture, Vec2 at, const Look& look) {
  const Rect tile = Affine::of(at, look.scale).bounds(picture.bounds());
  // Tiles below one unit would make the loops below very long, and an empty one would divide by
  // zero.
  if (tile.width() < 1 || tile.height() < 1) return;
  // Rounding down gives the tile that reaches over the edge: with tiles 100 wide from 0 and the
  // area starting at 250, the first column is 2, at 200.
  const Vec2 first{std::floor((state.area.left - tile.left) / tile.width()),
                   std::floor((state.area.top - tile.top) / tile.height())};
  for (float row = first.y; tile.top + row * tile.height() < state.area.bottom; ++row) {
    for (float column = first.x; tile.left + column * tile.width() < state.area.right; ++column) {
      draw(picture, at + tile.size() * Vec2{column, row}, look);
    }
  }
}

void Canvas::draw(const Surface& surface, Vec2 corner, const Look& look) {
  const auto texture = surface.texture();
  if (!texture || texture == state.target) return;
  quad(texture, Affine::of(corner, look.scale, look.angle), Rect::at({}, surface.size()), kWholeTexture, look.tint,
       look.alpha, false);
}

void Canvas::draw(const Mesh& mesh) {
  const auto& from = mesh.vertices;
  if (from.size() < 3) return;
  // A mesh maps its picture in its own way, which is not measured: its pages are always read whole.
  if (mesh.picture) {
    for (const Page& page : mesh.picture.art().pages) needWhole(page);
  }
  // A vertex shader may move the vertices, so their positions tell what is out of sight only
  // without one.
  if (!state.effect.shader || !state.effect.shader->vertex) {
    const auto [left, right] = std::ranges::minmax(from, {}, [](const Vertex& v) { return v.pos.x; });
    if (right.pos.x < state.area.left || left.pos.x > state.area.right) return;
  }
  const bool textured = mesh.picture && !mesh.picture.art().pages.empty();
  Batch& batch = batchFor(textured ? mesh.picture.art().pages[0].pixels() : nullptr, state.blend);
  if (mesh.kind == Mesh::Kind::Triangles) {
    vertices.insert(vertices.end(), from.begin(), from.end() - std::ptrdiff_t(from.size() % 3));
  } else {
    // Strips and fans become separate triangles so that they can share a batch with others. Five
    // vertices give 0-1-2, 1-2-3, 2-3-4 as a strip and 0-1-2, 0-2-3, 0-3-4 as a fan.
    for (size_t i = 2; i < from.size(); ++i) {
      vertices.insert(vertices.end(), {from[mesh.kind == Mesh::Kind::Fan ? 0 : i - 2], from[i - 1], from[i]});
    }
  }
  batch.count = int(vertices.size()) - batch.first;
}

void Canvas::text(std::string_view words, Vec2 at, const TextStyle& style, const Look& look) {
  if (words.empty()) return;
  // Small text is rendered small rather than shrunk, which keeps it crisp.
  const float k = std::clamp(std::ceil(std::abs(look.scale.y) * 8) / 8, 0.125f, 4.f);
  const Picture picture = graphics().cachedText(words, {style.size * k, style.anchor, style.wrapWidth * k});
  draw(picture, at, {look.scale / k, look.angle, look.tint, look.alpha});
}

void Canvas::rect(Rect box, Color color, float alpha) { quad(nullptr, {}, box, kWholeTexture, color, alpha, true); }

void Canvas::roundedRect(Rect box, float radius, Color color, float alpha) {
  if (radius <= 0) return rect(box, color, alpha);
  const Rect inner = box.grown(-radius);
  // In the order in which the angle passes them, a quarter turn each, starting at the right. A
  // radius of 30 takes 10 steps, so 11 points a corner.
  const Vec2 corners[] = {
      {inner.right, inner.top}, inner.corner(), {inner.left, inner.bottom}, {inner.right, inner.bottom}};
  const int steps = int(std::clamp(radius / 3, 4.f, 24.f));
  Mesh fan{Mesh::Kind::Fan};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const float angle = 90 * (float(corner) + float(i) / float(steps));
      fan.vertices.push_back(Vertex::of(corners[corner] + polar(radius, angle), color, alpha));
    }
  }
  draw(fan);
}

void Canvas::outline(Rect box, Color color, float alpha, float width) {
  const Rect in = box.grown(-width);
  rect({box.left, box.top, box.right, in.top}, color, alpha);
  rect({box.left, in.bottom, box.right, box.bottom}, color, alpha);
  // The sides run between the top and bottom bars, so a translucent outline is not painted twice
  // at its corners.
  rect({box.left, in.top, in.left, in.bottom}, color, alpha);
  rect({in.right, in.top, box.right, in.bottom}, color, alpha);
}

void Canvas::circle(Vec2 centre, float radius, Color color, float alpha) {
  roundedRect(Rect::around(centre, both(2 * radius)), radius, color, alpha);
}

void Canvas::line(Vec2 from, Vec2 to, float width, Color color, float alpha) {
  quad(nullptr, Affine::of(from, {1, 1}, directionTo(from, to)), {0, -width / 2, distance(from, to), width / 2},
       kWholeTexture, color, alpha, false);
}

void Canvas::clear(Color color, float alpha) {
  const auto plain = use(Effect{});
  const auto replacing = use(kBlendCopy);
  const auto everything = use(Writes::All);
  fill(color, alpha);
}

Canvas::Scope Canvas::use(Effect effect) {
  // No flush is needed, as each batch carries its own effect, blend and writes.
  return Scope([this, old = std::exchange(state.effect, std::move(effect))] { state.effect = old; });
}

Canvas::Scope Canvas::use(Blend blend) {
  return Scope([this, old = std::exchange(state.blend, blend)] { state.blend = old; });
}

Canvas::Scope Canvas::use(Writes writes) {
  return Scope([this, old = std::exchange(state.writes, writes)] { state.writes = old; });
}

Canvas::Scope Canvas::into(const Surface& surface, Vec2 corner) {
  // A surface that is not there gives an empty area, in which `quad` draws nothing.
  return retarget({.target = surface.texture(), .area = surface ? Rect::at(corner, surface.size()) : Rect{}});
}

Canvas::Scope Canvas::retarget(State next, std::function<void()> ended) {
  flush();
  return Scope([this, old = std::exchange(state, std::move(next)), ended = std::move(ended)] {
    // What was drawn inside the scope must go out while its target is still set.
    flush();
    state = old;
    if (ended) ended();
  });
}

}  // namespace brevik

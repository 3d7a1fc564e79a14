/*
 * Makes, moves and draws particles. Each takes its starting values at random from the ranges of
 * its type; step then adds the type's changes, and draw picks colour and opacity by the share of
 * life that has passed. Since step erases particles whose age has reached their life, draw works
 * with shares below 1.
 */
#include "engine/world/particles.hpp"

#include "engine/random.hpp"

namespace brevik {
namespace {

float drawn(const ParticleType::Range& range) { return randomReal(range.low, range.high); }

template <class T>
T overLife(const std::vector<T>& values, float share) {
  // The list must not be empty. With three values, a share of 0.75 gives 1.5, halfway between the
  // second and the third.
  const float at = share * float(values.size() - 1);
  const auto index = size_t(at);
  return mix(values[index], values[std::min(index + 1, values.size() - 1)], at - float(index));
}

}  // namespace

// The swing is added on reading and never stored, so it does not build up. One swing takes about
// 31 steps, and the random phase keeps particles from swinging together.
float ParticleSystem::Particle::swayed(float value, const ParticleType::Range& range) const {
  return range.wiggle == 0 ? value : value + range.wiggle * std::sin(phase + float(age) * 0.2f);
}

// Life is at least one step, so draw can divide by it.
ParticleSystem::Particle ParticleSystem::born(const Type& type, Vec2 at) {
  return {type,
          at,
          drawn(type->size),
          drawn(type->speed),
          drawn(type->direction),
          drawn(type->orientation),
          randomReal(0, 2 * kPi),
          type->frame == ParticleType::Frame::Random ? randomInt(0, type->picture.frames() - 1) : 0,
          std::max(1, int(std::round(drawn(type->life))))};
}

void ParticleSystem::burst(const Type& type, Rect region, int count) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at{randomReal(region.left, region.right), randomReal(region.top, region.bottom)};
    particles.push_back(born(type, at));
  }
}

void ParticleSystem::moveAll(Vec2 by) {
  for (Particle& p : particles) p.pos += by;
}

void ParticleSystem::removeBelow(float y) {
  // y grows downwards.
  std::erase_if(particles, [y](const Particle& p) { return p.pos.y > y; });
}

void ParticleSystem::step() {
  for (Particle& p : particles) {
    const ParticleType& type = *p.type;
    p.size = std::max(0.f, p.size + type.size.change);
    p.speed = std::max(0.f, p.speed + type.speed.change);
    p.direction += type.direction.change;
    p.orientation += type.orientation.change;
    p.fall += type.gravity;
    // The fall is kept apart from speed and direction, and grows by the gravity each step.
    p.pos += polar(p.swayed(p.speed, type.speed), p.swayed(p.direction, type.direction)) + Vec2{0, p.fall};
    // A renewed particle starts again where the old one ended, before the erasing below could take
    // it.
    if (++p.age >= p.life && type.renews) p = born(p.type, p.pos);
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw(Canvas& canvas) {
  for (const Particle& p : particles) {
    const ParticleType& type = *p.type;
    const float share = float(p.age) / float(p.life);
    // At a share of 0.5, a picture of 8 frames shows frame 4.
    const bool animated = type.frame == ParticleType::Frame::OverLife;
    const auto blending = canvas.use(type.additive ? kBlendAdd : kBlendNormal);
    canvas.draw(type.picture, p.pos,
                {both(p.swayed(p.size, type.size)),
                 p.swayed(p.orientation, type.orientation) + (type.turnsWithMotion ? p.direction : 0),
                 overLife(type.colors, share), overLife(type.alphas, share) * alpha,
                 animated ? int(share * float(type.picture.frames())) : p.frame});
  }
}

}  // namespace brevik

/*
 * Rolls the values of one particle from a definition and carries them through its life. Size, spin
 * and colour become ramps, each a start and a rate that reaches the finish as the life runs out.
 * Gravity mode integrates velocity into position, while radius mode derives the position from an
 * angle and a radius. `toQuad` turns the current state into a tinted square.
 */
#include "scene/Particle.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "render/Quads.h"
#include "render/SpriteFrame.h"

namespace engine {
namespace {

/// Particles have dice of their own, so that retouching an effect can't change how a building falls.
float pick(Varied varied) {
    static std::minstd_rand dice;
    const float unit = static_cast<float>(dice()) / static_cast<float>(std::minstd_rand::max());
    // Maps the unit to the range from -1 to 1: value 10 with variance 2 and a unit of 0.25 gives
    // 9.
    return varied.value + varied.variance * (2 * unit - 1);
}

// A NaN fails the comparison and comes out as 0, so `toByte` always rounds a number from 0 to 255.
float clampToUnit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(clampToUnit(channel) * 255));
}

Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

// The life is rolled first because `overLife` divides by it.
Particle::Particle(const ParticleDefinition& definition) : life_(pick(definition.lifespan)) {
    for (std::size_t i = 0; i < color_.size(); ++i) {
        const float start = clampToUnit(pick(definition.startColor[i]));
        color_[i] = overLife(start, clampToUnit(pick(definition.finishColor[i])));
    }
    const float size = std::max(pick(definition.startSize), 0.0f);
    size_ = overLife(size, definition.keepsSize ? size : std::max(pick(definition.finishSize), 0.0f));
    const float spin = pick(definition.startSpin);
    spin_ = overLife(spin, pick(definition.finishSpin));

    const float angle = pick(definition.angle);
    if (definition.mode == ParticleDefinition::Mode::Gravity) {
        position_ = {pick({0, definition.sourceVariance.x}), pick({0, definition.sourceVariance.y})};
        velocity_ = direction(angle) * pick(definition.speed);
        radialAcceleration_ = pick(definition.radialAcceleration);
        tangentialAcceleration_ = pick(definition.tangentialAcceleration);
    } else {
        radius_ = overLife(pick(definition.startRadius), definition.finishRadius);
        angle_ = {angle, pick(definition.rotatePerSecond)};
    }
}

// Going from 1 to 0 in 2 seconds gives -0.5 per second. A particle rolled without any life gets a
// rate of 0, which avoids dividing by zero.
Particle::Ramp Particle::overLife(float start, float finish) const {
    return {start, isDead() ? 0 : (finish - start) / life_};
}

void Particle::advance(const ParticleDefinition& definition, float dt) {
    life_ -= dt;
    // The last step can carry a channel past its finish; `toByte` clamps it.
    for (Ramp& channel : color_) channel.value += channel.perSecond * dt;
    for (Ramp* ramp : {&size_, &spin_, &radius_, &angle_}) ramp->value += ramp->perSecond * dt;

    if (definition.mode == ParticleDefinition::Mode::Gravity) {
        accelerate(definition.gravity, dt);
        position_ += velocity_ * dt;
    } else {
        position_ = direction(angle_.value) * radius_.value;
    }
}

void Particle::accelerate(Vec2 gravity, float dt) {
    const Vec2 outward = position_.normalized();
    // A quarter turn anticlockwise: outward (1, 0) gives (0, 1).
    const Vec2 around{-outward.y, outward.x};
    velocity_ += (gravity + outward * radialAcceleration_ + around * tangentialAcceleration_) * dt;
}

Quad Particle::toQuad(const SpriteFrame& frame) const {
    const Color4 color{toByte(color_[0].value), toByte(color_[1].value), toByte(color_[2].value), toByte(getAlpha())};
    const Quad unitSquare =
        makeQuad({{-0.5f, -0.5f}, {1, 1}}, frame.getRect(), frame.getTexture()->getSize(), premultiplied(color));
    // One vector carries both turn and size: spin 0 and size 32 give (32, 0), so the corners lie
    // 16 from the centre along each axis. The minus makes a positive spin clockwise, since
    // `direction` turns the other way.
    const Vec2 side = direction(-spin_.value) * size_.value;
    return transformed(unitSquare, {side.x, side.y, -side.y, side.x, position_.x, position_.y});
}

}  // namespace engine

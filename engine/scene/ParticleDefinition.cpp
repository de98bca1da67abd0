/*
 * Translates a dictionary of effect settings into a `ParticleDefinition`. `read` checks the
 * emitter type and the particle count first and refuses the whole effect if either is out of
 * range; `readLook` and `readMotion` then fill in the rest. The settings of both modes are read
 * whichever is chosen. The scale is applied to sizes, speeds and radii, but not to angles or
 * times.
 */
#include "scene/ParticleDefinition.h"

#include "core/Value.h"

namespace engine {
namespace {

constexpr int kMaxParticles = 10000;
// The order fixes the colour indices: `Particle` takes index 3 as alpha.
constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

// Scales the variance along with the value, so the spread keeps its proportion: 60 with variance
// 10 at scale 2 becomes 120 with variance 20.
Varied readVaried(const Dictionary& keys, const std::string& key, const std::string& varianceKey, float scale = 1) {
    return {keys[key].asFloat() * scale, keys[varianceKey].asFloat() * scale};
}

Varied readVaried(const Dictionary& keys, const std::string& key, float scale = 1) {
    return readVaried(keys, key, key + "Variance", scale);
}

Vec2 readPoint(const Dictionary& keys, const std::string& key) {
    return {keys[key + "x"].asFloat(), keys[key + "y"].asFloat()};
}

std::array<Varied, 4> readColor(const Dictionary& keys, const std::string& key) {
    std::array<Varied, 4> color;
    // The channel comes last in both keys, as in `startColorRed` and `startColorVarianceRed`, so
    // the overload that appends the suffix itself doesn't fit.
    for (std::size_t i = 0; i < color.size(); ++i)
        color[i] = readVaried(keys, key + kChannels[i], key + "Variance" + kChannels[i]);
    return color;
}

BlendFunc readBlend(const Dictionary& keys) {
    const BlendFunc blend{static_cast<unsigned>(keys["blendFuncSource"].asInt()),
                          static_cast<unsigned>(keys["blendFuncDestination"].asInt())};
    // Keys that are left out read as zero, which would draw black squares.
    return blend == BlendFunc{0, 0} ? kBlendNormal : blend;
}

void readLook(ParticleDefinition& definition, const Dictionary& keys, float scale) {
    definition.blend = readBlend(keys);
    definition.startColor = readColor(keys, "startColor");
    definition.finishColor = readColor(keys, "finishColor");
    definition.startSize = readVaried(keys, "startParticleSize", scale);
    definition.finishSize = readVaried(keys, "finishParticleSize", scale);
    // Compared before scaling, because at scale 2 the marker -1 would have become -2. The particle
    // then ignores the finish size and keeps the start size it rolled.
    definition.keepsSize = keys["finishParticleSize"].asFloat() == -1;
    definition.startSpin = readVaried(keys, "rotationStart");
    definition.finishSpin = readVaried(keys, "rotationEnd");
}

void readMotion(ParticleDefinition& definition, const Dictionary& keys, float scale) {
    definition.angle = readVaried(keys, "angle");
    definition.sourcePosition = readPoint(keys, "sourcePosition");
    definition.sourceVariance = readPoint(keys, "sourcePositionVariance") * scale;

    definition.gravity = readPoint(keys, "gravity") * scale;
    definition.speed = readVaried(keys, "speed", scale);
    // These variance keys shorten the name, so they are spelled out in full.
    definition.radialAcceleration = readVaried(keys, "radialAcceleration", "radialAccelVariance");
    definition.tangentialAcceleration = readVaried(keys, "tangentialAcceleration", "tangentialAccelVariance");

    // The radius runs from the maximum to the minimum, so particles move inward when the maximum
    // is larger. Only the start varies; the finish is the same for all of them.
    definition.startRadius = readVaried(keys, "maxRadius", scale);
    definition.finishRadius = keys["minRadius"].asFloat() * scale;
    definition.rotatePerSecond = readVaried(keys, "rotatePerSecond");
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::read(const Dictionary& dictionary, float scale) {
    // Missing keys read as zero, so an absent type means gravity mode and an absent count gives an
    // effect with no particles, which is accepted. A count of exactly `kMaxParticles` also passes.
    const int emitterType = dictionary["emitterType"].asInt();
    const int count = dictionary["maxParticles"].asInt();
    // A damaged count would otherwise ask for memory without end.
    if (emitterType < 0 || emitterType > 1 || count < 0 || count > kMaxParticles) return std::nullopt;

    ParticleDefinition definition;
    definition.mode = emitterType == 0 ? Mode::Gravity : Mode::Radius;
    definition.maxParticles = count;
    definition.duration = dictionary["duration"].asFloat();
    definition.lifespan = readVaried(dictionary, "particleLifespan");
    readLook(definition, dictionary, scale);
    readMotion(definition, dictionary, scale);
    return definition;
}

}  // namespace engine

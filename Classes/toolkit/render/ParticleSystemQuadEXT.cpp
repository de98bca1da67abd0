/*
 * Builds a particle effect from a property list and steers the alpha of its particles by the age
 * of the whole effect. The dictionary that gives the particle definition also gives the picture
 * and the stage times. After each base step, `update` advances `age_` and steps the alphas by it,
 * and `resetSystem` sets it back so that the fade starts over.
 */
#include "toolkit/render/ParticleSystemQuadEXT.h"

#include <algorithm>
#include <filesystem>

#include "core/Log.h"
#include "core/PropertyList.h"
#include "platform/Files.h"
#include "render/ImageDecoding.h"
#include "render/TextureCache.h"

namespace {

constexpr int kAlpha = 3;

// A picture file next to the list wins: "smoke.png" named in "fx/a.plist" is looked up as
// "fx/smoke.png". The embedded image is the fallback, also when that file exists but doesn't load.
engine::Texture* textureOf(const engine::Dictionary& definition, const std::string& plistFile) {
    const std::string& name = definition["textureFileName"].asString();
    const std::string beside = std::filesystem::path(plistFile).replace_filename(name);
    // With an empty name `beside` is just the directory, which may well exist.
    if (!name.empty() && engine::files::exists(beside))
        if (engine::Texture* texture = engine::textureCache::load(beside)) return texture;

    auto image = engine::decodeEmbeddedImage(definition["textureImageData"].asString(), plistFile);
    return image ? engine::make<engine::Texture>(std::move(*image)) : nullptr;
}

}  // namespace

ParticleSystemQuadEXT* ParticleSystemQuadEXT::create(const std::string& plistFile) {
    const auto dictionary = engine::readPropertyList(plistFile);
    if (!dictionary) return nullptr;
    const auto definition = engine::ParticleDefinition::read(*dictionary);
    if (!definition) {
        engine::logError("%s is no usable particle definition", plistFile.c_str());
        return nullptr;
    }
    engine::Texture* texture = textureOf(*dictionary, plistFile);
    if (!texture) return nullptr;
    auto* frame = engine::make<engine::SpriteFrame>(texture, engine::Rect{{}, texture->getSize()});
    return engine::make<ParticleSystemQuadEXT>(*definition, frame, *dictionary);
}

ParticleSystemQuadEXT::ParticleSystemQuadEXT(const engine::ParticleDefinition& definition, engine::SpriteFrame* frame,
                                             const engine::Dictionary& stages)
    : ParticleSystem(definition, frame),
      riseEnd_(stages["alphaFirstStageTime"].asFloat()),
      holdEnd_(stages["alphaSecondStageTime"].asFloat()),
      fallSeconds_(stages["alphaThirdStageTime"].asFloat()) {}

void ParticleSystemQuadEXT::update(float dt) {
    ParticleSystem::update(dt);
    age_ += dt;
    for (engine::Particle& particle : getParticles()) particle.setAlpha(nextAlpha(particle.getAlpha(), dt));
}

void ParticleSystemQuadEXT::resetSystem() {
    ParticleSystem::resetSystem();
    age_ = 0;
}

float ParticleSystemQuadEXT::nextAlpha(float alpha, float dt) const {
    const float start = getDefinition().startColor[kAlpha].value;
    const float finish = getDefinition().finishColor[kAlpha].value;
    // `age_` starts at 0, so `riseEnd_` is above 0 here and can divide. With a start alpha of 0.2,
    // a rise of 2 seconds and a step of 0.5, the alpha gains 0.2.
    if (age_ < riseEnd_) return std::min(alpha + dt * (1 - start) / riseEnd_, 1.0f);
    if (age_ < holdEnd_) return 1;
    // No time to fade out is a drop to the final alpha, not a division by zero.
    return fallSeconds_ > 0 ? std::max(alpha + dt * (finish - 1) / fallSeconds_, 0.0f) : finish;
}

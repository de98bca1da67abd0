#pragma once

#include <box2d/b2_math.h>

#include <optional>
#include <string>

#include "core/Geometry.h"

/// The device profile: every size, scale and ratio that follows from the screen size. "PTM" is points per world unit.
class PlatformParams {
public:
    /// Computed on first use from the director's screen, and never again. It also sets the search paths.
    static PlatformParams* sharedInstance();
    explicit PlatformParams(engine::Size screen);

    float getPTM_base() const { return ptmBase_; }
    float getPTM_current() const { return ptmCurrent_; }
    /// The art of the physics objects and their border follow the ratio.
    void setPTM_current(float ratio);
    float getPTM_Scale() const { return ptmCurrent_ / ptmBase_; }
    float getPhysicSkinsScale() const { return platformScale_ * getPTM_Scale(); }
    float getBeamsBorderWidth() const { return ptmCurrent_ * 6 / 320; }
    float getPlatformScale() const { return platformScale_; }
    float getParticlesScale() const { return screen_.height / 320; }
    const char* getResourcesDirectory() const { return art_->directory; }
    engine::Size getGameWorldSize() const { return gameWorldSize_; }
    void setGameWorldSize(engine::Size size) { gameWorldSize_ = size; }
    engine::Size getCurrentInterfaceActiveSize() const { return interfaceSize_; }
    engine::Size getCurrentWindowActiveSize() const { return windowSize_; }
    engine::Size getMapSize() const { return {4 * screen_.height, screen_.height}; }
    float getMapAbsoluteScale() const { return 1; }
    float getWindowResourcesScaleToBase() const { return art_->windowArtScale; }
    float getGameWorldSkeletonScale() const { return art_->skeletonScale; }
    float getGameWorldBackgroundScale() const { return art_->backgroundScale; }
    const char* getLocalizationSuffix() const { return language_; }

    void printDescription() const;
    /// Keeps the ratio and the game-world size, for `popLevelDependentData` to put back; before any push it changes
    /// nothing.
    void pushLevelDependetData();
    void popLevelDependentData();

    /// The world's origin lies in the middle of the game world, at a tenth of its height.
    static b2Vec2 convertToBox2D(engine::Vec2 point);
    static engine::Vec2 convertToScreen(b2Vec2 position);

    static float PTM_Ratio_Base() { return sharedInstance()->getPTM_base(); }
    static float PTM_Ratio_Current() { return sharedInstance()->getPTM_current(); }
    static float PHYSIC_SKINS_Scale() { return sharedInstance()->getPhysicSkinsScale(); }
    static float PLATFORM_Scale() { return sharedInstance()->getPlatformScale(); }
    static float PARTICLES_SCALE() { return sharedInstance()->getParticlesScale() * sharedInstance()->getPTM_Scale(); }
    static float BEAMS_BORDERS_Width() { return sharedInstance()->getBeamsBorderWidth(); }
    static const char* RESOURCES_Directory() { return sharedInstance()->getResourcesDirectory(); }
    static engine::Size CURRENT_INTERFACE_ACTIVE_SIZE() { return sharedInstance()->getCurrentInterfaceActiveSize(); }
    static engine::Size CURRENT_WINDOWS_ACTIVE_SIZE() { return sharedInstance()->getCurrentWindowActiveSize(); }
    static float WINDOWS_RESOURCES_SCALE_TO_BASE() { return sharedInstance()->getWindowResourcesScaleToBase(); }
    static float GAME_WORLD_SKELETON_SCALE() { return sharedInstance()->getGameWorldSkeletonScale(); }
    static const char* LOCALIZATION_SUFFIX() { return sharedInstance()->getLocalizationSuffix(); }

    /// What the interface and the windows are drawn for.
    static constexpr engine::Size kDesignSize{960, 640};

private:
    /// One of the two sizes in which the art exists.
    struct ArtProfile {
        const char* directory;
        float baseHeight;
        float skeletonScale;
        float backgroundScale;
        float windowShrink;
        float windowArtScale;
    };
    static constexpr ArtProfile kNormalArt{"android", 480, 0.146f, 1, 1, 0.76f};
    static constexpr ArtProfile kLargeArt{"android-hd", 960, 0.3f, 0.83f, 0.8f, 1.28f};

    void initResourcesPathes(const std::string& directory) const;

    engine::Size screen_;
    const ArtProfile* art_;
    const char* language_;
    float ptmBase_;
    float ptmCurrent_;
    float platformScale_;
    engine::Size gameWorldSize_;
    engine::Size interfaceSize_;
    engine::Size windowSize_;
    struct LevelDependentData {
        float ptmCurrent;
        engine::Size gameWorldSize;
    };
    std::optional<LevelDependentData> saved_;  // none before the first push
};

#pragma once

#include "core/Geometry.h"
#include "shell/GameTypes.h"

/// How a kind of bomb behaves and looks.
struct sBombParameters {
    eBombTypes type;
    /// At the bomb, and at the edge of its wave; a negative impulse pulls.
    float maxImpulse;
    float minImpulse;
    /// What it pushes goes no faster than this.
    float maxLinearSpeed;
    float maxAngularSpeed;
    float waveRadius;
    /// An upgrade multiplies the impulse at the bomb and the radius by this.
    float upgradeFactor;
    const char* imageName;
    engine::Color3 glow = engine::kWhite;
};

/// In the order of the kinds, from 1.
inline constexpr sBombParameters bombParametersTable[] = {
    {eBombTypes::Default, 4, 2, 15, 5.6f, 0.5f, 3.5f, "bomb.png", {255, 127, 24}},
    {eBombTypes::Powerful, 20, 10, 15, 5, 1.2f, 2, "bomb_powerful.png", {255, 67, 24}},
    {eBombTypes::Vacuum, 0, -300, 5, 1, 1.8f, 2, "bomb_vacuum.png", {93, 255, 76}},
    {eBombTypes::Fire, 0, 0, 0, 0, 1, 2, "bomb_fire.png", {255, 234, 120}},
    {eBombTypes::Shrapnel, 20, 5, 20, 10, 1.54f, 2, "bomb_double.png"},
    {eBombTypes::Freeze, 0, 0, 0, 0, 1, 2, "bomb_ice.png", {63, 152, 253}},
    {eBombTypes::Laser, 0, 0, 25, 15, 1.5f, 2, "bomb_laser.png", {255, 67, 138}},
    {eBombTypes::Super, 20, 10, 25, 15, 3, 1, "bomb_super.png", {188, 164, 255}},
    {eBombTypes::BarrelFire, 0, 0, 0, 0, 1.5f, 1, "bomb.png"},
    {eBombTypes::BarrelBlast, 25, 12, 15, 5, 1.2f, 1, "bomb.png"},
    {eBombTypes::BarrelBoxEffect, 0, 0, 0, 0, 1.5f, 1, "bomb.png"},
    {eBombTypes::BarrelBoxBlast, 15, 8, 15, 5, 1, 1, "bomb.png"},
};

#pragma once

#include <functional>
#include <string_view>

/// One looping tune and any number of effects. Without a sound device every call does nothing.
namespace engine::audio {

/// Playing effects count from 1.
using EffectId = unsigned;
inline constexpr EffectId kNoEffect = ~0u;

void playMusic(std::string_view file);
void stopMusic();
void setMusicVolume(float volume);

/// Decodes an effect ahead of its first use.
void preloadEffect(std::string_view file);
EffectId playEffect(std::string_view file);
/// Does nothing for an effect that has ended.
void stopEffect(EffectId effect);
void setEffectsVolume(float volume);

void pauseAll();
void resumeAll();

/// Told the file of every tune and effect that starts playing, so that what a player hears can be checked.
using PlayListener = std::function<void(std::string_view file, bool music)>;
void setPlayListener(PlayListener listener);

}  // namespace engine::audio

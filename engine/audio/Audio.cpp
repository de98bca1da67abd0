#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "core/Log.h"
#include "platform/Files.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 48;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

enum class Device { Untried, Open, Absent };

struct Mixer {
    Device device = Device::Untried;
    int musicVolume = MIX_MAX_VOLUME;
    int effectsVolume = MIX_MAX_VOLUME;
    Mix_Music* music = nullptr;
    std::string musicBytes;                                  // decoded while it plays
    std::map<std::string, Mix_Chunk*, std::less<>> effects;  // null for a bad file, which is reported once
    std::array<EffectId, kChannels> channelEffects{};
    EffectId lastEffect = 0;
    PlayListener listener;
};

Mixer& mixer() {
    static auto* state = new Mixer;
    return *state;
}

bool isOpen() {
    return mixer().device == Device::Open;
}

void applyVolumes() {
    if (!isOpen()) return;
    Mix_VolumeMusic(mixer().musicVolume);
    Mix_Volume(-1, mixer().effectsVolume);
}

bool open() {
    if (mixer().device != Device::Untried) return isOpen();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log("No sound: %s", SDL_GetError());
        mixer().device = Device::Absent;
        return false;
    }
    mixer().device = Device::Open;
    Mix_AllocateChannels(kChannels);
    applyVolumes();
    return true;
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

template <class Sound>
Sound* decode(Sound* (*load)(SDL_RWops*, int), const std::string& bytes, std::string_view file) {
    Sound* sound = bytes.empty() ? nullptr : load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!sound) logError("Bad sound %s: %s", std::string(file).c_str(), bytes.empty() ? "it is empty" : SDL_GetError());
    return sound;
}

Mix_Chunk* findEffect(std::string_view file) {
    if (!open()) return nullptr;
    auto& effects = mixer().effects;
    if (const auto known = effects.find(file); known != effects.end()) return known->second;
    const auto bytes = files::read(file);
    return effects.emplace(file, bytes ? decode(Mix_LoadWAV_RW, *bytes, file) : nullptr).first->second;
}

/// A silent channel, or else the one that has played longest.
int chooseChannel() {
    const int silent = Mix_GroupAvailable(-1);
    const auto& playing = mixer().channelEffects;
    return silent >= 0 ? silent : static_cast<int>(std::ranges::min_element(playing) - playing.begin());
}

}  // namespace

void playMusic(std::string_view file) {
    if (!open()) return;
    stopMusic();
    auto bytes = files::read(file);
    if (!bytes) return;
    mixer().musicBytes = std::move(*bytes);
    mixer().music = decode(Mix_LoadMUS_RW, mixer().musicBytes, file);
    if (mixer().music && Mix_PlayMusic(mixer().music, -1) == 0 && mixer().listener) mixer().listener(file, true);
}

void stopMusic() {
    if (mixer().music) Mix_FreeMusic(mixer().music);
    mixer().music = nullptr;
}

void setMusicVolume(float volume) {
    mixer().musicVolume = toMixerVolume(volume);
    applyVolumes();
}

void preloadEffect(std::string_view file) {
    findEffect(file);
}

EffectId playEffect(std::string_view file) {
    Mix_Chunk* effect = findEffect(file);
    const int channel = effect ? Mix_PlayChannel(chooseChannel(), effect, 0) : -1;
    if (channel < 0) return kNoEffect;
    if (mixer().listener) mixer().listener(file, false);
    return mixer().channelEffects[channel] = ++mixer().lastEffect;
}

void stopEffect(EffectId effect) {
    for (int channel = 0; isOpen() && channel < kChannels; ++channel)
        if (mixer().channelEffects[channel] == effect) Mix_HaltChannel(channel);
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = toMixerVolume(volume);
    applyVolumes();
}

void pauseAll() {
    if (!isOpen()) return;
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void resumeAll() {
    if (!isOpen()) return;
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

void setPlayListener(PlayListener listener) {
    mixer().listener = std::move(listener);
}

}  // namespace engine::audio

// The native half of Probe.java.
#include <SDL_mixer.h>
#include <jni.h>

#include "desktop/GlWindow.h"
#include "gameplay/result/LevelOutcome.h"
#include "metagame/progress/GameProgress.h"
#include "platform/Host.h"
#include "platform/JavaBridge.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"
#include "playtest/TemporaryFolder.h"
#include "render/Renderer.h"
#include "scene/Director.h"

namespace {

// Shared by all calls in the process: opened by the first makeContext and kept from then on.
std::optional<desktop::GlWindow> window;

// Works for ASCII only. The length counts UTF-16 units while the copy writes modified UTF-8, and a
// letter such as é would need two bytes where one was reserved.
std::string asciiOf(JNIEnv* env, jstring text) {
    std::string bytes(env->GetStringLength(text), '\0');
    env->GetStringUTFRegion(text, 0, static_cast<jsize>(bytes.size()), bytes.data());
    return bytes;
}

}  // namespace

extern "C" {

// The size matters only on the first call; later ones replace the context of the existing window.
JNIEXPORT jboolean Java_com_zembrik_qv_Probe_makeContext(JNIEnv*, jclass, jint width, jint height) {
    if (window)
        window->replaceContext();
    else
        window = desktop::GlWindow::openOffscreen(width, height);
    return window.has_value();
}

JNIEXPORT jstring Java_com_zembrik_qv_Probe_temporaryFolder(JNIEnv* env, jclass) {
    // Created on the first call, so later calls return the same path, and it lives as long as the
    // process.
    static const playtest::TemporaryFolder folder;
    return env->NewStringUTF(folder.path().c_str());
}

JNIEXPORT jstring Java_com_zembrik_qv_Probe_state(JNIEnv* env, jclass, jstring key) {
    return env->NewStringUTF(playtest::stateValue(asciiOf(env, key)).c_str());
}

// Gives null when no node matches. The y axis is flipped to count from the top: in a window 320
// high, a centre at 20 becomes 300.
JNIEXPORT jfloatArray Java_com_zembrik_qv_Probe_locate(JNIEnv* env, jclass, jstring name) {
    const engine::Node* node = playtest::findNode(asciiOf(env, name));
    if (!node) return nullptr;
    const engine::Vec2 center = playtest::centerOf(*node);
    const jfloat point[] = {center.x, engine::Director::instance().getWinSize().height - center.y};
    jfloatArray array = env->NewFloatArray(2);
    env->SetFloatArrayRegion(array, 0, 2, point);
    return array;
}

// Draws first, so the hash describes the current scene. It wraps at 32 bits and may come out
// negative. Only the sum of a pixel's red, green and blue enters, so swapping channels within a
// pixel goes unnoticed.
JNIEXPORT jint Java_com_zembrik_qv_Probe_frameHash(JNIEnv*, jclass) {
    engine::Director::instance().draw();
    std::uint32_t hash = 0;
    for (const engine::Color4 pixel : engine::Renderer::instance().readPixels())
        hash = hash * 31 + pixel.r + pixel.g + pixel.b;
    return static_cast<jint>(hash);
}

JNIEXPORT jboolean Java_com_zembrik_qv_Probe_isMusicAudible(JNIEnv*, jclass) {
    // Passing -1 asks for the volume without changing it.
    return Mix_VolumeMusic(-1) > 0;
}

JNIEXPORT jboolean Java_com_zembrik_qv_Probe_isSoundOnInSave(JNIEnv*, jclass) {
    // A separate object loaded from storage shows what was really saved, not what the shared
    // progress holds in memory.
    GameProgress saved;
    saved.loadProgress();
    return saved.getPlayerParameters()->getSoundEnabled();
}

JNIEXPORT void Java_com_zembrik_qv_Probe_recordWin(JNIEnv*, jclass, jint level) {
    GameProgress* progress = GameProgress::sharedProgress();
    // The level has to be set first, because the reward data is fetched for the current level.
    progress->setCurrentPlayingLevelNumber(level);
    fixProgress({.mainConditionCompleted = true}, progress->getCurrentPlayingLevelRewardData());
}

JNIEXPORT void Java_com_zembrik_qv_Probe_callMissingMethod(JNIEnv*, jclass) {
    // One call names a missing method and the other a missing class. A failed JNI lookup leaves a
    // Java exception pending, which must be cleared before the next call can be made.
    engine::host().java->callStaticVoid("com/zembrik/qv/Tumblestack", "missing", "()V", {});
    engine::host().java->callStaticVoid("com/zembrik/qv/Missing", "missing", "()V", {});
}

}  // extern "C"

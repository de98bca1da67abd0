// What the Java activity and its renderer call. Everything but the load hook comes on the GL thread.
#include <jni.h>

#include <random>

#include "JniBridge.h"
#include "core/Random.h"
#include "metagame/progress/GameProgress.h"
#include "platform/FramePacer.h"
#include "platform/Host.h"
#include "scene/Director.h"
#include "shell/GameApplication.h"
#include "shell/SoundManager.h"

using engine::Director;

namespace {

std::string toString(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

/// Java counts from the top of the screen.
engine::Vec2 toScreen(jfloat x, jfloat y) {
    return {x, Director::instance().getWinSize().height - y};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // No plug-ins: the activity brings no store, ads or analytics, so each service takes its road for an absent one.
    engine::host().java = std::make_shared<JniBridge>(vm);
    engine::seedRandom(std::random_device{}());
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeSetEnvironment(JNIEnv* env, jclass, jstring assets,
                                                                    jstring writable, jstring language) {
    engine::host().assetsDirectory = toString(env, assets);
    engine::host().writableDirectory = toString(env, writable);
    engine::host().language = toString(env, language);
}

/// False when the game can't start.
JNIEXPORT jboolean Java_com_zembrik_qv_Tumblestack_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    Director& director = Director::instance();
    if (director.hasSurface()) {
        director.restoreContext();
        return true;
    }
    director.attachSurface({static_cast<float>(width), static_cast<float>(height)});
    return director.launch(std::make_unique<GameApplication>());
}

/// False once the game has ended, by the player's wish too: the activity then finishes.
JNIEXPORT jboolean Java_com_zembrik_qv_Tumblestack_nativeRender(JNIEnv*, jclass) {
    static engine::FramePacer pacer;
    for (int frames = pacer.framesDue(); frames > 0; --frames) Director::instance().step();
    Director::instance().draw();
    return !Director::instance().hasEnded();
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeTouchDown(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    Director::instance().touchDown(id, toScreen(x, y));
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeTouchMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    Director::instance().touchMove(id, toScreen(x, y));
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeTouchUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    Director::instance().touchUp(id, toScreen(x, y));
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeBack(JNIEnv*, jclass) {
    Director::instance().pressBackKey();
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeOnPause(JNIEnv*, jclass) {
    Director::instance().enterBackground();
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeOnResume(JNIEnv*, jclass) {
    Director::instance().enterForeground();
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeForceExit(JNIEnv*, jclass) {
    Director::instance().end();
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeSetSoundEnabled(JNIEnv*, jclass, jboolean enabled) {
    GameProgress::sharedProgress()->applySoundEnabled(enabled);
}

JNIEXPORT void Java_com_zembrik_qv_Tumblestack_nativeSetBackMusicEnabled(JNIEnv*, jclass, jboolean enabled) {
    SoundManager::sharedManger()->turnBackgroundMusic(enabled);
}

}  // extern "C"

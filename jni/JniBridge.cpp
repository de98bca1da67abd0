/*
 * Calls static Java methods by name, looking the class and the method up afresh each time. Both
 * entry points use the calling thread's own environment, hold their local references in a frame
 * that is popped at the end, and clear any exception before they return.
 */
#include "JniBridge.h"

#include <vector>

#include "core/Text.h"

namespace {

// By way of UTF-16: JNI's own "UTF-8" differs from the real one outside the basic plane.
jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < 0x10000) {
            units.push_back(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give 0xD83D, its lower ten
            // 0xDE00.
            units.push_back(0xD800 + ((character - 0x10000) >> 10));
            units.push_back(0xDC00 + (character & 0x3FF));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jvalue toJavaValue(JNIEnv* env, const engine::JavaArgument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJavaString(env, std::get<std::string>(argument))};
}

}  // namespace

void JniBridge::callStaticVoid(const char* className, const char* method, const char* signature,
                               std::span<const engine::JavaArgument> arguments) {
    JNIEnv* env = nullptr;
    // Fails on a thread that isn't attached to the VM; the call is then dropped silently.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return;

    // Room for the class and at most one string per argument.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK) {
        jclass owner = env->FindClass(className);
        // After a failed FindClass an exception is pending, so the second lookup must not run.
        if (jmethodID id = owner ? env->GetStaticMethodID(owner, method, signature) : nullptr) {
            std::vector<jvalue> values;
            for (const engine::JavaArgument& argument : arguments) values.push_back(toJavaValue(env, argument));
            env->CallStaticVoidMethodA(owner, id, values.data());
        }
        env->PopLocalFrame(nullptr);
    }
    // A missing method leaves an exception pending, which would otherwise surface in the activity.
    env->ExceptionClear();
}

bool JniBridge::hasStaticMethod(const char* className, const char* method, const char* signature) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return false;
    bool found = false;
    if (env->PushLocalFrame(1) == JNI_OK) {
        jclass owner = env->FindClass(className);
        found = owner && env->GetStaticMethodID(owner, method, signature);
        env->PopLocalFrame(nullptr);
    }
    // A failed lookup is a plain "no" here, so its exception must not travel on into Java.
    env->ExceptionClear();
    return found;
}

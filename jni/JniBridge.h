#pragma once

#include <jni.h>

#include "platform/JavaBridge.h"

/// Calls into a real Java VM, from a thread that is attached to it.
class JniBridge : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    void callStaticVoid(const char* className, const char* method, const char* signature,
                        std::span<const engine::JavaArgument> arguments) override;
    bool hasStaticMethod(const char* className, const char* method, const char* signature) override;

private:
    JavaVM* vm_;
};

#pragma once

#include <span>
#include <string>
#include <variant>

namespace engine {

using JavaArgument = std::variant<int, std::string>;

/// Reaches the static methods of the Java activity, or whatever stands in for it.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Does nothing when the class or the method is not there.
    virtual void callStaticVoid(const char* className, const char* method, const char* signature,
                                std::span<const JavaArgument> arguments) = 0;
    virtual bool hasStaticMethod(const char* className, const char* method, const char* signature) = 0;
};

}  // namespace engine

/*
 * Formats printf-style messages and hands each finished line to the current sink, or to the
 * standard error stream while none is set. Errors are counted before they are written, whatever
 * the sink does.
 */
#include "core/Log.h"

#include <cstdio>

#include "core/Text.h"

namespace engine {
namespace {

int errorCount = 0;

auto& currentSink() {
    // Never destroyed, so that lines can still be logged while static objects are torn down.
    static auto* sink = new std::function<void(LogLevel, std::string_view)>;
    return *sink;
}

void write(LogLevel level, const std::string& line) {
    if (currentSink()) return currentSink()(level, line);
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
}

}  // namespace

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    ++errorCount;
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

int loggedErrorCount() {
    return errorCount;
}

void setLogSink(std::function<void(LogLevel, std::string_view line)> sink) {
    currentSink() = std::move(sink);
}

}  // namespace engine

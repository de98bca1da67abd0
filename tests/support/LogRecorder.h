#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Log.h"

/// Collects the log for as long as it exists.
struct LogRecorder {
    LogRecorder() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : lines).emplace_back(line);
        });
    }
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder() { engine::setLogSink({}); }

    /// How many of the ordinary lines hold the text.
    long count(std::string_view text) const {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

#include "desktop/HostOptions.h"

#include <SDL.h>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace desktop {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

bool parseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc{} && end == text.end() && side >= kSmallestSide && side <= kLargestSide;
}

}  // namespace

bool HostOptions::set(std::string_view option, std::string_view value) {
    if (option == "--size") {
        const size_t cross = value.find('x');
        return cross != std::string_view::npos && parseSide(value.substr(0, cross), width) &&
               parseSide(value.substr(cross + 1), height);
    }
    if (option == "--lang") {
        language = value;
        return value == "en" || value == "ru";
    }
    if (option == "--data") {
        dataDirectory = value;
        return !value.empty();
    }
    return false;
}

std::string assetsDirectory() {
    char* base = SDL_GetBasePath();
    std::string directory = std::string(base ? base : "") + "assets/";
    SDL_free(base);
    return directory;
}

std::string whyFolderIsNotWritable(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    std::string probe = (std::filesystem::path(folder) / ".write-test-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(probe.c_str());
    return {};
}

}  // namespace desktop

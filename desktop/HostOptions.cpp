/*
 * Checks the options of a command line, and finds, tests and locks the folders of the program.
 * When set refuses an option, refusal given the same pair puts the reason into words. holdFolder
 * takes a folder that it can't open for a free one, so whether the folder is usable is a question
 * for whyFolderIsNotWritable.
 */
#include "desktop/HostOptions.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/Text.h"

namespace desktop {
namespace {

// Below 480x320, or taller than wide, the level's buttons and its building no longer fit beside each other.
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 320;
constexpr int kLargestSide = 8192;

bool parseSide(std::string_view text, int& side, int smallest) {
    // The whole text must be the number: "720p" stops before its end and is refused, as is a
    // number too large for an int.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc{} && end == text.end() && side >= smallest && side <= kLargestSide;
}

}  // namespace

// A field can be written before its value is judged, so after false it may hold the refused value.
bool HostOptions::set(std::string_view option, std::string_view value) {
    if (option == "--size") {
        const size_t cross = value.find('x');
        // "1280x720" splits at index 4. "400x320" fails on its width, "600x800" on being taller
        // than wide.
        return cross != std::string_view::npos && parseSide(value.substr(0, cross), width, kSmallestWidth) &&
               parseSide(value.substr(cross + 1), height, kSmallestHeight) && height <= width;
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

std::string HostOptions::refusal(std::string_view option, const char* value) {
    const std::string word(option);
    if (option != "--size" && option != "--lang" && option != "--data") return word + ": unknown option";
    // From here on the value is not null, which building the text below relies on.
    if (!value) return word + " needs a value";
    const std::string given = word + " " + value + ": ";
    if (option == "--size")
        return given + engine::format("a size is WIDTHxHEIGHT, from %dx%d to %dx%d, and no taller than wide",
                                      kSmallestWidth, kSmallestHeight, kLargestSide, kLargestSide);
    if (option == "--lang") return given + "the languages are en and ru";
    return given + "a folder is needed";
}

std::string assetsDirectory() {
    char* base = SDL_GetBasePath();
    // SDL's path ends in a separator. When SDL gives none, the folder is looked for in the working
    // directory.
    std::string directory = std::string(base ? base : "") + "assets/";
    SDL_free(base);
    return directory;
}

std::string whyFolderIsNotWritable(const std::string& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    std::string probe = (std::filesystem::path(folder) / ".write-test-XXXXXX").string();
    // Writes the name it chose over the Xs, so unlink below removes that very file.
    const int file = mkstemp(probe.data());
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(probe.c_str());
    return {};
}

bool holdFolder(const std::string& folder) {
    // Closed on exec, as a child program that inherited the handle would keep the lock alive after
    // this process ends.
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return true;
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) return true;  // the handle stays open, and the lock held, until the end
    // Noted before close, which may change errno.
    const bool taken = errno == EWOULDBLOCK;
    close(handle);
    return !taken;  // a folder that takes no locks can't tell of another copy
}

}  // namespace desktop

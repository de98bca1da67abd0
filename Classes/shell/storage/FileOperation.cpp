#include "shell/storage/FileOperation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

#include "core/Log.h"
#include "platform/Files.h"
#include "shell/BuildSettings.h"
#include "shell/storage/JSONConverter.h"

namespace {

/// The path is named, or the player could not tell which file to mend or move.
[[noreturn]] void giveUp(const char* message, const std::string& path, int exitCode) {
    std::fprintf(stderr, "%s: %s\n", message, path.c_str());
    std::exit(exitCode);
}

/// "<path>.damaged", or the first of "<path>.damaged.2", ".3", … that is free: every damaged save is kept.
std::string freeDamagedName(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code error;
    for (int number = 2; std::filesystem::exists(name, error); ++number)
        name = path + ".damaged." + std::to_string(number);
    return name;
}

std::string readOrGiveUp(const std::string& path) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"));
    if (!file) giveUp("File error", path, 1);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) giveUp("Reading error", path, 3);

    std::string bytes;
    try {
        bytes.resize(size);
    } catch (const std::exception&) {
        giveUp("Memory error", path, 2);
    }
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) giveUp("Reading error", path, 3);
    return bytes;
}

}  // namespace

void FileOperation::encryptionFunc(std::span<char> buffer) {
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= settings::kSaveKey[i % settings::kSaveKey.size()];
}

void FileOperation::saveDicToFileWithProtection(const engine::Dictionary& dictionary, const std::string& name) {
    const std::string path = engine::files::writableDirectory() + name;
    engine::log("Saving file - %s", path.c_str());

    std::string text = JSONConverter::strFrom(dictionary);
    encryptionFunc(text);
    // A full disk fails every save: the log says so once, and again only after a save has succeeded.
    static auto* failing = new std::set<std::string>;
    // Written beside the old file and then renamed, so that a crash or a full disk mid-save leaves the old save whole.
    if (engine::files::writeAtomically(path, text))
        failing->erase(path);
    else if (failing->insert(path).second)
        engine::logError("can not create file %s: %s", path.c_str(), std::strerror(errno));
}

std::optional<engine::Dictionary> FileOperation::readDicFromFileWithProtection(const std::string& name) {
    const std::string path = engine::files::writableDirectory() + name;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;

    std::string text = readOrGiveUp(path);
    encryptionFunc(text);
    auto dictionary = JSONConverter::dictionaryFrom(text);
    if (!dictionary) {
        // Kept aside, so that the next save does not overwrite what might still be recovered.
        const std::string aside = freeDamagedName(path);
        std::filesystem::rename(path, aside, error);
        if (error)
            engine::logError("%s is damaged; starting from the defaults", path.c_str());
        else
            engine::logError("%s is damaged and was set aside as %s; starting from the defaults", path.c_str(),
                             aside.c_str());
    }
    return dictionary;
}

#include "shell/storage/FileOperation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/BuildSettings.h"
#include "shell/storage/JSONConverter.h"

namespace {

/// The path and the reason are named, or the player could not tell which file to mend, or how.
[[noreturn]] void giveUp(const char* message, const std::string& path, int reason, int exitCode) {
    std::fprintf(stderr, "%s: %s: %s\n", message, path.c_str(), std::strerror(reason));
    std::exit(exitCode);
}

/// The number of a kept copy: 1 for "<name>.damaged", n for "<name>.damaged.n"; 0 for any other name.
int keptNumber(std::string_view file, std::string_view name) {
    const std::string stem = std::string(name) + ".damaged";
    if (!file.starts_with(stem)) return 0;
    file.remove_prefix(stem.size());
    if (file.empty()) return 1;
    int number = 0;
    if (!file.starts_with('.') || file.size() < 2 || file[1] == '0') return 0;
    const auto [end, error] = std::from_chars(file.data() + 1, file.data() + file.size(), number);
    return error == std::errc{} && end == file.data() + file.size() && number >= 2 ? number : 0;
}

/// Writes the bytes to a new copy numbered after the highest one kept, so that the newest has the highest number. A
/// file that is there already, even one made by another process just now, is never written over. Empty on a failure.
std::string keepCopy(const std::string& path, std::string_view bytes) {
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    int highest = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator each(file.parent_path(), error), end; !error && each != end;
         each.increment(error))
        highest = std::max(highest, keptNumber(each->path().filename().string(), name));
    for (int number = highest + 1;; ++number) {
        const std::string copy = path + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
        const int handle = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (handle < 0 && errno == EEXIST) continue;
        if (handle < 0) return {};
        const bool written =
            write(handle, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(handle) == 0;
        close(handle);
        if (written) return copy;
        unlink(copy.c_str());
        return {};
    }
}

std::string readOrGiveUp(const std::string& path) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"));
    if (!file) giveUp("File error", path, errno, 1);

    // The size of the file that was opened, which a rename meanwhile can't change.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0) giveUp("Reading error", path, errno, 3);
    if (S_ISDIR(status.st_mode)) giveUp("Reading error", path, EISDIR, 3);

    std::string bytes;
    try {
        bytes.resize(status.st_size);
    } catch (const std::exception&) {
        giveUp("Memory error", path, ENOMEM, 2);
    }
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        giveUp("Reading error", path, std::ferror(file.get()) ? errno : EIO, 3);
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

    const std::string bytes = readOrGiveUp(path);
    std::string text = bytes;
    encryptionFunc(text);
    auto dictionary = JSONConverter::dictionaryFrom(text);
    if (dictionary) return dictionary;

    // Kept aside, so that the next save does not overwrite what might still be recovered.
    const std::string copy = engine::host().writableDirectoryTaken ? "" : keepCopy(path, bytes);
    if (copy.empty()) {
        engine::logError("%s is damaged; starting from the defaults", path.c_str());
        return dictionary;
    }
    unlink(path.c_str());  // had that failed, the next save would replace it all the same
    engine::logError("%s is damaged and was set aside as %s; starting from the defaults", path.c_str(), copy.c_str());
    return dictionary;
}

void FileOperation::keepAside(const std::string& name, const std::vector<std::string>& leftOut) {
    const std::string path = engine::files::writableDirectory() + name;
    std::string list;
    for (const std::string& each : leftOut) list += (list.empty() ? "" : ", ") + each;
    const auto bytes = engine::files::readQuietly(path);
    const std::string copy = !bytes || engine::host().writableDirectoryTaken ? "" : keepCopy(path, *bytes);
    if (copy.empty())
        engine::logError("%s holds values that no game writes, which were left out: %s", path.c_str(), list.c_str());
    else
        engine::logError("%s holds values that no game writes, which were left out: %s; it was kept as %s",
                         path.c_str(), list.c_str(), copy.c_str());
}

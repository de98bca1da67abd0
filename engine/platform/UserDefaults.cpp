/*
 * Keeps the settings in memory: the first access loads the property list, setters change only the
 * copy in memory, and flush() writes all of it back.
 */
#include "platform/UserDefaults.h"

#include <cerrno>
#include <cstring>

#include "core/Log.h"
#include "core/PropertyList.h"
#include "platform/Files.h"

namespace engine::userDefaults {
namespace {

std::string path() {
    return files::writableDirectory() + "user_defaults.plist";
}

Dictionary& settings() {
    // With no file yet, or one that can't be read as a property list, the settings start empty.
    static auto* values =
        new Dictionary(files::exists(path()) ? readPropertyList(path()).value_or(Dictionary()) : Dictionary());
    return *values;
}

}  // namespace

bool getBool(std::string_view key) {
    return settings()[key].asBool();
}

void setBool(std::string_view key, bool value) {
    settings().set(key, value);
}

void flush() {
    if (!files::writeAtomically(path(), printPropertyList(settings())))
        logError("Can't write %s: %s", path().c_str(), std::strerror(errno));
}

}  // namespace engine::userDefaults

/*
 * Keeps a three-part version number, stored as text such as "1.4.2" under one key of a protected
 * save file. The shared manager loads it on first use; setLastUpdatedVersion changes only the copy
 * in memory, so saveData has to follow for the change to last.
 */
#include "shell/storage/AppUpdateManager.h"

#include <charconv>

#include "core/Log.h"
#include "core/Text.h"
#include "shell/storage/FileOperation.h"

namespace {

constexpr const char* kFile = "app_update_history.db";
constexpr const char* kVersionKey = "lastUpdatedVersion";

/// Fields that the text doesn't supply keep their values.
void parseVersion(std::string_view text, sVersion& version) {
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int* field : {&version.major, &version.minor, &version.patch}) {
        const auto [stop, error] = std::from_chars(next, end, *field);
        // Stops at the first part that is no number or has no dot after it. "2.5" sets major and
        // minor and leaves patch alone; "2.x.1" sets major only.
        if (error != std::errc{} || stop == end || *stop != '.') return;
        next = stop + 1;
    }
}

}  // namespace

AppUpdateManager* AppUpdateManager::sharedManager() {
    static AppUpdateManager manager = [] {
        AppUpdateManager loaded;
        loaded.loadData();
        return loaded;
    }();
    return &manager;
}

void AppUpdateManager::updateToCurrentVersion() {
    engine::log("%s", "");
    engine::log("********* APP UPDATE MANAGER ********************************");
}

void AppUpdateManager::loadData() {
    const auto history = FileOperation::readDicFromFileWithProtection(kFile);
    // With no readable file, or a value that isn't text, the version counts as 1.0.0.
    const auto* text = history ? (*history)[kVersionKey].getIf<std::string>() : nullptr;
    parseVersion(text ? *text : "1.0.0", lastUpdatedVersion_);
}

void AppUpdateManager::saveData() const {
    const auto& [major, minor, patch] = lastUpdatedVersion_;
    FileOperation::saveDicToFileWithProtection({{kVersionKey, engine::format("%d.%d.%d", major, minor, patch)}}, kFile);
}

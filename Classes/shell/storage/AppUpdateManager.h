#pragma once

struct sVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    bool operator==(const sVersion&) const = default;
};

/// Knows which version of the game last ran here, for the day an update has to convert something.
class AppUpdateManager {
public:
    /// The first call reads the update history.
    static AppUpdateManager* sharedManager();

    void updateToCurrentVersion();
    sVersion getLastUpdatedVersion() const { return lastUpdatedVersion_; }
    void setLastUpdatedVersion(sVersion version) { lastUpdatedVersion_ = version; }

    void loadData();
    void saveData() const;

private:
    sVersion lastUpdatedVersion_;
};

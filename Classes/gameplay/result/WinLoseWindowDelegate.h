#pragma once

/// Where the result window's buttons lead.
class WinLoseWindowDelegate {
public:
    virtual void restartFromWinLose() = 0;
    virtual void backToMapFromWinLose() = 0;
    virtual void shopFromWinLose() = 0;

protected:
    ~WinLoseWindowDelegate() = default;
};

#pragma once

/// What a chapter's page asks of the map.
class MapActionsDelegate {
public:
    virtual void startLevel(int chapter, int level) = 0;
    virtual void startCurrentProgressContractAfterDelay(float seconds) = 0;

protected:
    ~MapActionsDelegate() = default;
};

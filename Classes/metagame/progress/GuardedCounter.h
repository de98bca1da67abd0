#pragma once

/// A counter that is never in memory as its plain number, so that a memory scanner can't find and edit it.
class GuardedCounter {
public:
    GuardedCounter(int value = 0) { set(value); }

    int get() const { return static_cast<int>(masked_ ^ mask_); }
    void set(int value);
    /// Stops at the ends of the range instead of wrapping.
    void add(int amount);

private:
    unsigned mask_ = 0;
    unsigned masked_ = 0;
};

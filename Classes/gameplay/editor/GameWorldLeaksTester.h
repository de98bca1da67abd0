#pragma once

#include <map>
#include <set>
#include <string>

class b2Body;

namespace engine {
class Node;
}

/// A register of living bodies and sprites, to be read in a debugger. It owns none of them and prints nothing.
class GameWorldLeaksTester {
public:
    static GameWorldLeaksTester* sharedTester();

    void addBodyReffToAllocatedList(const b2Body* body) { bodies_.insert(body); }
    void removeBodyFromReffAllocatedList(const b2Body* body) { bodies_.erase(body); }
    void addSpriteReffToAllocatedList(const engine::Node* sprite, const std::string& name) { sprites_[sprite] = name; }
    void removeSpriteFromReffAllocatedList(const engine::Node* sprite) { sprites_.erase(sprite); }
    void resetAllocatedCounters();

    // Each answers how many are still registered.
    std::size_t DumpLeakedBodies() const { return bodies_.size(); }
    std::size_t DumpLeakedSprites() const { return sprites_.size(); }
    /// Of both kinds; the register then starts afresh.
    std::size_t DumpLeaked();

private:
    std::set<const b2Body*> bodies_;
    std::map<const engine::Node*, std::string> sprites_;
};

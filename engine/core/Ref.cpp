#include "core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Never destroyed: objects may still be made and released while the process winds down.
std::vector<Ref*>& frameObjects() {
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

}  // namespace

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    --liveObjects;
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

void Ref::release() {
    if (--references_ != 0) return;
    references_ = ~0u / 2;  // a destructor may hold the object briefly without ending it twice
    delete this;
}

void Ref::keepForFrame() {
    frameObjects().push_back(this);
}

void Ref::holdForFrame() {
    retain();
    keepForFrame();
}

void Ref::releaseFrameObjects() {
    while (!frameObjects().empty()) {
        for (Ref* object : std::exchange(frameObjects(), {})) object->release();
    }
}

}  // namespace engine

/*
 * New tasks wait apart until `beginFrame` sorts them into actions and callbacks, so a task started
 * during `advanceFrame` does not grow the list being walked.
 */
#include "scene/Scheduler.h"

#include "scene/Node.h"
#include "scene/Task.h"

namespace engine {

Scheduler& Scheduler::instance() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::beginFrame() {
    for (auto& task : waiting_) (task->isAction() ? actions_ : callbacks_).push_back(std::move(task));
    waiting_.clear();
}

void Scheduler::advanceFrame() {
    advance(actions_);
    advance(callbacks_);
    dropEnded(actions_);
    dropEnded(callbacks_);
}

void Scheduler::advance(const Tasks& tasks) {
    for (const auto& task : tasks) {
        // Held through the step, since the task may end and forget its owner, which must still
        // drop it from its own list.
        const Retained<Node> owner = task->getOwner();
        if (!owner || !owner->isRunning() || owner->isPaused()) continue;
        task->advanceFrame();
        if (!task->getOwner()) owner->dropEndedTasks();
    }
}

void Scheduler::dropEnded(Tasks& tasks) {
    std::erase_if(tasks, [](const auto& task) { return !task->getOwner(); });
}

}  // namespace engine

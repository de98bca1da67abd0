#pragma once

#include <memory>
#include <vector>

namespace engine {

class Task;

/// Advances the actions and then the callbacks of every node, each in the order in which they were started.
class Scheduler {
public:
    static Scheduler& instance();

    /// The task waits for the next `beginFrame`.
    void add(std::shared_ptr<Task> task) { waiting_.push_back(std::move(task)); }
    void beginFrame();
    void advanceFrame();

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    static void advance(const Tasks& tasks);
    static void dropEnded(Tasks& tasks);

    Tasks waiting_;
    Tasks actions_;
    Tasks callbacks_;
};

}  // namespace engine

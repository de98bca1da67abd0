/*
 * Deletes outputs that no job wants, queues the stale jobs on the calling thread, then lets worker
 * threads empty the queue. The queue is complete before the workers start and doesn't change
 * after, so they read it without a lock; the ledger, the progress and the report are shared under
 * the mutex. A failing job adds an error to the report and the others go on.
 */
#include "assetbuilder/core/Runner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

#include "assetbuilder/core/Ledger.h"

namespace assets {

namespace {

/// Recorded while a job runs, so that what an interrupted or failed job leaves is never taken as current.
constexpr std::uint64_t kUnfinished = 0;

Path sourceOf(const Job& job) {
    return job.inputs.empty() ? Path(job.name) : job.inputs.front();
}

class Runner {
public:
    Runner(const Plan& plan, const Path& outputFolder, std::ostream& progress)
        : plan_(plan), folder_(outputFolder), progress_(progress), ledger_(outputFolder) {
        report_.errors = plan.errors();
    }

    BuildReport run(std::string_view only) {
        // A source that could not be planned still has a claim on its old outputs.
        if (plan_.errors().empty()) removeOrphans();
        for (const Job& job : plan_.jobs()) {
            // An empty `only` is found in every name, and so selects all jobs.
            if (job.name.find(only) != std::string::npos) attempt(job, [&] { queueIfStale(job); });
        }
        runQueue();
        return report_;
    }

private:
    struct Task {
        const Job* job;
        std::uint64_t fingerprint;
    };

    // Counts the jobs that `only` leaves out as well, so a partial build doesn't delete their
    // files.
    void removeOrphans() {
        std::set<Path> wanted;
        for (const Job& job : plan_.jobs()) wanted.insert(job.outputs.begin(), job.outputs.end());
        ledger_.removeAllBut(wanted);
    }

    void queueIfStale(const Job& job) {
        std::string digest = job.recipe;
        // Only the file name goes in, not its folder, so moving the content elsewhere doesn't make
        // everything stale.
        for (const Path& input : job.inputs) digest += input.filename().string() + hashOf(input);
        const std::uint64_t fingerprint = std::hash<std::string>()(digest);
        if (!ledger_.isCurrent(job.outputs, fingerprint)) queue_.push_back({&job, fingerprint});
    }

    const std::string& hashOf(const Path& input) {
        // Inputs shared by several jobs are read once. An entry stays empty when reading fails, so
        // the next job tries again and fails with the same message, which is reported once.
        std::string& hash = hashes_[input];
        if (hash.empty()) hash = std::to_string(std::hash<std::string>()(readFile(input)));
        return hash;
    }

    void runQueue() {
        std::atomic<std::size_t> next = 0;
        // hardware_concurrency may return 0 when the number is unknown.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic increment hands each index to one worker.
                for (std::size_t i = next++; i < queue_.size(); i = next++) {
                    attempt(*queue_[i].job, [&] { build(queue_[i]); });
                }
            });
        }
        // Destroying a jthread joins it, so the report is complete when this returns.
        workers.clear();
    }

    void build(const Task& task) {
        const Job& job = *task.job;
        std::vector<Path> outputs;
        std::unique_lock lock(mutex_);
        for (const Path& output : job.outputs) {
            outputs.push_back(folder_ / output);
            create_directories(outputs.back().parent_path());
        }
        // Must come before the job touches its outputs: if the process dies halfway, the recorded
        // 0 differs from the job's fingerprint and the next run builds it again.
        ledger_.record(job.outputs, kUnfinished);
        progress_ << '[' << ++started_ << '/' << queue_.size() << "] " << job.name << std::endl;

        // Holding the lock during the work would make the jobs run one at a time.
        lock.unlock();
        job.run(outputs);
        lock.lock();

        ledger_.record(job.outputs, task.fingerprint);
        ++report_.built;
    }

    void attempt(const Job& job, const std::function<void()>& work) {
        try {
            blame(sourceOf(job), work);
        } catch (const SourceError& error) {
            // If `build` threw while holding the mutex, unwinding has released it by now, so this
            // can't deadlock.
            const std::lock_guard lock(mutex_);
            if (std::ranges::count(report_.errors, error.what()) == 0) report_.errors.emplace_back(error.what());
        }
    }

    const Plan& plan_;
    Path folder_;
    std::vector<Task> queue_;
    std::map<Path, std::string> hashes_;

    std::mutex mutex_;  // guards all that follows
    std::ostream& progress_;
    Ledger ledger_;
    BuildReport report_;
    int started_ = 0;
};

}  // namespace

BuildReport runPlan(const Plan& plan, const Path& outputFolder, std::string_view only, std::ostream& progress) {
    return Runner(plan, outputFolder, progress).run(only);
}

}  // namespace assets

/*
 * Runs work in forked copies of this process and brings each result back as bytes through a pipe.
 * A child's exit status tells success from failure, so an empty result differs from none. For many
 * works, a limited number of children run side by side, and results that arrive early are held
 * until those before them have been reported.
 */
#include "levels/Processes.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace levels {

namespace {

// It has no destructor, so finish must be called exactly once to close the pipe and reap the
// process.
class Child {
public:
    explicit Child(const Work& work) {
        int ends[2];
        // Output still buffered at the fork would be copied into the child and could be printed
        // twice.
        std::fflush(nullptr);
        if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("can't start a process");
        if (pid_ == 0) answer(work, ends[1]);
        // While the parent held this end open, its reading would never come to an end.
        close(ends[1]);
        output_ = ends[0];
    }

    int output() const { return output_; }

    // Reads to the end before waiting. A child with more output than the pipe holds blocks until
    // it is read, so waiting first would hang both.
    std::optional<std::string> finish() const {
        std::string bytes;
        char buffer[4096];
        for (ssize_t count; (count = read(output_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
        close(output_);
        // Starting from 1 makes a failed waitpid count as a failed child.
        int status = 1;
        waitpid(pid_, &status, 0);
        return status == 0 ? std::optional(bytes) : std::nullopt;
    }

private:
    // It leaves without destructors: the temporary folders and the GL context are its parent's.
    [[noreturn]] static void answer(const Work& work, int file) {
        try {
            const std::string bytes = work();
            _exit(write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(1);
    }

    pid_t pid_ = 0;
    int output_ = -1;
};

}  // namespace

std::optional<std::string> runInChild(const Work& work) {
    return Child(work).finish();
}

// Needs atOnce to be at least 1, or no child would start and poll would wait forever.
void runInChildren(const std::vector<Work>& works, int atOnce,
                   const std::function<void(std::size_t, const std::optional<std::string>&)>& report) {
    std::map<std::size_t, Child> running;
    std::map<std::size_t, std::optional<std::string>> results;
    for (std::size_t started = 0, reported = 0; reported < works.size();) {
        for (; started < works.size() && std::ssize(running) < atOnce; ++started)
            running.emplace(started, works[started]);

        std::vector<pollfd> outputs;
        outputs.reserve(running.size());
        for (const auto& [index, child] : running) outputs.push_back({child.output(), POLLIN, 0});
        poll(outputs.data(), outputs.size(), -1);
        // The outputs were listed in the map's order, so the iterator keeps step with them.
        auto entry = running.begin();
        for (const pollfd& output : outputs) {
            // A child that ends without output still wakes poll, by hanging up. Finishing one
            // blocks until that child has ended.
            if (output.revents) results[entry->first] = entry->second.finish();
            entry = output.revents ? running.erase(entry) : std::next(entry);
        }
        // If work 1 ends before work 0, its result waits here until 0 has been reported.
        for (; results.contains(reported); ++reported) report(reported, results[reported]);
    }
}

// Adds user and system time, so with several children at once it can grow faster than the clock.
double processorSeconds() {
    double seconds = 0;
    for (const auto who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        for (const timeval time : {usage.ru_utime, usage.ru_stime}) seconds += time.tv_sec + time.tv_usec / 1e6;
    }
    return seconds;
}

}  // namespace levels

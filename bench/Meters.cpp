/*
 * Takes readings before and after a piece of work, and reads memory figures from the kernel and
 * from glibc. The processor time and the read count cover the calling thread alone, so work handed
 * to another thread does not show in them.
 */
#include "Meters.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double milliseconds(clockid_t clock, const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The second term may be negative: from 1.9 s to 2.1 s is 1000 - 800 = 200 ms.
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

double kernelFigure(const std::string& path, const std::string& label) {
    std::ifstream file(path);
    double figure = 0;
    // Goes word by word, so the label must match with its colon: "VmRSS: 2048 kB" gives 2048.
    for (std::string word; file >> word;)
        if (word == label && file >> figure) return figure;
    throw std::runtime_error(path + " has no " + label);
}

double readCalls() {
    return kernelFigure("/proc/thread-self/io", "syscr:");
}

}  // namespace

double processorTime(const std::function<void()>& work) {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID, work);
}

double wallTime(const std::function<void()>& work) {
    return milliseconds(CLOCK_MONOTONIC, work);
}

bool readsFiles(const std::function<void()>& work) {
    // Asking is itself a read.
    const double first = readCalls();
    const double before = readCalls();
    work();
    // The first two readings tell what one asking costs; only calls beyond that are the work's.
    return readCalls() - before > before - first;
}

double residentMegabytes() {
    return kernelFigure("/proc/self/status", "VmRSS:") / 1024;
}

double peakResidentMegabytes() {
    return kernelFigure("/proc/self/status", "VmHWM:") / 1024;
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest sample without interpolating: of 200, the median is at 99.5, so index 100.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace bench

#pragma once

#include <functional>
#include <vector>

namespace bench {

/// Milliseconds of this thread's processor time, which other programs on the machine hardly disturb.
double processorTime(const std::function<void()>& work);
/// Milliseconds by the clock on the wall.
double wallTime(const std::function<void()>& work);
/// Whether this thread read from any file meanwhile.
bool readsFiles(const std::function<void()>& work);

double residentMegabytes();
double peakResidentMegabytes();
/// What is allocated and not yet freed.
double heapMegabytes();

/// `share` is 0.5 for the median and 1 for the largest.
double percentile(std::vector<double> samples, double share);

}  // namespace bench

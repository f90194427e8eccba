/*
 * Reads memory figures from the kernel's status file, and the heap's from the allocator's own
 * counters.
 */
#include "ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

constexpr double kKilobytesInAMegabyte = 1024;
constexpr double kBytesInAMegabyte = 1024 * 1024;

/// A line of /proc/self/status, such as "VmRSS:     1234 kB".
double statusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    // Takes the first word of each line and skips the rest until the field is found. A value of
    // 2048 kB gives 2; a missing field or an unreadable file gives 0.
    for (std::string name; status >> name;) {
        if (name == field + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / kKilobytesInAMegabyte;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

} // namespace

double residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

double residentAnonymousMegabytes()
{
    return statusMegabytes("RssAnon");
}

double peakResidentMegabytes()
{
    return statusMegabytes("VmHWM");
}

double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesInAMegabyte; // large blocks are mapped apart
}

#pragma once

/// What this process holds in memory now, in megabytes of 2^20 bytes.
double residentMegabytes();
/// Of that, what is not pages of files, such as the code of libraries.
double residentAnonymousMegabytes();
/// The most that it has held at once.
double peakResidentMegabytes();
/// What the program has taken from the heap and not given back, whether or not the pages are resident.
double heapMegabytes();

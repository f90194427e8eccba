#pragma once

#include <map>
#include <string>
#include <vector>

namespace quxanta {

/// How often each value of one statistic has occurred, and the buckets that those counts are reported in.
struct TDD {
    std::vector<int> ranges; ///< The buckets' upper bounds, ascending.
    std::map<std::string, int> counts;

    /// "<5", "5-10" or ">10" for the bounds 5 and 10. Without bounds there are no buckets, and it is empty.
    std::string bucketOf(int count) const;
};

} // namespace quxanta

#include "channels/TDD.h"

#include <fmt/core.h>

#include <algorithm>

namespace quxanta {

std::string TDD::bucketOf(int count) const
{
    if (ranges.empty())
        return {};
    const auto bound = std::ranges::find_if(ranges, [count](int upper) { return upper >= count; });
    if (bound == ranges.begin())
        return fmt::format("<{}", *bound);
    if (bound == ranges.end())
        return fmt::format(">{}", ranges.back());
    return fmt::format("{}-{}", *std::prev(bound), *bound);
}

} // namespace quxanta

/*
 * Turns a dotted system version into one comparable number.
 */
#include "net/PlayerConnectData.h"

#include "game/PairText.h"
#include "platform/SysFunc.h"

#include <algorithm>
#include <climits>

namespace quxanta {
namespace {

constexpr int kOsVersionBase = 10000;

} // namespace

int GetOsVersion()
{
    return GetOsVersion(SysFunc::GetSystemVersion());
}

int GetOsVersion(std::string dotted)
{
    std::erase(dotted, '.');
    // The upper bound keeps the sum below within int. Numbers under 100 gain a zero, so 9 gives
    // 10090.
    const int digits = std::clamp(PairText::leadingNumber(dotted), 0, INT_MAX - kOsVersionBase);
    return kOsVersionBase + (digits >= 100 ? digits : digits * 10);
}

} // namespace quxanta

/*
 * Turns a player's figures and name into one line of text joined by "#", and back. `save` and
 * `load` share the key from `keyOf` and must agree on the order of the fields. The name comes
 * last, which lets it contain a "#" itself.
 */
#include "net/loopback/RobotRecord.h"

#include "net/loopback/CPlayer.h"
#include "platform/SysFunc.h"

#include <fmt/format.h>

#include <charconv>

using quxanta::SysFunc;

namespace RobotRecord {
namespace {

/// In GBK; the room's messages carry no more.
constexpr std::size_t kMaxNickNameBytes = 20;

std::string keyOf(const CPlayer& player)
{
    return fmt::format("RobotsInfo_{}", player.numberId);
}

/// Takes a number and the "#" after it off the front of `text`.
bool takeNumber(std::string_view& text, auto& number)
{
    // `end` stops behind the digits, so "12#5#" gives 12 and, once the "#" is gone, leaves "5#". A
    // number too big for its type fails, and so does a missing one.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    text = {end, text.end()};
    if (error != std::errc() || !text.starts_with('#'))
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

void save(const CPlayer& player)
{
    SysFunc::SaveStorageData(keyOf(player),
                             fmt::format("{}#{}#{}#{}#{}#{}#{}#{}", player.numberId, player.playTypeScore, player.win,
                                         player.lose, player.draw, player.escape, player.sex,
                                         SysFunc::GB_18030_2000ToUTF_8(player.nickName)));
}

bool load(CPlayer& player)
{
    // Converted before it is parsed, so that the limit on the name counts GBK bytes: 20 hold ten
    // two-byte characters.
    const std::string stored = SysFunc::UTF_8ToGB_18030_2000(SysFunc::LoadStorageData(keyOf(player)));
    std::string_view rest = stored;
    auto figures = std::tie(player.playTypeScore, player.win, player.lose, player.draw, player.escape, player.sex);

    int numberId = 0;
    std::tuple<long long, int, int, int, int, signed char> read;
    // The record repeats the number from its key, and one that names another player is refused.
    if (!takeNumber(rest, numberId) || numberId != player.numberId ||
        !std::apply([&](auto&... figure) { return (takeNumber(rest, figure) && ...); }, read))
        return false;
    const std::string_view nickName = rest.substr(0, rest.find_first_of(" \t\r\n"));
    if (nickName.empty() || nickName.size() > kMaxNickNameBytes)
        return false;

    // Assigns through the references in `figures`, and only now that the name has passed too, so a
    // damaged record changes nothing.
    figures = read;
    player.nickName = nickName;
    return true;
}

} // namespace RobotRecord

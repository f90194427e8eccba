#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What a notice is about. The answer to a reported action has that action's number for its type.
enum NoticeType : std::uint8_t {
    NOTICE_AWARD_BUY_SUCCESS = 2,
    REPORT_ACTION_STORE_LIST = 101,
    REPORT_ACTION_AWARD = 102,
    REPORT_ACTION_MONTH_CARD_AWARD = 104,
    REPORT_ACTION_SAVE_DATA = 105,
    REPORT_ACTION_GET_DATA = 106,
};

/// The one message with which the server answers the game's requests and announces gifts. Its texts are in GBK.
struct NoticeAward {
    static constexpr int kMaxCount = 16;
    /// The second text of a month card's notice that puts the day's gold into the record.
    static constexpr const char* kMonthCardPaidToday = "YueKaTodaySend";

    std::uint8_t type = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0; ///< The result of a save or load (0 is success), or the month card's gold.
    int count = 0;  ///< How many entries of the two arrays are filled.
    std::array<int, kMaxCount> firstValues{};
    std::array<int, kMaxCount> secondValues{};
    std::string text1;
    std::string text2; ///< For a save or load, the player record.
    int lastValue = 0;

    /// Of a save or load.
    bool succeeded() const { return value3 == 0; }
};

namespace quxanta {

/// A notice whose texts have been converted to UTF-8.
struct TNoticeAward : NoticeAward {};

} // namespace quxanta

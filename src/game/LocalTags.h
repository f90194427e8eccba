#pragma once

#include <map>
#include <string>

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

/// Small notes that the device keeps about a player: counters that start again each day, and dates.
class LocalTags {
public:
    std::map<std::string, std::string> localTags;

    /// The getters answer false, and leave their last argument alone, when the tag is missing.
    bool getLocalTagStr(const std::string& key, std::string& text) const;
    void setLocalTagStr(const std::string& key, std::string text) { localTags[key] = std::move(text); }
    bool getLocalTagCnt(const std::string& key, int& count) const;
    /// Answers the new count.
    int addLocalTagCnt(const std::string& key, int amount);
    /// False too for a day that no calendar has.
    bool getTagDate(const std::string& key, Date& date) const;

    void setTagUpdateTime();
    void setRegisterTime();
    /// Whether the counters are of another day.
    bool needClearTodayTags() const;
    void clearTodayTags();

    /// Days since 1 January of the year 1; 0 for a day that no calendar has.
    static int getAbsDays(const Date& date);
    /// How many days lie between today and `date`; 0 when either is unknown.
    static int getTodayDiffDays(const Date& date);

private:
    void setToToday(const std::string& key);
};

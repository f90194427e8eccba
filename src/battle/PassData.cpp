/*
 * Builds one PassData from the rows of "PassData.xml" and tells which group suits the clock. load
 * looks for the pass's row, readPass takes its figures and hands its children to readGroup, which
 * files the squads. Without a matching row the struct keeps its defaults.
 */
#include "battle/PassData.h"

#include "game/XmlRow.h"

namespace {

void readGroup(const XmlRow& row, PassData& pass)
{
    const auto group = row.name == "Hard" ? PassData::Hard : row.name == "Normal" ? PassData::Normal : PassData::Easy;
    pass.groupTimes[group] = row.integer("Time");
    for (const XmlRow& squad : row.children) {
        const bool placed = squad.has("X") && squad.has("Y");
        pass.enemyGroups[group].push_back({squad.integer("Super") != 0, squad.text("Body"),
                                           placed ? vela2d::Vec2{squad.real("X"), squad.real("Y")} : vela2d::Vec2{}});
    }
}

void readPass(const XmlRow& row, PassData& pass)
{
    const auto model = static_cast<PassModel>(row.integer("PassModel"));
    // Any other number, 0 included, makes a siege.
    pass.passModel = model == PassModel::Breakout || model == PassModel::Defence ? model : PassModel::Siege;
    pass.passTime = row.integer("PassTime");
    pass.yezi = row.integer("Yezi");
    pass.mapNode = row.integer("MapNode");
    pass.enemyWaitSeconds = row.integer("Wait");
    pass.enemyBaseLevel = row.integer("JiDiLv");
    pass.enemyPartLevel = row.integer("BodyLv");
    // The two limits count only as a pair; if one is missing, both keep their defaults.
    if (row.has("Star3Time") && row.has("Star2Time")) {
        pass.star3Time = row.integer("Star3Time");
        pass.star2Time = row.integer("Star2Time");
    }
    for (const XmlRow& group : row.children)
        readGroup(group, pass);
}

} // namespace

PassData PassData::load(int pass)
{
    PassData data;
    for (const XmlRow& row : XmlRow::readTable("PassData.xml").value_or(std::vector<XmlRow>()))
        if (row.name == "Pass" + std::to_string(pass))
            readPass(row, data);
    return data;
}

// With times of 10, 60 and 120 for Easy, Normal and Hard, 130 gives Hard, 90 Normal and 30 Easy,
// while 5, being below the Easy time, gives Hard again.
PassData::Group PassData::groupAt(int seconds) const
{
    if (seconds > groupTimes[Hard])
        return Hard;
    if (seconds > groupTimes[Normal])
        return Normal;
    return seconds < groupTimes[Easy] ? Hard : Easy;
}

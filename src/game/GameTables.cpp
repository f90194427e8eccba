/*
 * Reads the game's XML tables into memory and picks hints and animation effects out of them. Each
 * loader hands a row handler to forEachRow, which reports whether the table could be read; rows
 * lacking a required column are skipped without changing that answer. Body parts, hints and
 * effects are appended to their lists, so loading one of them twice doubles its rows, while
 * parameters and pass briefings overwrite fixed places.
 */
#include "game/GameTables.h"

#include "game/XmlRow.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

struct ParameterPair {
    const char* constantName;
    const char* variableName;
    LevelFigure BaseParameters::*figure;
};

// One entry ties two row names to one figure. Rows of 100 for constantLifeMaxHp and 20 for
// variableLifeMaxHp make lifeMax.at(3) 100 + 20 * 3 = 160. Values are taken unconverted, so the
// constantWeaponAttackInterval row goes straight into weaponFrequency, which counts shots a
// second.
constexpr ParameterPair kParameterPairs[] = {
    {"constantWeaponAttackInterval", "variableWeaponAttackInterval", &BaseParameters::weaponFrequency},
    {"constantWeaponAttackDistance", "variableWeaponAttackDistance", &BaseParameters::weaponRange},
    {"constantWeaponAttackValue", "variableWeaponAttackValue", &BaseParameters::weaponAttack},
    {"constantWeaponUpgradeValue", "variableWeaponUpgradeValue", &BaseParameters::weaponPrice},
    {"constantLifeMaxHp", "variableLifeMaxHp", &BaseParameters::lifeMax},
    {"constantLifeRecoverHp", "variableLifeRecoverHp", &BaseParameters::lifeRecover},
    {"constantLifeUpgradeValue", "variableLifeUpgradeValue", &BaseParameters::lifePrice},
    {"constantLeafMaxValue", "variableLeafMaxValue", &BaseParameters::leafMax},
    {"constantLeafInitialValue", "variableLeafInitialValue", &BaseParameters::leafInitial},
    {"constantLeafRecoverValue", "variableLeafRecoverValue", &BaseParameters::leafRecover},
    {"constantLeafUpgradeValue", "variableLeafUpgradeValue", &BaseParameters::leafPrice},
    {"constantTeamMaxLength", "variableTeamMaxLength", &BaseParameters::teamMaxLength},
    {"constantTeamReduceValue", "variableTeamReduceValue", &BaseParameters::teamReduce},
    {"constantTeamUpgradeValue", "variableTeamUpgradeValue", &BaseParameters::teamPrice},
};

bool forEachRow(const std::string& file, const auto& take)
{
    // For an unreadable table the handler is not called and the answer is false; a table that
    // reads but has no usable row still gives true.
    const auto rows = XmlRow::readTable(file);
    if (rows)
        std::ranges::for_each(*rows, take);
    return rows.has_value();
}

enum class HeroPower { Ignored, Read };

bool loadBodyParts(const std::string& file, HeroPower power, std::vector<bodyPart>& parts)
{
    return forEachRow(file, [&](const XmlRow& row) {
        if (!row.has("Name") || !row.has("Expend"))
            return;
        // The enemy table gets 0 for the three powers even if it has such columns.
        const auto powerOf = [&](const char* name) { return power == HeroPower::Read ? row.real(name) : 0; };
        // Designated initializers have to follow the order in which bodyPart declares its members,
        // so a new field goes in at its declared place.
        parts.push_back({
            .name = row.text("Name"),
            .expend = row.text("Expend"),
            .key = row.text("Key"),
            .count = row.integer("Count"),
            .attackInterval = row.real("AttackInterval"),
            .attackRange = row.integer("AttackRange"),
            .attackRadius = row.integer("AttackRadius"),
            .attackInitial = row.real("AttackInitial"),
            .attackParameter = row.real("AttackParameter"),
            .dotInitial = row.integer("DotInitial"),
            .dotParameter = row.integer("DotParameter"),
            .dotTime = row.integer("DotTime"),
            .armorInitial = row.real("ArmorInitial"),
            .armorParameter = row.real("ArmorParameter"),
            .lifeInitial = row.real("LifeInitial"),
            .lifeParameter = row.real("LifeParameter"),
            .decelerate = row.integer("Decelerate"),
            .crit = row.integer("Crit"),
            .scoreInitial = row.real("ScoreInitial"),
            .scoreParameter = row.real("ScoreParameter"),
            .birthPower = powerOf("BirthPower"),
            .attackPower = powerOf("AttackPower"),
            .diePower = powerOf("DiePower"),
        });
    });
}

bool loadBriefings(const std::string& file, std::span<PassIntroduce> briefings)
{
    return forEachRow(file, [&](const XmlRow& row) {
        for (std::size_t index = 0; index < briefings.size(); ++index) {
            // Rows are matched by name, not position: "3" fills index 2, while "03" or a number
            // past the end fills nothing. If a name occurs twice, the later row wins.
            if (row.name != std::to_string(index + 1))
                continue;
            briefings[index] = {
                .goldAward = row.integer("GoldAward"),
                .experienceAward = row.integer("ExperienceAward"),
                .enemyLv = row.integer("EnemyLv"),
                .enemyBodys = row.text("EnemyBodys"),
                .task = row.text("Task"),
                .condition = row.text("Condition"),
                .jieShaoTitle = row.text("JieShaoTitle"),
            };
        }
    });
}

} // namespace

bool GameTables::Load_EnemyBodyParts()
{
    return loadBodyParts("BodyParts.xml", HeroPower::Ignored, enemyBodyParts);
}

bool GameTables::Load_PlayerBodyParts()
{
    return loadBodyParts("MyBodyParts.xml", HeroPower::Read, playerBodyParts);
}

bool GameTables::Load_JiDiDataParameter()
{
    return forEachRow("Parameters.xml", [this](const XmlRow& row) {
        // The two halves of a figure come from separate rows, in either order; an unknown name is
        // ignored, and a missing row leaves its half as it was.
        for (const auto& [constantName, variableName, figure] : kParameterPairs) {
            if (row.name == constantName)
                (baseParameters.*figure).constant = row.real("Value");
            else if (row.name == variableName)
                (baseParameters.*figure).variable = row.real("Value");
        }
    });
}

bool GameTables::Load_PassIntroduceNormal()
{
    const bool loaded = loadBriefings("PassAwardsNormal.xml", passIntroduceNormal);
    // The hard briefings load along with the normal ones, while the result speaks for the normal
    // table alone.
    Load_PassIntroduceHard();
    return loaded;
}

bool GameTables::Load_PassIntroduceHard()
{
    return loadBriefings("PassAwardsHard.xml", passIntroduceHard);
}

bool GameTables::Load_Hints()
{
    return forEachRow("Hints.xml", [this](const XmlRow& row) {
        if (row.has("Content"))
            hints.push_back(row.text("Content"));
    });
}

bool GameTables::Load_AnimationEffects()
{
    return forEachRow("AnimationEffects.xml", [this](const XmlRow& row) {
        if (row.has("scene"))
            animationEffects.push_back({row.text("scene"), row.text("id"), row.text("snd"), row.integer("frameIndex")});
    });
}

std::string GameTables::getHint()
{
    if (hints.empty())
        return {};
    // The cursor moves before it is read and wraps round: with three hints, 2 becomes 0. The empty
    // check above also keeps the remainder from dividing by zero.
    hintCursor = (hintCursor + 1) % hints.size();
    return hints[hintCursor];
}

void GameTables::getAnimationEffect(const std::string& scene, const std::string& id,
                                    std::vector<str_AnimationEffect>& out) const
{
    // The caller's vector is emptied first, so no match gives an empty one; matches keep the order
    // of the file.
    out.clear();
    std::ranges::copy_if(animationEffects, std::back_inserter(out),
                         [&](const str_AnimationEffect& effect) { return effect.scene == scene && effect.id == id; });
}

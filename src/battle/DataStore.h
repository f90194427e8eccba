#pragma once

#include "game/GameData.h"

// Short ways to the data store, which nearly every rule of the battle consults.

inline GameData& gameData()
{
    return *GameData::getInstance();
}

inline PlayerGameData& playerRecord()
{
    return gameData().playerRecord;
}

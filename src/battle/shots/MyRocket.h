#pragma once

#include "battle/shots/Rocket.h"

/// The player's rocket. It hits the boss wherever it lands; boosted, it hits squads harder.
class MyRocket : public Rocket {
public:
    MyRocket(const WormBody& part, bool isBoosted);

private:
    void bomb() override;

    const bool isBoosted;
};

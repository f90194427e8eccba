#pragma once

/// Starts a battle in which two armies of five-part squads, with every kind of weapon, stand in range of each other
/// and fight without ever dying. Needs a `support::Device`.
void startCrowdedBattle(int squadsASide);

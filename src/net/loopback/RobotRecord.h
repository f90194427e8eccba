#pragma once

class CPlayer;

/// A loopback player's name and results, kept on the device from run to run under the player's number.
namespace RobotRecord {

void save(const CPlayer& player);
/// False, with the player unchanged, when there is no record or only a damaged one.
bool load(CPlayer& player);

} // namespace RobotRecord

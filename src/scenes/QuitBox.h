#pragma once

#include <string>

/// Opens the box whose OK button ends the game.
void askToQuit(const std::string& question);

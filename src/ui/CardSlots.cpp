/*
 * Derives the card positions of every smaller hand from those of the full one. Each round stores
 * the current slots under their number, then drops the last slot and shifts or spreads what is
 * left of its row, so every step builds on the one before.
 */
#include "ui/CardSlots.h"

namespace quxanta {
namespace {

using Slots = std::vector<vela2d::Vec2>;

std::size_t calculateCardsLastRowStart(const Slots& slots)
{
    std::size_t start = slots.size() - 1;
    // Slots form a row only if their y is exactly equal.
    while (start > 0 && slots[start - 1].y == slots.back().y)
        --start;
    return start;
}

void takeOneCard(Slots& slots, CardArrangement arrangement)
{
    const std::size_t count = slots.size();
    // Needs two slots, which the caller's loop ensures. If the last slot was alone in its row,
    // this gap spans two rows, but then no slot is left below to move.
    const float gap = slots[count - 1].x - slots[count - 2].x;
    const std::size_t lastRow = calculateCardsLastRowStart(slots);
    // One card has no width to spread over.
    const bool spreads =
        arrangement.selfAdaption && std::ssize(slots) >= arrangement.endCount && lastRow == 0 && count > 2;
    slots.pop_back();
    // Five slots from 0 to 160 with a gap of 40: spreading adds 0, 13.3, 26.7 and 40, so the
    // fourth card lands on 160 again. Otherwise all four shift by 0, 20 or 40 for left, center or
    // right.
    for (std::size_t i = lastRow; i < slots.size(); ++i)
        slots[i].x += spreads ? gap * static_cast<float>(i) / static_cast<float>(count - 2)
                              : gap * static_cast<float>(arrangement.alignment) / 2;
}

} // namespace

CardPositions calculateCardsPostion(Slots slots, CardArrangement arrangement)
{
    CardPositions table;
    for (; slots.size() > 1; takeOneCard(slots, arrangement))
        table[slots.size()] = slots;
    if (!slots.empty())
        table[1] = slots;
    return table;
}

} // namespace quxanta

/*
 * Answers range questions about one side's squads from a snapshot sorted by x. Both blocks and
 * nearest go through places, which takes the snapshot anew at the first question of a frame.
 * Positions and field status therefore stand still for the rest of that frame, while nearest reads
 * isDead from the squad itself and so notices a death at once.
 */
#include "battle/worms/WormLayer.h"

#include "battle/worms/Worm.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

std::vector<Worm*> WormLayer::worms() const
{
    std::vector<Worm*> all;
    all.reserve(getChildren().size());
    // The cast is unchecked, so nothing but squads may be added as children.
    for (const vela2d::NodePtr& child : getChildren())
        all.push_back(static_cast<Worm*>(child.get()));
    return all;
}

std::vector<Worm*> WormLayer::liveWorms() const
{
    std::vector<Worm*> live = worms();
    std::erase_if(live, [](const Worm* worm) { return worm->isDead; });
    return live;
}

bool WormLayer::blocks(float x, int range)
{
    const auto& lane = places();
    const auto reach = static_cast<float>(range);
    // Both ends are exclusive: from 500 with a range of 100, squads at 401 and 599 block, those at
    // 400 and 600 do not.
    auto place = std::ranges::upper_bound(lane, x - reach, {}, &Place::x);
    for (; place != lane.end() && place->x < x + reach; ++place)
        if (place->onField)
            return true;
    return false;
}

Worm* WormLayer::nearest(float x, int range, Reach reach)
{
    const Place* best = nullptr;
    // Distances are cut to whole pixels, so "nearer than 100" means 99 at most.
    int bestDistance = range - 1;
    const auto searchOutwards = [&](auto place, auto end) {
        for (; place != end; ++place) {
            const int distance = static_cast<int>(std::abs(place->x - x));
            // Each search moves away from x, so nothing further on can be nearer.
            if (distance > bestDistance)
                return;
            const bool exposed = (place->onField || reach == Reach::Everywhere) && !place->worm->isDead;
            // Past the check above, a distance that is not smaller is equal, and the child index
            // settles the tie. This also lets the search to the left win a tie against the right.
            if (exposed && (!best || distance < bestDistance || place->childIndex < best->childIndex)) {
                best = &*place;
                bestDistance = distance;
            }
        }
    };

    const auto& lane = places();
    const auto firstToTheRight = std::ranges::lower_bound(lane, x, {}, &Place::x);
    searchOutwards(firstToTheRight, lane.end());
    searchOutwards(std::make_reverse_iterator(firstToTheRight), lane.rend());
    return best ? best->worm : nullptr;
}

const std::vector<WormLayer::Place>& WormLayer::places()
{
    const long frame = vela2d::Director::getInstance()->getTotalFrames();
    if (std::exchange(surveyFrame, frame) != frame) {
        survey.clear();
        // The size before each insertion is the child's index, noted here because sorting loses
        // the order.
        for (Worm* worm : worms())
            survey.push_back(
                {worm->getPositionX(), static_cast<int>(survey.size()), worm->detectionWormPosition(), worm});
        std::ranges::sort(survey, {}, &Place::x);
    }
    return survey;
}

/*
 * Finds out where the arrow keys lead by pressing them, and uses the routes to reach a control by
 * name. explore searches outwards from the focused control; steerTo looks up the goal among its
 * routes and replays the keys. It all works on the one focus that TvControl holds, so something
 * must have the focus beforehand.
 */
#include "support/Arrows.h"

#include "support/GameTest.h"
#include "tv/TvControl.h"

#include <algorithm>

namespace support {

using vela2d::KeyCode;
using vela2d::Node;

namespace {

struct Route {
    Node* goal;
    std::vector<KeyCode> keys;
};

Node* focus()
{
    return Tv::TvControl::getInstance()->getFocus();
}

std::string labelOf(const Node& control)
{
    return (control.getParent() ? control.getParent()->getName() : "") + "/" + control.getName();
}

// The slashes in front make only whole names match: "JiaKe/up_btnBuy" and "up_btnBuy" fit that
// button, "btnBuy" does not.
bool isCalled(const Node* node, const std::string& control)
{
    return node && ("/" + labelOf(*node)).ends_with("/" + control);
}

/// The shortest way to each control, found by trying each arrow on each. The focus ends where it was.
std::vector<Route> explore()
{
    std::vector<Route> routes{{focus(), {}}};
    // Goes by index because the list grows meanwhile. Routes are taken up in order of length, so
    // the first one to reach a control is a shortest one.
    for (std::size_t known = 0; known < routes.size(); ++known) {
        for (const KeyCode arrow : {kUp, kDown, kLeft, kRight}) {
            Route route = routes[known];
            // The previous arrow may have moved the focus, so each trial starts from the known
            // control again.
            Tv::TvControl::getInstance()->MoveFocusTo(route.goal);
            GameTest::press(arrow);
            route.goal = focus();
            route.keys.push_back(arrow);
            if (std::ranges::find(routes, route.goal, &Route::goal) == routes.end())
                routes.push_back(route);
        }
    }
    Tv::TvControl::getInstance()->MoveFocusTo(routes.front().goal);
    return routes;
}

} // namespace

bool hasFocus(const std::string& control)
{
    return isCalled(focus(), control) && focus()->isShown();
}

std::set<std::string> controlsWithinReach()
{
    std::set<std::string> labels;
    for (const Route& route : explore())
        labels.insert(labelOf(*route.goal));
    return labels;
}

void steerTo(const std::string& control)
{
    ASSERT_NE(focus(), nullptr);
    if (hasFocus(control))
        return;
    const auto routes = explore();
    const auto route = std::ranges::find_if(routes, [&](const Route& each) { return isCalled(each.goal, control); });
    ASSERT_NE(route, routes.end()) << "no arrows lead from " << labelOf(*focus()) << " to " << control;
    for (const KeyCode arrow : route->keys)
        GameTest::press(arrow);
    ASSERT_TRUE(hasFocus(control)) << control;
}

void choose(const std::string& control)
{
    // Without this check a failed search would still press enter, on whatever has the focus.
    ASSERT_NO_FATAL_FAILURE(steerTo(control));
    GameTest::press(kEnter);
}

} // namespace support

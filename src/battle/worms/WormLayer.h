#pragma once

#include "engine/scene/Node.h"

class Worm;

/// All squads of one side that are on the map. Every weapon of the other side asks it for a target in every frame, so
/// it sorts its squads along the lane once a frame and answers by bisection.
class WormLayer : public vela2d::Node {
public:
    /// Squads that are still behind their own base are safe from most weapons.
    enum class Reach { Field, Everywhere };

    /// In child order, those that are dying too. Good for this frame.
    std::vector<Worm*> worms() const;
    std::vector<Worm*> liveWorms() const;
    bool isEmpty() const { return getChildren().empty(); }

    // For updates, which run after the frame's moves.

    /// Whether a squad on the field, dead or alive, is nearer to `x` than `range`.
    bool blocks(float x, int range);
    /// The live squad nearest to `x` in whole pixels, if that is nearer than `range`. Of equals, the earlier child.
    Worm* nearest(float x, int range, Reach reach = Reach::Field);

private:
    struct Place {
        float x;
        int childIndex;
        bool onField;
        Worm* worm;
    };

    /// Sorted by x.
    const std::vector<Place>& places();

    std::vector<Place> survey;
    long surveyFrame = -1;
};

#pragma once

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

namespace vela2d {

namespace schema {
struct Layout;
}

/// The key frames of one layout file, sorted by node and property. Every timeline of that file shares them.
struct Animation {
    template <class Value>
    struct Key {
        float frame;
        Ease ease; ///< how this key is reached
        Value value;
    };
    template <class Value>
    using Keys = std::vector<Key<Value>>;

    struct Track {
        const schema::NodeDef* node = nullptr;
        std::string innerId; ///< where the track reaches on into the layout that `node` nests
        Keys<Vec2> position;
        Keys<Vec2> move;
        Keys<Vec2> scale;
        Keys<float> rotation;
        Keys<Color> color;
        Keys<std::uint8_t> opacity;
        Keys<bool> visible;
        Keys<std::string> image;

        /// The node to animate, given the one that was made from `node`.
        Node* resolve(Node& made) const;
        /// `shownImage` is the caller's note of the key that the node shows already.
        void apply(Node& target, float frame, const std::string*& shownImage) const;
    };

    Animation() = default;
    /// Throws `std::runtime_error` for a track whose node the layout lacks, or whose keys are out of order.
    explicit Animation(const schema::Layout& layout);

    std::vector<Track> tracks;
    int length = 0;
    int loopFrom = 0;
    bool autoplay = false;
};

} // namespace vela2d

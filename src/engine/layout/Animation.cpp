/*
 * Turns the tracks of a layout file into lists of keys and works out what a node shows at a given
 * frame. The constructor reads the whole timeline once; later a timeline calls `resolve` to find
 * the node that a track animates and `apply` for each frame to show. A track's `node` points into
 * the file's bytes, so those must outlive the animation.
 */
#include "engine/layout/Animation.h"

#include "engine/layout/Fields.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"

#include <utility>

namespace vela2d {
namespace {

using schema::NodeDef;

// Eases are cast from the schema's list to the engine's by number, so both must keep the same
// order. This checks only that they end alike.
static_assert(static_cast<int>(schema::Ease::MAX) == static_cast<int>(Ease::BounceOut));

const NodeDef* findBelow(const NodeDef& parent, std::string_view id)
{
    if (parent.children())
        for (const NodeDef* child : *parent.children())
            if (const NodeDef* found = idOf(*child) == id ? child : findBelow(*child, id))
                return found;
    return nullptr;
}

// Splits a name such as "rig/arm": "rig" is looked up in this file, while "arm" is kept as
// `innerId`, since it lies in a nested layout whose nodes don't exist yet.
Animation::Track readTrack(const schema::Track& source, const NodeDef& root)
{
    const std::string_view id = toText(source.node());
    const std::size_t slash = id.find('/');
    Animation::Track track{findBelow(root, id.substr(0, slash)),
                           std::string(slash == id.npos ? "" : id.substr(slash + 1))};
    if (!track.node)
        throw std::runtime_error("the track \"" + source.node()->str() + "\" has no node");

    // Until their first key, the properties that jump are as the layout has them.
    const bool isOwn = track.innerId.empty();
    // `keyAt` answers the first key even before its frame, so a lone key that hides a shown node
    // at frame 30 would hide it from the start. The added key {0, true} keeps it visible until
    // then. Tracks into nested layouts get none, as `track.node` is not the inner node and has
    // other values.
    const auto addJump = [isOwn](auto& keys, float frame, auto value, auto laidOut) {
        if (keys.empty() && frame > 0 && isOwn)
            keys.push_back({0, Ease::Step, laidOut});
        keys.push_back({frame, Ease::Step, value});
    };
    int previous = 0;
    for (const schema::Key* key : *source.keys()) {
        // Two keys may share a frame; the later one then counts from there. As `previous` starts
        // at 0, a negative frame is refused too.
        if (key->at() < std::exchange(previous, key->at()))
            throw std::runtime_error("the keys of the track \"" + source.node()->str() + "\" are out of order");
        const auto frame = static_cast<float>(key->at());
        const auto curve = static_cast<Ease>(key->ease().value_or(source.ease()));
        if (key->position())
            track.position.push_back({frame, curve, toVec2(*key->position())});
        if (key->move())
            track.move.push_back({frame, curve, toVec2(*key->move())});
        if (key->scale())
            track.scale.push_back({frame, curve, toVec2(*key->scale())});
        if (key->rotation())
            track.rotation.push_back({frame, curve, *key->rotation()});
        if (key->color())
            track.color.push_back({frame, curve, toColor(key->color())});
        if (key->opacity())
            track.opacity.push_back({frame, curve, *key->opacity()});
        if (key->visible())
            addJump(track.visible, frame, *key->visible(), track.node->visible().value_or(true));
        if (key->image())
            addJump(track.image, frame, key->image()->str(), std::string(toText(track.node->image())));
    }
    return track;
}

/// The last key that has been reached, or else the first.
template <class Value>
const Animation::Key<Value>* keyAt(const Animation::Keys<Value>& keys, float frame)
{
    const auto* key = keys.data();
    while (key != &keys.back() && key[1].frame <= frame)
        ++key;
    return key;
}

template <class Value>
Value valueAt(const Animation::Keys<Value>& keys, float frame)
{
    const auto* from = keyAt(keys, frame);
    if (from == &keys.back() || frame <= from->frame)
        return from->value;
    const auto* to = from + 1;
    // Here `frame` lies strictly between two keys, so the divisor is above 0. At frame 15, between
    // keys at 10 and 20, the share is 0.5, bent by the ease of the key at 20.
    return mix(from->value, to->value, ease(to->ease, (frame - from->frame) / (to->frame - from->frame)));
}

void showImage(Node& target, const std::string& file)
{
    if (auto* sprite = dynamic_cast<Sprite*>(&target))
        sprite->setTexture(file);
    else if (auto* view = dynamic_cast<ImageView*>(&target))
        view->loadTexture(file);
}

} // namespace

Animation::Animation(const schema::Layout& layout)
{
    const schema::TimelineDef* timeline = layout.timeline();
    if (!timeline)
        return;
    if (timeline->tracks())
        for (const schema::Track* track : *timeline->tracks()) {
            tracks.push_back(readTrack(*track, *layout.root()));
            for (const schema::Key* key : *track->keys())
                length = std::max(length, key->at());
        }
    // A given length replaces the one found from the keys, even if it is shorter.
    if (timeline->length() > 0)
        length = timeline->length();
    loopFrom = std::clamp(timeline->loopFrom(), 0, length);
    autoplay = timeline->autoplay();
}

Node* Animation::Track::resolve(Node& made) const
{
    return innerId.empty() ? &made : findById(made, innerId);
}

void Animation::Track::apply(Node& target, float frame, const std::string*& shownImage) const
{
    if (!position.empty())
        target.setPosition(valueAt(position, frame));
    // Moves count from the laid-out position, so repeated calls don't add up. They replace what
    // `position` set just before.
    if (!move.empty())
        target.setPosition(target.origin.position + valueAt(move, frame));
    if (!scale.empty())
        target.setScale(valueAt(scale, frame));
    if (!rotation.empty())
        target.setRotation(valueAt(rotation, frame));
    if (!color.empty())
        target.setColor(valueAt(color, frame));
    if (!opacity.empty())
        target.setOpacity(valueAt(opacity, frame));
    if (!visible.empty())
        target.setVisible(keyAt(visible, frame)->value);
    if (!image.empty()) {
        const std::string& file = keyAt(image, frame)->value;
        // Keys are told apart by the address of their file name, so the image is set when another
        // key is reached, not on each frame. An empty name leaves the image as it is.
        if (std::exchange(shownImage, &file) != &file && !file.empty())
            showImage(target, file);
    }
}

} // namespace vela2d

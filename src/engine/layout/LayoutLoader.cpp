/*
 * Builds node trees and timelines from layout files. `createNode` and `createTimeline` both get
 * their file from `load`, which verifies and keeps it. `build` then walks the entries recursively:
 * `createBare` makes a node, overrides go onto what it nests, and its children are added. Nested
 * layouts come back through `createNode`. Nodes, tracks and timelines refer to the kept files
 * without owning them, so a loaded file must stay in `files`.
 */
#include "engine/layout/LayoutLoader.h"

#include "engine/files/FileUtils.h"
#include "engine/layout/Animation.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

#include <utility>

namespace vela2d {

using schema::Kind;
using schema::NodeDef;

struct LayoutLoader::File {
    // The definitions that nodes and tracks point to lie in here, so it must not change or move
    // once `animation` has been read.
    std::string bytes;
    Animation animation;
    bool beingBuilt = false;

    const schema::Layout& layout() const { return *schema::GetLayout(bytes.data()); }
};

namespace {

void report(const std::string& path, const std::string& reason)
{
    FileUtils::getInstance()->reportUnusable(path, reason);
}

NodePtr createOfKind(Kind kind)
{
    switch (kind) {
    case Kind::Sprite: return std::make_shared<Sprite>();
    case Kind::Image: return std::make_shared<ImageView>();
    case Kind::Button: return std::make_shared<Button>();
    case Kind::Panel: return std::make_shared<Panel>();
    case Kind::Bar: return std::make_shared<LoadingBar>();
    case Kind::Text: return std::make_shared<Text>();
    case Kind::BitmapText: return std::make_shared<BitmapText>();
    case Kind::CharMap: return std::make_shared<CharMapLabel>();
    case Kind::TextField: return std::make_shared<TextField>();
    case Kind::CheckBox: return std::make_shared<CheckBox>();
    case Kind::ScrollView: return std::make_shared<ScrollView>();
    default: return std::make_shared<Node>();
    }
}

} // namespace

NodePtr LayoutLoader::createNode(const std::string& path)
{
    File* file = load(path);
    if (!file)
        return nullptr;
    // If A nests B and B nests A, the inner call for A finds the flag set and ends the recursion.
    // Only the outer call clears it.
    if (std::exchange(file->beingBuilt, true)) {
        report(path, "it nests itself");
        return nullptr;
    }
    NodePtr root = build(*file->layout().root(), path);
    file->beingBuilt = false;
    if (!root)
        return nullptr;

    // If the root is itself a nested layout, this replaces the inner file's path.
    root->origin.layoutPath = path;
    // Only now do the nested nodes exist to be looked for. A track that finds none is reported,
    // but the tree is still used.
    for (const Animation::Track& track : file->animation.tracks)
        if (!track.innerId.empty() && !findById(*root, std::string(idOf(*track.node)) + '/' + track.innerId))
            report(path, "the track into \"" + track.innerId + "\" has no node");
    if (file->animation.autoplay) {
        const auto timeline = std::make_shared<Timeline>(file->animation);
        timeline->play(0, true);
        root->runAction(timeline);
    }
    return root;
}

TimelinePtr LayoutLoader::createTimeline(const std::string& path)
{
    File* file = load(path);
    if (!file)
        return nullptr;
    const NodeDef& root = *file->layout().root();
    // The flag is tested last, so it is set only when the search goes on into the nested file. If
    // files nest in a ring, the call that finds it set answers with its own, empty animation.
    if (file->layout().timeline() || !root.file() || std::exchange(file->beingBuilt, true))
        return std::make_shared<Timeline>(file->animation);
    TimelinePtr nested = createTimeline(root.file()->str());
    file->beingBuilt = false;
    return nested;
}

LayoutLoader::File* LayoutLoader::load(const std::string& path)
{
    if (const auto known = files.find(path); known != files.end())
        return known->second.get();

    auto file = std::make_shared<File>();
    // A missing file reads as empty and fails verification, so it is reported like a damaged one.
    // Neither is kept, so the next request tries again.
    file->bytes = FileUtils::getInstance()->readFile(path).value_or("");
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(file->bytes.data()), file->bytes.size());
    try {
        if (!schema::VerifyLayoutBuffer(verifier))
            throw std::runtime_error("not a layout");
        file->animation = Animation(file->layout());
    } catch (const std::runtime_error& fault) {
        report(path, fault.what());
        return nullptr;
    }
    return (files[path] = std::move(file)).get();
}

NodePtr LayoutLoader::build(const NodeDef& def, const std::string& path)
{
    NodePtr node = createBare(def, path);
    if (!node)
        return nullptr;
    // The root of a nested layout had its own file's entry until now. From here it answers to the
    // entry that nests it, which is what this file's tracks and ids look for.
    node->origin.definition = &def;
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);

    const auto addChildren = [&](Node& parent, const NodeDef& source) {
        const auto* scrolling = dynamic_cast<ScrollView*>(&parent);
        Node& holder = scrolling ? *scrolling->getInnerContainer() : parent;
        if (source.children())
            for (const NodeDef* child : *source.children())
                holder.addChild(build(*child, path));
    };
    // This comes before the node's own children are added, so that an override's id can't match
    // one of them.
    if (def.overrides())
        for (const NodeDef* fields : *def.overrides()) {
            const std::string_view id = toText(fields->id());
            Node* inner = findById(*node, id);
            if (!inner) {
                report(path, "the override \"" + std::string(id) + "\" has no node");
                continue;
            }
            NodeReader::applyProperties(*inner, *fields);
            addChildren(*inner, *fields);
        }
    addChildren(*node, def);
    return node;
}

NodePtr LayoutLoader::createBare(const NodeDef& def, const std::string& path)
{
    if (def.kind() == Kind::Custom) {
        const std::string name(toText(def.reader()));
        if (const auto reader = readers.find(name); reader != readers.end())
            return reader->second()->createNodeWithFlatBuffers(def);
        // The code goes on to make a plain node instead, so the entry's general properties and its
        // children are kept.
        report(path, "no reader is registered as \"" + name + '"');
    }
    NodePtr node = def.kind() == Kind::Layout ? createNode(std::string(toText(def.file()))) : createOfKind(def.kind());
    // For a nested layout, these fields go on top of those that its root got from its own file.
    if (node)
        NodeReader::applyProperties(*node, def);
    return node;
}

TimelinePtr playTimeline(Node* root, bool loop)
{
    if (!root || root->layoutPath().empty())
        return nullptr;
    TimelinePtr timeline = LayoutLoader::getInstance()->createTimeline(root->layoutPath());
    if (timeline)
        timeline->play(0, loop);
    root->runAction(timeline);
    return timeline;
}

} // namespace vela2d

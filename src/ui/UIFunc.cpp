/*
 * Keeps one table of named nodes for each registered layout and answers every lookup by name from
 * those tables. Registering walks the tree once, renaming and recording as it goes, so a node
 * attached later is found only if `addNode` lists it. The tables share ownership of their nodes,
 * and whatever is replaced or struck out goes to the scheduler until the frame ends, so a raw
 * pointer from a lookup outlasts the removal for the rest of that frame.
 */
#include "ui/UIFunc.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/LayoutLoader.h"

#include <utility>

namespace quxanta {

using namespace vela2d;

namespace {

bool isLayoutRoot(const Node* node)
{
    return node && !node->layoutPath().empty();
}

/// A caller may still be working on a node that only its table has kept alive.
void releaseAtFrameEnd(std::shared_ptr<void> held)
{
    if (held)
        Scheduler::getInstance()->keepUntilFrameEnd(std::move(held));
}

} // namespace

std::string fullName(const std::string& prefix, const std::string& name)
{
    return prefix.empty() ? name : prefix + '/' + name;
}

std::string_view ownName(std::string_view fullName)
{
    // Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole name
    // comes back. "left/Card_1" gives "Card_1".
    return fullName.substr(fullName.rfind('/') + 1);
}

NodePtr UIFunc::loadCSB(const std::string& path, const std::string& prefix)
{
    NodePtr root = LayoutLoader::getInstance()->createNode(path);
    addRoot(root.get(), prefix);
    return root;
}

bool UIFunc::unloadCSB(Node* root)
{
    if (!root)
        return false;
    // Must come before the detaching: it reads the root's path, and the parent may hold the last
    // reference to the root.
    removeRoot(root);
    root->removeFromParent();
    // Posted rather than run here, since nodes kept until the frame ends still use their textures.
    post([] { TextureCache::getInstance()->removeUnusedTextures(); });
    return true;
}

void UIFunc::addRoot(Node* root, const std::string& prefix)
{
    if (!isLayoutRoot(root))
        return;
    auto table = std::make_shared<NameTable>();
    recordNodes(*root, *table, prefix);
    // For a new key, such as "left/" followed by the layout's path, the exchange yields null,
    // which `releaseAtFrameEnd` ignores.
    releaseAtFrameEnd(std::exchange(roots[fullName(prefix, root->layoutPath())], std::move(table)));
}

void UIFunc::removeRoot(Node* root, const std::string& prefix)
{
    if (!isLayoutRoot(root))
        return;
    if (auto entry = roots.extract(fullName(prefix, root->layoutPath())))
        releaseAtFrameEnd(std::move(entry.mapped()));
}

void UIFunc::removeAllRoot()
{
    for (auto& [key, table] : std::exchange(roots, {}))
        releaseAtFrameEnd(std::move(table));
}

void UIFunc::addNode(const Node* root, Node* node)
{
    if (NameTable* table = tableOf(root); table && node)
        releaseAtFrameEnd(std::exchange((*table)[node->getName()], node->shared_from_this()));
}

void UIFunc::removeNode(const Node* root, const Node* node)
{
    // Goes by the name alone: whichever node is listed under it is struck out, even if it is not
    // this one.
    if (NameTable* table = tableOf(root); table && node)
        if (auto entry = table->extract(node->getName()))
            releaseAtFrameEnd(std::move(entry.mapped()));
}

void UIFunc::recordNodes(Node& node, NameTable& table, const std::string& prefix)
{
    if (!node.getName().empty()) { // most nodes are mere decoration, and have no name to be found by
        node.setName(fullName(prefix, node.getName()));
        table[node.getName()] = node.shared_from_this();
    }
    for (const NodePtr& child : node.getChildren())
        recordNodes(*child, table, prefix);
}

Node* UIFunc::lookUp(const std::string& name) const
{
    for (const auto& [key, table] : roots)
        if (const auto entry = table->find(name); entry != table->end())
            return entry->second.get();
    return nullptr;
}

UIFunc::NameTable* UIFunc::tableOf(const Node* root)
{
    const auto entry = root ? roots.find(root->layoutPath()) : roots.end();
    return entry != roots.end() ? entry->second.get() : nullptr;
}

} // namespace quxanta

#pragma once

#include "engine/core/Singleton.h"
#include "engine/layout/NodeReader.h"
#include "engine/layout/Timeline.h"

#include <unordered_map>

namespace vela2d {

/// Makes node trees and timelines from ".csb" files, each of which is read once. layout.fbs describes them.
class LayoutLoader : public Singleton<LayoutLoader> {
public:
    using ReaderSource = NodeReader* (*)();

    void registerReader(const std::string& name, ReaderSource getReader) { readers[name] = getReader; }

    /// The root, which carries `path`; null when the file is missing or damaged.
    NodePtr createNode(const std::string& path);
    /// Null when the file is missing or damaged. A file without a timeline has that of the layout which its root
    /// nests, or else an empty one.
    TimelinePtr createTimeline(const std::string& path);

private:
    struct File;

    /// Null for a file that is unusable.
    File* load(const std::string& path);
    NodePtr build(const schema::NodeDef& def, const std::string& path);
    NodePtr createBare(const schema::NodeDef& def, const std::string& path);

    std::unordered_map<std::string, ReaderSource> readers;
    std::unordered_map<std::string, std::shared_ptr<File>> files;
};

/// Runs the timeline of the layout that `root` is the root of on it, from frame 0. Null when there is none.
TimelinePtr playTimeline(Node* root, bool loop);

} // namespace vela2d

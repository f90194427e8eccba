// Draws layouts into a PNG, for looking at them without playing up to them.

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <CLI/CLI.hpp>

using namespace vela2d;

namespace {

/// Stands in for the game's own widget classes, which draw nothing themselves.
struct WidgetReader : PlainReader<WidgetReader, Widget> {};

/// Splits "left=right" at its first `separator`.
std::pair<std::string, std::string> split(const std::string& text, char separator)
{
    // Without a separator the left part is the whole text and the right part is empty. Later
    // separators stay in the right part: "a=b=c" gives "a" and "b=c".
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

void forEach(Node& node, const std::function<void(Node&)>& visit)
{
    visit(node);
    for (const NodePtr& child : node.getChildren())
        forEach(*child, visit);
}

void addLayout(Node& scene, const std::string& argument, int frame)
{
    const auto [path, place] = split(argument, '@');
    const NodePtr root = LayoutLoader::getInstance()->createNode(path);
    if (!root)
        return;
    // "menu.csb@100,50" puts the root at (100, 50). Without a comma the place is ignored and the
    // root stays where the layout has it. Both parts must be numbers, or stof throws.
    if (const auto [x, y] = split(place, ','); !y.empty())
        root->setPosition({std::stof(x), std::stof(y)});
    scene.addChild(root);
    // Each node is asked, since nested nodes may have timelines of their own. The frame is capped
    // at the duration: asked for 30, a timeline of 20 shows its last.
    forEach(*root, [frame](Node& node) {
        if (const TimelinePtr timeline = playTimeline(&node, false))
            timeline->showFrame(std::min(frame, timeline->getDuration()));
    });
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> layouts, show, hide, focus, texts;
    std::string output = "preview.png";
    std::string background = "#7fb8d8";
    int frame = 30;
    CLI::App options("Draws layouts, one over the other, into a PNG of 960 by 540.");
    options.add_option("layouts", layouts, "PATH.csb, or PATH.csb@X,Y to place its root")->required();
    options.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
    options.add_option("--frame", frame, "The frame that all timelines show")->capture_default_str();
    options.add_option("--background", background, "The colour behind it all")->capture_default_str();
    options.add_option("--show", show, "Names of nodes to show")->delimiter(',');
    options.add_option("--hide", hide, "Names of nodes to hide")->delimiter(',');
    options.add_option("--focus", focus, "Names of widgets to draw as focused")->delimiter(',');
    // Has no delimiter, unlike the lists of names, so that a text may contain commas.
    options.add_option("--text", texts, "NAME=TEXT for a text that the game fills");
    // Returns from main on a bad option or --help, before anything is loaded or drawn.
    CLI11_PARSE(options, argc, argv);

    FileUtils::getInstance()->setRoots({PELLIQUO_ASSETS});
    // Layouts refer to these readers by name, so they must be registered before the first layout
    // is created.
    for (const char* reader : {"TvLayerReader", "TvButtonReader", "PropagateReader", "PlayCardReader"})
        LayoutLoader::getInstance()->registerReader(reader, WidgetReader::getInstance);
    Director& director = *Director::getInstance();
    director.setView(View::createHeadless({960, 540}));
    const auto scene = std::make_shared<Scene>();
    director.runWithScene(scene);

    // Added before the layouts, so it is drawn beneath them.
    auto* backdrop = scene->addNew<Panel>();
    backdrop->setContentSize(director.getVisibleSize());
    backdrop->setBackgroundColor(Color::parse(background));
    for (const std::string& layout : layouts)
        addLayout(*scene, layout, frame);

    // Runs once all layouts are in the scene and their timelines are set, so the options have the
    // last word. A name applies to every node that bears it, in whichever layout.
    forEach(*scene, [&](Node& node) {
        const auto isIn = [&node](const auto& names) { return std::ranges::count(names, node.getName()) > 0; };
        // A name in both lists is shown. A node in neither keeps the visibility it has.
        if (isIn(show) || isIn(hide))
            node.setVisible(isIn(show));
        if (auto* widget = dynamic_cast<Widget*>(&node); widget && isIn(focus))
            widget->setFocused(true);
        // If a name is given twice, the later text stays. A name without "=" empties its label.
        for (const std::string& text : texts)
            if (auto* label = dynamic_cast<Label*>(&node); label && split(text, '=').first == node.getName())
                label->setString(split(text, '=').second);
    });
    // The picture is written before the files are checked, so there may be a PNG to look at even
    // when the exit code is 1 because a file was unusable.
    return director.saveScreenshot(output) && FileUtils::getInstance()->unusableFiles().empty() ? 0 : 1;
}

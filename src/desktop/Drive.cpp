#include "desktop/Drive.h"

#include "desktop/DriveAnswers.h"
#include "desktop/FrameLoop.h"
#include "desktop/LineReader.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace desktop {
namespace {

using vela2d::Director;
using vela2d::KeyCode;

constexpr double kLongestWait = 24 * 60 * 60;
constexpr std::chrono::milliseconds kIdleRefresh{100};
constexpr std::string_view kBlanks = " \t\r";

/// What is left of a command's line. A fault in it is thrown, and becomes the answer.
class Words {
public:
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {}

    /// All that is left, with the blanks inside it.
    std::string remainder(const std::string& wanted) { return take(wanted, ""); }
    std::string word(const std::string& wanted) { return take(wanted, kBlanks); }

    /// A number of seconds, as frames.
    long frames()
    {
        const std::string text = word("a number of seconds");
        double seconds = -1;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, seconds).ptr != end || !(seconds >= 0 && seconds <= kLongestWait))
            throw std::runtime_error("not a number of seconds between 0 and a day: " + text);
        return std::lround(seconds / Director::getInstance()->getAnimationInterval());
    }

    void expectEnd() const
    {
        if (!rest.empty())
            throw std::runtime_error("too many words:" + std::string(rest));
    }

private:
    std::string take(const std::string& wanted, std::string_view until)
    {
        if (rest.empty())
            throw std::runtime_error("expected " + wanted);
        rest.remove_prefix(rest.find_first_not_of(kBlanks));
        const std::string taken(rest.substr(0, rest.find_first_of(until)));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
};

std::string key(Words words)
{
    static const std::map<std::string, KeyCode> keys{
        {"up", KeyCode::DpadUp},       {"down", KeyCode::DpadDown},    {"left", KeyCode::DpadLeft},
        {"right", KeyCode::DpadRight}, {"enter", KeyCode::DpadCenter}, {"back", KeyCode::Back},
        {"menu", KeyCode::Menu},
    };
    const std::string name = words.remainder("a key");
    if (!keys.contains(name))
        throw std::runtime_error("no such key: " + name);
    vela2d::EventDispatcher::getInstance()->postKey(keys.at(name));
    runFrames(1);
    return answerOk();
}

std::string wait(Words words)
{
    const long frames = words.frames();
    words.expectEnd();
    runFrames(frames);
    return answerOk();
}

std::string until(Words words)
{
    const std::string name = words.word("the name of a node");
    const long lastFrame = Director::getInstance()->getTotalFrames() + words.frames();
    words.expectEnd();

    const auto isShown = [&] {
        return std::ranges::any_of(shownNodes(), [&](const vela2d::Node* node) {
            return node->getName() == name || node->getName().ends_with('/' + name);
        });
    };
    runAtRealPace([&] { return isShown() || Director::getInstance()->getTotalFrames() >= lastFrame; });
    return isShown() ? answerOk() : answerError(name + " was not shown in time");
}

std::string look(Words words)
{
    words.expectEnd();
    return answerLook();
}

std::string shot(Words words)
{
    const std::string file = words.remainder("the name of a file");
    return Director::getInstance()->saveScreenshot(file) ? answerOk() : answerError("cannot write " + file);
}

bool writeAll(int descriptor, std::string_view text)
{
    for (ssize_t count = 0; !text.empty(); text.remove_prefix(count))
        if ((count = write(descriptor, text.data(), text.size())) < 0)
            return false;
    return true;
}

} // namespace

std::string runDriveCommand(std::string_view line)
{
    static const std::map<std::string, std::string (*)(Words)> commands{
        {"key", key}, {"wait", wait}, {"until", until}, {"look", look}, {"shot", shot}};
    try {
        Words words(line);
        const std::string name = words.word("a command");
        return commands.contains(name) ? commands.at(name)(words) : answerError("no such command: " + name);
    } catch (const std::runtime_error& fault) {
        return answerError(fault.what());
    }
}

void drive(int answers)
{
    for (LineReader input(STDIN_FILENO); !input.hasEnded() && !Director::getInstance()->hasEnded();) {
        const auto line = input.next(kIdleRefresh);
        const std::string answer = line ? runDriveCommand(*line) + '\n' : "";
        refreshWindow();
        if (!writeAll(answers, answer))
            return;
    }
}

} // namespace desktop

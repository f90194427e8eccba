/*
 * Runs the launcher as a child process and plays it through text commands, one line out and one
 * JSON line back. All the helpers go through command, which throws on a refusal, so callers need
 * not check anything. Waiting is done either by the game itself, with until, or here, by polling a
 * condition.
 */
#include "support/DrivenGame.h"

#include "platform/StringUtils.h"
#include "support/Paths.h"

#include <rapidjson/document.h>

#include <stdexcept>
#include <thread>

namespace support {

namespace {

std::vector<std::string> commandLine(const std::string& dataFolder, const std::vector<std::string>& options)
{
    std::vector<std::string> words{
        buildDir() + "/launch", "--headless", "--drive", "--seed", "1", "--data", dataFolder};
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

} // namespace

DrivenGame::DrivenGame(const std::string& dataFolder, const std::vector<std::string>& options)
    : process(commandLine(dataFolder, options))
{
}

std::string DrivenGame::command(const std::string& line)
{
    process.writeLine(line);
    std::string answer = process.readLine();
    if (!answer.starts_with(R"({"ok":true)"))
        throw std::runtime_error(line + ": " + answer);
    return answer;
}

void DrivenGame::press(const std::string& keys)
{
    // "up enter" becomes four commands: key up, wait 0.5, key enter, wait 0.5.
    for (const std::string& key : vela2d::StringUtils::stovs(keys, " ")) {
        command("key " + key);
        command("wait 0.5");
    }
}

void DrivenGame::awaitShown(const std::string& name)
{
    command("until " + name + " 60");
}

void DrivenGame::await(const std::function<bool()>& done)
{
    // 600 rounds with a sleep of 100 ms each: at least a minute passes before it gives up.
    constexpr int kMostTenths = 600;
    for (int tenths = 0; !done(); ++tenths) {
        if (tenths == kMostTenths)
            throw std::runtime_error("waited in vain at " + command("look"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        command("wait 0.1");
    }
}

void DrivenGame::enterLobby()
{
    awaitShown("Login_Text");
    // The text has to appear first; asked too early, its absence would pass for a finished login.
    await([this] { return !shows("Login_Text"); });
    if (!shows("Text_Replay"))
        press("enter"); // skips the film
    press("enter");
    awaitShown("btnStore");
}

std::map<std::string, std::string> DrivenGame::look()
{
    rapidjson::Document answer;
    answer.Parse(command("look").c_str());
    std::map<std::string, std::string> texts;
    for (const auto& node : answer["nodes"].GetArray()) {
        const std::string name = node["name"].GetString();
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps
        // to 0, so the whole name stays. Nodes without text are entered as empty, which lets shows
        // find them; where names repeat, the last one wins.
        texts[name.substr(name.rfind('/') + 1)] = node.HasMember("text") ? node["text"].GetString() : "";
    }
    return texts;
}

} // namespace support

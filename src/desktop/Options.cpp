/*
 * Turns the command line into an Options value with an absolute data folder. Defaults are set
 * before parsing or filled in after it, and the parser overwrites only what was given. Bad options
 * leave as a runtime_error whose text the caller can print, while a request for help is answered
 * here.
 */
#include "desktop/Options.h"

#include "engine/core/WallClock.h"

#include <CLI/CLI.hpp>

namespace desktop {
namespace {

constexpr const char* kKeysAndCommands = R"(Keys:
  arrows                      move the pointer
  Enter                       OK
  Escape, Backspace           back
  Space, M                    menu

Drive commands, one to a line; each is answered with a line of JSON:
  key NAME                    press up, down, left, right, enter, back or menu, and run one frame
  wait SECONDS                run that much game time as fast as possible
  until NAME SECONDS          run at the real pace until a node of that name is shown
  look                        list the focus and the named nodes that are shown
  shot FILE                   write the frame as a PNG)";

std::filesystem::path defaultDataFolder()
{
    // A relative path in this variable is ignored, and the search goes on with HOME.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared == '/')
        return std::filesystem::path(shared) / "pelliquo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/pelliquo";
    throw std::runtime_error("HOME is not set: say with --data where to keep your progress");
}

} // namespace

std::optional<Options> Options::parse(const std::vector<std::string>& arguments)
{
    // The time stands as the seed unless --seed replaces it.
    Options options{.seed = vela2d::WallClock::seconds()};
    CLI::App command("Pelliquo: a lane battle for the remote control, which your keyboard stands in for.", "./play");
    command.add_option("--data", options.data, "Where progress is kept (default: ~/.local/share/pelliquo)")
        ->type_name("DIR");
    // The check turns away a folder that does not exist while still parsing. Its empty description
    // keeps the validator's own text out of the help.
    command.add_option("--config", options.config, "Take the configuration files from here, and start no server")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    command.add_option("--seed", options.seed, "Seed the random generator (default: the time)")->type_name("N");
    command.add_flag("--headless", options.headless, "No window and no sound");
    command.add_flag("--drive", options.drive, "Advance only on commands from standard input");
    command.footer(kKeysAndCommands);

    try {
        // CLI11 takes arguments from the back of a vector, so they are handed over in reverse.
        command.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it must be caught first, or --help would be
        // reported as a bad option.
        std::cout << command.help() << std::flush;
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see ./play --help)");
    }
    // The default is looked up only when --data is absent, so a missing HOME does no harm to those
    // who name a folder.
    options.data = std::filesystem::absolute(options.data.empty() ? defaultDataFolder() : options.data);
    return options;
}

} // namespace desktop

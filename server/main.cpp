// The local server: a stand-in, for development and play, for the servers that a deployed game talks to.

#include "engine/core/Log.h"
#include "platform/CryptoFunc.h"
#include "platform/StringUtils.h"
#include "server/ConfigFiles.h"
#include "server/GameServer.h"
#include "server/OrderServer.h"
#include "server/Secrets.h"
#include "server/WebSite.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace server {
namespace {

constexpr int kGameId = 1;
constexpr std::size_t kTokenBytes = 16;

struct Options {
    std::filesystem::path data;
    std::string appConfig;
};

/// The settings that are the same in every installation.
ConfigFiles fixedSettings()
{
    return {
        .device = {{"GSL_IP", kLoopback}, {"GAME_ID", std::to_string(kGameId)}, {"TV_MODE", "1"}, {"PAY_SDK_ID", "25"}},
        .channels = {{"CHANNEL_TYPE", "1"}, {"QXTALKINGDATA_ID", "local"}},
        .deployment = {{"ORDER_CUSTOMER_ID", "1"}, {"ORDER_APP_ID", "1"}}};
}

void serve(const Options& options)
{
    std::filesystem::create_directories(options.data);
    Database database(options.data / "server.db");
    Secrets secrets(database);
    Accounts accounts(database);

    ConfigFiles config = fixedSettings();
    const Certificate certificate = Certificate::in(options.data);
    const WebSite webSite(std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets", certificate);
    config.deployment["OFFER_WALL_URL"] = webSite.offerWallUrl();

    const auto packetSecret = [&](const std::string& name, std::size_t bytes) {
        return quxanta::CryptoFunc::fromHex(config.deployment[name] = secrets.hex(name, bytes)).value();
    };
    std::string appConfig = "HuoDong=" + webSite.activityUrl() + ";" + options.appConfig;
    vela2d::StringUtils::replace(appConfig, "{packages}", webSite.packagesUrl());
    GameServer gameServer({.packetKey = packetSecret("PACKET_KEY", CPXEncryption::kMaxKeySize),
                           .packetIv = packetSecret("PACKET_IV", CPXEncryption::kIvSize),
                           .appConfig = std::move(appConfig)},
                          accounts);
    config.device["GSL_PORT"] = std::to_string(gameServer.port());

    Orders orders(database, accounts);
    const std::string token = secrets.hex("HTTP_SECRET_TOKEN", kTokenBytes);
    const OrderServer orderServer(orders, certificate, kGameId, token);
    config.device["HTTP_SECRET_TOKEN"] = token;
    config.deployment["ORDER_BASE_URL"] = orderServer.baseUrl();
    config.deployment["CA_FILE"] = certificate.file;

    config.write(options.data / "config");
    std::cout << "ready" << std::endl;
    gameServer.run(STDIN_FILENO);
}

} // namespace
} // namespace server

int main(int argc, char** argv)
{
    server::Options options;
    CLI::App command("Pelliquo's local server. It writes the game's configuration into DIR/config, prints \"ready\", "
                     "and serves on loopback until its standard input ends.");
    command.add_option("--data", options.data, "Where accounts, records and keys are kept")
        ->required()
        ->type_name("DIR");
    command.add_option("--app-config", options.appConfig,
                       "Application configuration to hand out, such as \"Version=20000;Mode=1;AppUpdateURL=...;\". "
                       "{packages} stands for where the sample packages are, such as {packages}/update.apk");
    try {
        command.parse(argc, argv);
        ::umask(S_IRWXG | S_IRWXO); // keys and records are for the owner alone
        std::signal(SIGPIPE, SIG_IGN);
        server::serve(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    } catch (const std::exception& error) {
        vela2d::logTagged("server", "{}", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Lays out the request that opens a refresh and the answers to it, up to the message that closes
 * it. Each `fields` runs with a `Reader` to fill the struct and with a `Writer` to send it, so the
 * order of its arguments is the wire format. Versions travel as raw bytes.
 */
#pragma once

#include "game/ServerRecords.h"
#include "net/wire/Message.h"

/// The refresh after a login: the game names the versions that it holds, the server sends what has changed.
namespace Protocol::V10::ToolMobile {

using namespace wire;

struct ReqListParam {
    static constexpr short kId = 12008;
    int gameId = 0;
    int channelId = 0;
    Version gslVersion;
    Version plazaVersion;
    Version appListVersion;
    int osVersion = 0;
    int appVersion = 0;
    Version configVersion;

    void fields(auto& io)
    {
        io(gameId, channelId, gslVersion, plazaVersion, appListVersion, osVersion, appVersion, configVersion);
    }
};

struct RespGSLList {
    static constexpr short kId = 12009;
    std::vector<GSL> servers;

    void fields(auto& io)
    {
        // When reading, this also resizes the list, so the loop below finds its entries in place
        // whether it fills or writes them.
        io.count(servers, 4);
        for (GSL& server : servers)
            io(server.id, Text{server.address, 31}, as<int>(server.port));
    }
};

struct RespPlazaList {
    static constexpr short kId = 12010;
    std::vector<Plaza> plazas;

    void fields(auto& io)
    {
        io.count(plazas, 4);
        for (Plaza& plaza : plazas)
            io(plaza.id, plaza.values, plaza.level);
        // An optional tail with one text for each plaza, which is read past and dropped. A body
        // that ends after the entries is accepted as well.
        if (io.more())
            for (std::size_t name = 0; name < plazas.size(); ++name)
                io(SpareText{511});
    }
};

struct RespAppList {
    static constexpr short kId = 12011;
    std::vector<App> apps;

    void fields(auto& io)
    {
        io.count(apps, 10);
        for (App& app : apps)
            io(app.id, app.value, app.kind, kSpare32, kSpare32, app.extra);
    }
};

/// A piece of the application configuration.
struct RespAppConfig {
    static constexpr short kId = 12050;
    // A longer piece is cut when written, so a sender has to split the configuration into pieces
    // of at most 189 bytes.
    static constexpr std::size_t kMaxPiece = 189;
    std::string piece;

    void fields(auto& io) { io(kSpare8, Text{piece, kMaxPiece}); }
};

struct RespAppConfigFinish {
    static constexpr short kId = 12073;

    void fields(auto& io) { io(kSpare8); }
};

/// Ends the refresh with the server's current versions.
struct RespListFinishGame {
    static constexpr short kId = 12012;
    Version gslVersion;
    Version plazaVersion;
    Version appListVersion;
    Version configVersion;

    void fields(auto& io)
    {
        io(gslVersion, plazaVersion, appListVersion);
        // A body may end before this version, which then keeps its default value.
        if (io.more())
            io(configVersion);
    }
};

} // namespace Protocol::V10::ToolMobile

namespace ToolMobile = Protocol::V10::ToolMobile;

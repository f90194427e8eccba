#pragma once

#include "engine/core/Timers.h"
#include "server/Listener.h"
#include "support/TempDir.h"

/// The network between the game and its server, as bad as a test wants it. It passes bytes on once in each frame. The
/// game may run far faster than the clock, so a frame in which it has asked something waits for the server's answer.
class FlakyLink {
public:
    /// Rewrites the device's configuration to lead through this link. The game must not have read it yet.
    explicit FlakyLink(const support::TempDir& config);

    /// From now on, callers reach the server that wrote its configuration into that folder.
    void leadTo(const std::string& serverConfigFolder);
    /// Nothing is lost, but nothing passes for that many frames.
    void delay(int frames) { framesDelayed = frames; }
    /// Hangs up, and goes on doing so for that many frames.
    void cut(int frames) { framesCut = frames; }
    void mend() { framesDelayed = framesCut = 0; }

private:
    struct Call {
        Socket game;
        Socket server;
    };

    void passFrame();
    void connect(Socket game);

    server::Listener listener;
    int serverPort = 0;
    std::optional<Call> call;
    int framesDelayed = 0;
    int framesCut = 0;
    vela2d::Timers timers;
};

#pragma once

#include "net/CellLinkWatcher.h"

#include <string>

namespace quxanta {

/// Makes the link to the game server, and reports whether it came up.
class CellLinkSocket : public CellLinkWatcher, public vela2d::Singleton<CellLinkSocket> {
public:
    /// Succeeds if the link is up, and does nothing otherwise.
    void start() override;
    /// Always makes a new link, dropping one that is up.
    void start(std::string address, int port);

    void onRespLinkState(GslLinkState state) override;
};

} // namespace quxanta

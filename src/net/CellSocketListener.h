#pragma once

#include "net/CellLinkWatcher.h"
#include "net/RelinkBox.h"

namespace quxanta {

/// Watches a link that is up and tells the player, once, when it breaks.
class CellSocketListener : public CellLinkWatcher, public RelinkBox, public vela2d::Singleton<CellSocketListener> {
public:
    void start() override { watchLink(); }
    void onRespLinkState(GslLinkState state) override;
};

} // namespace quxanta

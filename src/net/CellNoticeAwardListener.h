#pragma once

#include "game/NoticeAward.h"
#include "net/CellStandingListener.h"

#include <functional>

namespace quxanta {

/// Receives the server's notices and hands each to whoever its type concerns.
class CellNoticeAwardListener : public CellStandingListener, public vela2d::Singleton<CellNoticeAwardListener> {
public:
    void onReceivePacket(int id, std::string_view body) override;
    /// The last notice.
    const TNoticeAward& getNoticeAward() const { return notice; }

    // The store and the lobby; set by the application's wiring.
    std::function<void(const TNoticeAward&)> onProductsNotice;
    std::function<void(const NoticeAward&)> onPayAwardNotice;
    std::function<void(const NoticeAward&)> onMonthCardNotice;

private:
    TNoticeAward notice{{.type = 1}};
};

} // namespace quxanta

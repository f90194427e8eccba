#pragma once

#include "CellManager/Cell.h"
#include "engine/scene/Node.h"

namespace quxanta {

/// A modal hint that something is being waited for. The back key calls its cancel function, and it may time out, into a
/// message box if it was given a message for that.
class CellHintLoading : public Cell, public vela2d::Singleton<CellHintLoading> {
public:
    /// A time-out of 0 is none. While a hint is up, its first time-out and message stay, but the cancel follows the
    /// latest call: the back glyph shows whether it has a cancel function, and back runs that one or, when it has none,
    /// does nothing. So a hint that could be cancelled and no longer can never runs a stale action. A new hint without
    /// one leaves back to what lies behind it.
    virtual bool show(const std::string& text, std::function<void()> onCancel, int timeoutSeconds,
                      const std::string& timeoutMessage, const std::string& layoutPath);
    /// The caller hands the focus back, with `Tv::TvControl::onHintCancel`.
    virtual void hide();
    virtual void showTimeOut();
    virtual std::string getLoadingKey(const std::string& text, const std::string& layoutPath) const
    {
        return text + layoutPath;
    }

    static vela2d::Node* getTextUi();
    bool isUp() const;

private:
    /// `replacing` the cancel of a hint that is up already.
    void offerCancel(std::function<void()> onCancel, bool replacing);

    vela2d::NodeRef<> hint;
    std::string messageOnTimeout;
};

} // namespace quxanta

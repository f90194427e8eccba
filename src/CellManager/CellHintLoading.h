#pragma once

#include "CellManager/Cell.h"
#include "engine/scene/Node.h"

namespace quxanta {

/// A modal hint that something is being waited for. The back key calls its cancel function, and it may time out, into a
/// message box if it was given a message for that.
class CellHintLoading : public Cell, public vela2d::Singleton<CellHintLoading> {
public:
    /// What back does on a new hint that has no cancel function.
    enum class BackWithoutCancel {
        ReachesBehind, ///< it goes to what lies behind the hint
        DoesNothing,   ///< it reaches nothing, for a wait that must not be left
    };

    /// A time-out of 0 is none. While a hint is up, its first time-out and message stay, but the cancel follows the
    /// latest call: the back glyph shows whether it has a cancel function, and back runs that one or, when it has none,
    /// does nothing. So a hint that could be cancelled and no longer can never runs a stale action. A new hint without
    /// one does what `withoutCancel` says.
    virtual bool show(const std::string& text, std::function<void()> onCancel, int timeoutSeconds,
                      const std::string& timeoutMessage, const std::string& layoutPath,
                      BackWithoutCancel withoutCancel = BackWithoutCancel::ReachesBehind);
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
    /// `holdBack` when back without a cancel must reach nothing.
    void offerCancel(std::function<void()> onCancel, bool holdBack);

    vela2d::NodeRef<> hint;
    std::string messageOnTimeout;
};

} // namespace quxanta

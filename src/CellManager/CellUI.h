#pragma once

#include "CellManager/Cell.h"
#include "engine/widgets/Widget.h"

namespace quxanta {

/// A cell that is a screen. From the frame after its start until its result, it hears the touches and clicks of every
/// registered widget by that widget's full name, and picks out its own.
class CellUI : public Cell {
public:
    ~CellUI() override { CellUI::unsubscribe(); }

    void start() override;

    virtual void onTouchBegan(const std::string& /*name*/) {}
    virtual void onTouchMoved(const std::string& /*name*/) {}
    virtual void onTouchEnded(const std::string& /*name*/) {}
    virtual void onTouchCanceled(const std::string& /*name*/) {}
    virtual void onButtonClick(const std::string& /*name*/) {}

    void onTouchEvent(vela2d::Node* sender, vela2d::TouchEventType type);
    virtual void onButtonClickEvent(vela2d::Node* sender);

protected:
    void unsubscribe() override;
};

} // namespace quxanta

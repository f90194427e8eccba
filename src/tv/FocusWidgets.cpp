#include "tv/FocusWidgets.h"

#include "ui/UIFunc.h"

namespace Tv {

using vela2d::Widget;

Widget* FocusWidget::sizeNode() const
{
    for (const vela2d::NodePtr& child : getChildren())
        if (quxanta::ownName(child->getName()) == "Node_Size")
            return dynamic_cast<Widget*>(child.get());
    return nullptr;
}

Widget::TouchListener FocusWidget::onLocateTouchCallback(const std::string& name)
{
    return name == "onTouch" ? TouchListener(std::bind_front(&FocusWidget::onTouch, this)) : nullptr;
}

Widget::ClickListener FocusWidget::onLocateClickCallback(const std::string& name)
{
    return name == "onClick" ? ClickListener(std::bind_front(&FocusWidget::onClick, this)) : nullptr;
}

Widget::EventListener FocusWidget::onLocateEventCallback(const std::string& name)
{
    return name == "onEvent" ? EventListener(std::bind_front(&FocusWidget::onEvent, this)) : nullptr;
}

} // namespace Tv

/*
 * Looks up a focus widget's extent among its direct children; a first match that is no Widget
 * gives null.
 */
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

} // namespace Tv

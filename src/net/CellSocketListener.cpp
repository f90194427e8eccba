/*
 * Turns a lost link into a relink box, ignoring other states.
 */
#include "net/CellSocketListener.h"

namespace quxanta {

void CellSocketListener::onRespLinkState(GslLinkState state)
{
    if (state != GSL_LINK_LOST)
        return;
    showRelinkBox("网络异常", "网断了呢~,咋办呢~");
    success(0);
}

} // namespace quxanta

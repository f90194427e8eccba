/*
 * Opens the shared message box with the relink layout, handing it whichever two actions were set
 * last.
 */
#include "net/RelinkBox.h"

#include "CellManager/CellMessageBox.h"

namespace quxanta {
namespace {

constexpr int kBoxTag = 1;

} // namespace

void RelinkBox::showRelinkBox(const std::string& title, const std::string& text) const
{
    CellMessageBox::getInstance()->start(title, text, CellMessageBox::kRelinkCancelLayout, kBoxTag, onRelink, onCancel);
}

} // namespace quxanta

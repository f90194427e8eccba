/*
 * Asks the question in a box with OK and Cancel: OK ends the director, and Cancel goes to
 * TvControl's own dialog handler.
 */
#include "scenes/QuitBox.h"

#include "CellManager/CellMessageBox.h"
#include "engine/scene/Director.h"
#include "tv/TvControl.h"

using quxanta::CellMessageBox;

void askToQuit(const std::string& question)
{
    const auto quit = [] { vela2d::Director::getInstance()->end(); };
    CellMessageBox::getInstance()->start("退出游戏", question, CellMessageBox::kOkCancelLayout, 0, quit,
                                         Tv::TvControl::onDialogCancel);
}

#include "net/CellLoginInfo.h"

#include "ui/UIManager.h"

#include <fmt/format.h>

namespace quxanta {

void CellLoginInfo::show(const SelfProtocolData& player)
{
    UIManager& ui = *UIManager::getInstance();
    ui.newTexture("KW_FACE", fmt::format("Face/face_{}_9.png", player.face));
    ui.setText("KW_NICK_NAME", player.nickName);
    ui.setText("KW_RICH", std::to_string(player.wealth));
}

} // namespace quxanta

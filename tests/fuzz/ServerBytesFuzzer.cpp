// Feeds bytes, as if a server had sent them, through the framing into every listener that the game has. The pump is
// given no key, so the cipher leaves the bodies as they are and the fuzzer can see into them.

#include "net/CPTLogic.h"
#include "net/CellLogin.h"
#include "net/CellNoticeAwardUI.h"
#include "net/CellReportGSLErrUI.h"
#include "net/GameMsg.h"

using namespace quxanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPTLogic& link = *CPTLogic::getInstance();
    link.InitSocket();
    GameMsg::getInstance();
    CellLogin::getInstance()->start(PlayerConnectData());
    CellNoticeAwardUI::getInstance()->start();
    CellReportGSLErrUI::getInstance()->start();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    link.Consume(bytes.substr(0, size / 2));
    link.Consume(bytes.substr(size / 2));

    vela2d::Scheduler& scheduler = *vela2d::Scheduler::getInstance();
    scheduler.beginFrame();
    scheduler.advance(0);
    scheduler.endFrame();
    return 0;
}

#include "net/CellNoticeAwardListener.h"

#include "net/TransmitData.h"
#include "net/wire/AccountMessages.h"
#include "platform/SysFunc.h"

namespace quxanta {

void CellNoticeAwardListener::onReceivePacket(int id, std::string_view body)
{
    const auto received = wire::decode<ToolMobile::NoticeAward>(id, body);
    if (!received)
        return;
    notice = {*received};
    notice.text1 = SysFunc::GB_18030_2000ToUTF_8(received->text1);
    notice.text2 = SysFunc::GB_18030_2000ToUTF_8(received->text2);
    success(0);

    const auto tell = [](const auto& handler, const auto& news) {
        if (handler)
            handler(news);
    };
    switch (received->type) {
    case REPORT_ACTION_STORE_LIST: return tell(onProductsNotice, notice);
    case REPORT_ACTION_AWARD: return tell(onPayAwardNotice, *received);
    case REPORT_ACTION_MONTH_CARD_AWARD:
        TransmitData::getInstance()->onMonthCardPaid(*received);
        return tell(onMonthCardNotice, *received);
    case REPORT_ACTION_SAVE_DATA: return TransmitData::getInstance()->onSaveAnswer(*received);
    case REPORT_ACTION_GET_DATA: return TransmitData::getInstance()->onLoadAnswer(*received);
    }
}

} // namespace quxanta

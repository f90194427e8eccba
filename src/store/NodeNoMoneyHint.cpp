#include "store/NodeNoMoneyHint.h"

#include "engine/files/FileUtils.h"
#include "store/NodeStore.h"
#include "ui/ZOrder.h"

bool NodeNoMoneyHint::init()
{
    vela2d::FileUtils::getInstance()->addSearchPath("MessageBox");
    if (!openOnScene("MessageBox/csb/NoMoneyHint.csb", quxanta::ZOrder::kMessageBox))
        return false;
    setBtnCallback();
    return true;
}

void NodeNoMoneyHint::setBtnCallback()
{
    onEnterKey(find("KW_MESSAGE_BOX_CANCEL"), [this] { keyBackClicked(); });
    onEnterKey(find("KW_MESSAGE_BOX_OK"), [this] {
        keyBackClicked();
        NodeStore::getInstance()->start();
    });
}

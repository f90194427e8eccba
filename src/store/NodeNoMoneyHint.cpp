#include "store/NodeNoMoneyHint.h"

#include "store/NodeStore.h"

void NodeNoMoneyHint::setBtnCallback()
{
    onEnterKey("KW_MESSAGE_BOX_CANCEL", [this] { keyBackClicked(); });
    onEnterKey("KW_MESSAGE_BOX_OK", [this] {
        keyBackClicked();
        NodeStore::getInstance()->start();
    });
}

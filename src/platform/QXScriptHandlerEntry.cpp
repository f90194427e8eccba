#include "platform/QXScriptHandlerEntry.h"

#include "engine/core/ScriptEngineManager.h"

#include <atomic>

namespace quxanta {
namespace {

std::atomic<unsigned> lastEntryId = 0;

} // namespace

QXScriptHandlerEntry::QXScriptHandlerEntry(int handlerId) : handlerId(handlerId), entryId(++lastEntryId) {}

QXScriptHandlerEntry::~QXScriptHandlerEntry()
{
    if (handlerId != 0)
        vela2d::ScriptEngineManager::getInstance()->removeScriptHandler(handlerId);
}

} // namespace quxanta

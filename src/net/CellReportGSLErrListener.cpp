/*
 * Stores a report's type before announcing success, so that callbacks can already read it from the
 * getter.
 */
#include "net/CellReportGSLErrListener.h"

#include "net/wire/LinkMessages.h"

namespace quxanta {

void CellReportGSLErrListener::onReceivePacket(int id, std::string_view body)
{
    if (const auto report = wire::decode<Protocol::V10::ReportGSLErr>(id, body)) {
        errorType = report->type;
        success(0);
    }
}

} // namespace quxanta

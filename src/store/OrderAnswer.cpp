/*
 * Turns the raw result of a request to the order server into an OrderAnswer, so that callers test
 * flags and never touch the JSON.
 */
#include "store/OrderAnswer.h"

#include "engine/core/Log.h"
#include "store/JsonFields.h"

namespace quxanta {

OrderAnswer OrderAnswer::read(bool transferred, const char* body)
{
    if (!transferred) {
        vela2d::log("The order server cannot be reached: {}", body);
        return {.message = kUnreachable};
    }
    using json::member;
    using json::text;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(body); // no nesting, however deep, can overflow the stack
    const json::Value& code = member(document, "code");
    OrderAnswer answer{.accepted = code.IsInt() && code.GetInt() == 0,
                       .unknownOrder = code.IsInt() && code.GetInt() == kUnknownOrder,
                       .message = text(member(document, "message")),
                       .orderId = text(member(member(document, "data"), "orderid"))};
    // A refusal keeps the server's own words if it has them. A body with code 1003 and an empty
    // message still sets unknownOrder, but shows kUnreadable.
    if (!answer.accepted && answer.message.empty())
        answer.message = kUnreadable;
    return answer;
}

} // namespace quxanta

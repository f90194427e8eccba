#include "store/OrderAnswer.h"

#include "engine/core/Log.h"

#include <rapidjson/document.h>

namespace quxanta {
namespace {

using Json = rapidjson::Value;

/// Null where there is no such member, or no object.
const Json& member(const Json& object, const char* name)
{
    static const Json null;
    return object.IsObject() && object.HasMember(name) ? object[name] : null;
}

std::string text(const Json& value)
{
    return value.IsString() ? value.GetString() : "";
}

} // namespace

OrderAnswer OrderAnswer::read(bool transferred, const char* body)
{
    if (!transferred) {
        vela2d::log("The order server cannot be reached: {}", body);
        return {.message = kUnreachable};
    }
    rapidjson::Document json;
    json.Parse<rapidjson::kParseIterativeFlag>(body); // no nesting, however deep, can overflow the stack
    const Json& code = member(json, "code");
    OrderAnswer answer{.accepted = code.IsInt() && code.GetInt() == 0,
                       .refused = code.IsInt() && code.GetInt() != 0,
                       .message = text(member(json, "message")),
                       .orderId = text(member(member(json, "data"), "orderid"))};
    if (!answer.accepted && answer.message.empty())
        answer.message = kUnreadable;
    return answer;
}

} // namespace quxanta

/*
 * Writes, reads and signs order forms. The fields lie in sorted maps, so the body and the
 * signature do not depend on the order in which they were set.
 */
#include "net/OrderForm.h"

#include "platform/CryptoFunc.h"
#include "platform/HttpManager.h"
#include "platform/StringUtils.h"

#include <fmt/format.h>

namespace quxanta {
namespace {

std::string signingText(const OrderForm::Fields& fields)
{
    std::string text;
    // Keys and encoded values are joined without separators: a=5 and b=7 give "a5b7".
    for (const auto& [key, value] : fields)
        text += key + CryptoFunc::url_encode(value);
    return text;
}

} // namespace

std::string OrderForm::body() const
{
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields)
        pairs.push_back(fmt::format("{}={}", key, value));
    for (const auto& [name, group] : groups)
        for (const auto& [key, value] : group)
            pairs.push_back(fmt::format("{}[{}]={}", name, key, value));
    return fmt::to_string(fmt::join(pairs, "&"));
}

OrderForm OrderForm::fromBody(std::string_view body)
{
    OrderForm form;
    for (const std::string& pair : vela2d::StringUtils::stovs(body, "&")) {
        const std::string key = pair.substr(0, pair.find('='));
        // Only the first '=' splits, so "a=b=c" gives the value "b=c". Without one, the minimum
        // keeps the start within the string and the value is empty.
        const std::string value = pair.substr(std::min(key.size() + 1, pair.size()));
        // For "g[k]" the bracket is at 1 and the size is 4, so the inner key has 4 - 1 - 2 = 1
        // character.
        if (const std::size_t bracket = key.find('['); bracket != std::string::npos && key.ends_with(']'))
            form.groups[key.substr(0, bracket)][key.substr(bracket + 1, key.size() - bracket - 2)] = value;
        else
            form.fields[key] = value;
    }
    return form;
}

std::string OrderForm::signature(std::string_view path, std::string_view token) const
{
    std::string text = fmt::format("{}&{}&POST&{}{}", kVersion, path, token, signingText(fields));
    for (const auto& [name, group] : groups)
        text += name + signingText(group);
    return HttpManager::ToUpperCase(CryptoFunc::md5_encode(text));
}

std::string OrderForm::appKey(int gameId)
{
    return fmt::format("0-{}", gameId);
}

} // namespace quxanta

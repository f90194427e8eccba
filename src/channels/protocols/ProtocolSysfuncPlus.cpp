#include "channels/protocols/ProtocolSysfuncPlus.h"

namespace vela2d::plugin {

void ProtocolSysfuncPlus::saveStringDataPlugin(const std::string& key, const std::string& value)
{
    if (!key.empty() && !value.empty())
        method("SaveStringData", "(Ljava/lang/String;[B)V").call(key, jni::Bytes{value});
}

int ProtocolSysfuncPlus::loadStringDataPlugin(const std::string& key, std::string& out)
{
    if (key.empty())
        return 0;
    auto value = method("LoadStringData", "(Ljava/lang/String;)Ljava/lang/String;").call<std::string>(key).value_or("");
    if (value.empty())
        return 0;
    out = std::move(value);
    return 1;
}

void ProtocolSysfuncPlus::removeDataPlugin(const std::string& key)
{
    if (!key.empty())
        callFuncWithParam("RemoveData", {key});
}

std::string ProtocolSysfuncPlus::getPhoneNumberPlugin()
{
    return method("getPhoneNumber", "()Ljava/lang/String;").call<std::string>().value_or("");
}

int ProtocolSysfuncPlus::sendSmsPlugin(const std::string& number, const std::string& text)
{
    return method("sendSms", "(Ljava/lang/String;Ljava/lang/String;)I").call<int>(number, text).value_or(0);
}

} // namespace vela2d::plugin

#include "platform/JavaBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace jni = vela2d::jni;

namespace {

struct Registration : vela2d::Singleton<Registration> {
    jni::Global object;
};

jni::Global& registeredObject()
{
    return Registration::getInstance()->object;
}

} // namespace

void Java_com_qx_sysfunc_SysFunc_Register(JNIEnv* /*env*/, jobject self)
{
    vela2d::logTagged("debug", "set gs_sysfunc");
    registeredObject() = jni::keep(self);
}

namespace quxanta {

jni::Method getGlobalStaticMethodInfo(const std::string& methodName, const std::string& signature)
{
    if (!jni::environment()) {
        vela2d::logTagged("debug", "Failed to get the environment using GetEnv()");
        return {};
    }
    if (!registeredObject())
        return {};
    auto method = jni::Method::findStatic(jni::classOf(registeredObject().get()), methodName, signature);
    if (!method)
        vela2d::logTagged("debug", "Failed to find static method id of {}", methodName);
    return method;
}

void InstallLocalAPK(std::string_view path)
{
    getGlobalStaticMethodInfo("InstallLocalAPK", "(Ljava/lang/String;)V").call(path);
}

void DeleteUpdateAPK(std::string_view path)
{
    getGlobalStaticMethodInfo("DeleteUpdateAPK", "(Ljava/lang/String;)V").call(path);
}

void SaveIntData(std::string_view name, int value)
{
    if (!name.empty())
        getGlobalStaticMethodInfo("SaveIntData", "(Ljava/lang/String;I)V").call(name, value);
}

} // namespace quxanta

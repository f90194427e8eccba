#pragma once

#include "engine/jni/Method.h"

/// The Java side calls this on an instance of `com/qx/sysfunc/SysFunc` before the game starts.
extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_Register(JNIEnv* env, jobject self);

namespace quxanta {

/// A static method of the registered object's class. It is false before `Register`, on a thread that Java does not
/// know, and if the class has no such method.
vela2d::jni::Method getGlobalStaticMethodInfo(const std::string& methodName, const std::string& signature);

inline std::string jstring2string(jstring text)
{
    return vela2d::jni::toString(text);
}

/// A Java string from bytes in the named character set.
inline vela2d::jni::Local<jstring> str2jstring(std::string_view bytes, const std::string& charsetName)
{
    return vela2d::jni::decode({bytes}, charsetName);
}

// The methods that `SysFunc` has no operation for, since the game does these through the system-function plug-in.
void InstallLocalAPK(std::string_view path);
void DeleteUpdateAPK(std::string_view path);
void SaveIntData(std::string_view name, int value);

} // namespace quxanta

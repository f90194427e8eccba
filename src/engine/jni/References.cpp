/*
 * Gives C++ code access to the Java virtual machine and lets scope release the references it hands
 * out. Everything depends on the machine stored at the start. Without it, or on a thread not
 * attached to it, lookups give null and releases do nothing.
 */
#include "engine/jni/References.h"

#include <algorithm>
#include <atomic>

namespace vela2d::jni {
namespace {

std::atomic<JavaVM*> virtualMachine = nullptr;

} // namespace

void setVirtualMachine(JavaVM* machine)
{
    virtualMachine = machine;
}

JNIEnv* environment()
{
    // One read of the atomic makes sure that the check and the call use the same machine. `GetEnv`
    // does not attach a thread.
    JavaVM* machine = virtualMachine;
    void* env = nullptr;
    return machine && machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    // Describing comes first, since clearing discards the exception.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

void ReleaseLocal::operator()(jobject reference) const
{
    if (JNIEnv* env = environment())
        env->DeleteLocalRef(reference);
}

void ReleaseGlobal::operator()(jobject reference) const
{
    if (JNIEnv* env = environment())
        env->DeleteGlobalRef(reference);
}

Global keep(jobject object)
{
    JNIEnv* env = environment();
    return Global(env && object ? env->NewGlobalRef(object) : nullptr);
}

bool isValidName(const std::string& name)
{
    // Spaces, control characters and bytes above 126 all fail, whether `char` is signed or not.
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c <= '~'; });
}

Local<jclass> findClass(const std::string& name)
{
    JNIEnv* env = environment();
    if (!env || !isValidName(name))
        return nullptr;
    Local<jclass> type(env->FindClass(name.c_str()));
    env->ExceptionClear();
    return type;
}

Local<jclass> classOf(jobject object)
{
    JNIEnv* env = environment();
    return Local<jclass>(env && object ? env->GetObjectClass(object) : nullptr);
}

} // namespace vela2d::jni

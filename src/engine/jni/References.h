#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>

namespace vela2d::jni {

/// Names the Java virtual machine that the game runs in. Until then every call into Java gives its default.
void setVirtualMachine(JavaVM* machine);

/// The calling thread's environment; null without a virtual machine, or on a thread that it does not know.
JNIEnv* environment();

/// Logs and clears the pending exception. True if there was one.
bool clearException(JNIEnv* env);

struct ReleaseLocal {
    void operator()(jobject reference) const;
};

struct ReleaseGlobal {
    void operator()(jobject reference) const;
};

/// A local reference that is released by scope. The frame loop never returns to Java, so nothing else would.
template <class Reference = jobject>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, ReleaseLocal>;

/// A reference that keeps its object from one call, and one thread, to the next.
using Global = std::unique_ptr<_jobject, ReleaseGlobal>;

Global keep(jobject object);

/// Whether JNI may be given this as the name of a class or method, or as a signature. Ours are all plain ASCII.
bool isValidName(const std::string& name);

/// The class of that name, in slash form; null if there is none.
Local<jclass> findClass(const std::string& name);
Local<jclass> classOf(jobject object);

} // namespace vela2d::jni

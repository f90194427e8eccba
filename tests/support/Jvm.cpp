/*
 * Runs a Java virtual machine inside the test process and ties native functions to its classes.
 * `startJvm` comes first, because the other functions look classes up through the machine it hands
 * to the bridge. The machine's messages pass through `failOnOutput`, which turns those on standard
 * output into test failures until the process starts to exit.
 */
#include "support/Jvm.h"

#include "platform/JavaBridge.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdarg>

// The virtual machine takes segmentation faults on purpose, and frees little when it ends.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libnio\nleak:libnet\n";
}

namespace support {
namespace {

namespace jni = vela2d::jni;

/// The virtual machine's threads go on while the process exits, and its checker may then trip over its own remains.
std::atomic<bool> exiting = false;

/// The checker writes to standard output, where a healthy virtual machine writes nothing.
int JNICALL failOnOutput(FILE* stream, const char* format, va_list arguments)
{
    if (exiting)
        return 0;
    EXPECT_NE(stream, stdout) << "the virtual machine complains";
    return std::vfprintf(stream, format, arguments);
}

} // namespace

void startJvm(const std::string& dataFolder, const std::string& writableFolder)
{
    // The options below point into these strings, so the vector must stay unchanged until the
    // machine is created. "vfprintf" has to remain last, since the output hook is attached to
    // `options.back()`.
    std::vector<std::string> settings{"-Xcheck:jni",
                                      "-Xrs",
                                      "-Xmx32m",
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:-UsePerfData",
                                      "-Djava.class.path=" + buildDir() + "/classes.d:" + buildDir() +
                                          "/test_classes.d",
                                      "-Dpelliquo.data=" + dataFolder,
                                      "-Dpelliquo.writable=" + writableFolder,
                                      "vfprintf"};
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings)
        options.push_back({setting.data(), nullptr});
    options.back().extraInfo = reinterpret_cast<void*>(failOnOutput);

    // JNI_FALSE makes the machine refuse to start on an option it does not know, instead of
    // ignoring it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK);
    jni::setVirtualMachine(machine);
    // From here on `failOnOutput` drops what the machine's threads still print during exit.
    std::atexit([] { exiting = true; });
}

void bindNative(const std::string& className, const std::string& name, const std::string& signature, void* function)
{
    const auto type = jni::findClass(className);
    ASSERT_TRUE(type) << className;
    const JNINativeMethod method{const_cast<char*>(name.c_str()), const_cast<char*>(signature.c_str()), function};
    // A method that the class does not declare as native leaves a Java exception pending. The next
    // line clears it, so that it cannot disturb later JNI calls, and fails the test.
    jni::environment()->RegisterNatives(type.get(), &method, 1);
    ASSERT_FALSE(jni::clearException(jni::environment())) << name;
}

void registerSysFunc(const std::string& className)
{
    // The body must be bound before the call below, or Java finds no implementation for
    // `Register`.
    bindNative(className, "Register", "()V", Java_com_qx_sysfunc_SysFunc_Register);
    const auto object = jni::Method::findConstructor(className, "()V").call<jni::Local<>>();
    ASSERT_TRUE(object && jni::Method::find(object->get(), "Register", "()V").call());
}

} // namespace support

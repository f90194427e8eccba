#pragma once

#include <string>

namespace support {

/// Starts the desktop's Java side in this process, under -Xcheck:jni, with the classes of tests/java beside it. Any
/// complaint of the checker fails the test. A process can do this once.
void startJvm(const std::string& dataFolder, const std::string& writableFolder);

/// Gives a Java `native` method its body. The game's own are found in its library, which a test program is not.
void bindNative(const std::string& className, const std::string& name, const std::string& signature, void* function);

template <class... Args>
void bindNative(const std::string& className, const std::string& name, const std::string& signature,
                void (*function)(Args...))
{
    bindNative(className, name, signature, reinterpret_cast<void*>(function));
}

/// Has a new object of that class call `Register`, as the launcher does.
void registerSysFunc(const std::string& className = "com/qx/sysfunc/SysFunc");

} // namespace support

// The desktop's part in a run of the game: what a television box's system does around the library.

#include "app/PelliquoApplication.h"
#include "desktop/DataFolder.h"
#include "desktop/Drive.h"
#include "desktop/FrameLoop.h"
#include "desktop/LocalServer.h"
#include "desktop/Options.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/Method.h"
#include "engine/scene/Director.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <clocale>
#include <iostream>

namespace desktop {
namespace {

using namespace vela2d;

/// Enough for what the last key set off, such as a save, to reach the server.
constexpr int kClosingFrames = 3;

/// The folder that holds this library, and the server beside it.
std::filesystem::path buildFolder()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(buildFolder), &library);
    return std::filesystem::canonical(library.dli_fname).parent_path();
}

/// Takes standard output for the drive's answers, and sends whatever else is written there to the log.
Descriptor reserveStandardOutput()
{
    Descriptor reserved(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return reserved;
}

void startJavaSide(const DataFolder& data)
{
    if (!jni::Method::findStatic("com/qx/desktop/Launcher", "startDevice", "(Ljava/lang/String;Ljava/lang/String;)V")
             .call(data.root().string(), data.writable().string()))
        throw std::runtime_error("the Java side did not start");
}

void play(const Options& options)
{
    const Descriptor answers = reserveStandardOutput();
    const DataFolder data(options.data);
    if (!options.headless)
        View::requireDisplay();

    std::optional<LocalServer> server;
    if (options.config.empty())
        server.emplace(buildFolder() / "pelliquo-server", data.server());

    startJavaSide(data);
    seedRandom(options.seed);
    const std::unique_ptr<Application> application = createApplication();
    application->initGLContextAttrs();
    if (options.headless)
        Director::getInstance()->setView(View::createHeadless(PelliquoApplication::kDesignSize));
    else
        AudioEngine::getInstance()->setDevice(AudioDevice::open());

    const auto config = server ? server->awaitConfiguration() : std::filesystem::absolute(options.config);
    FileUtils::getInstance()->setRoots({config, buildFolder().parent_path() / "assets"});
    FileUtils::getInstance()->setWritablePath(data.writable());
    application->applicationDidFinishLaunching();

    if (options.drive)
        drive(answers.get());
    else
        runAtRealPace([] { return false; });
    Director::getInstance()->startAnimation(); // the window may have been closed while it was minimised
    for (int frame = 0; frame < kClosingFrames; ++frame)
        Director::getInstance()->step();
}

int run(const std::vector<std::string>& arguments)
{
    // Java has adopted the player's locale, in which the tables' "0.5" may not be a number.
    std::setlocale(LC_ALL, "C");
    try {
        if (const auto options = Options::parse(arguments))
            play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "pelliquo: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace desktop

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    vela2d::jni::setVirtualMachine(machine);
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT jint JNICALL Java_com_qx_desktop_Launcher_run(JNIEnv* env, jclass, jobjectArray arguments)
{
    std::vector<std::string> texts;
    for (jsize i = 0; i < env->GetArrayLength(arguments); ++i) {
        const vela2d::jni::Local<jstring> text(static_cast<jstring>(env->GetObjectArrayElement(arguments, i)));
        texts.push_back(vela2d::jni::toString(text.get()));
    }
    return desktop::run(texts);
}

/*
 * Fetches a file into the writable folder and unpacks it if its name contains ".zip". `start` and
 * `resume` mark the object busy and pass the work to a worker, which downloads, unpacks and then
 * posts `finish`. The closures hold a shared pointer, so the object outlives its work. `busy`
 * keeps the address and file fixed meanwhile, and the atomic `paused` is how another thread stops
 * the worker.
 */
#include "platform/DownLoadManager.h"

#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/http/Transfer.h"
#include "engine/http/Workers.h"
#include "platform/ZipReader.h"

#include <filesystem>
#include <fstream>

namespace quxanta {
namespace {

constexpr std::chrono::seconds kTimeout{60};
constexpr std::chrono::seconds kStallLimit{5};

bool contains(const std::string& text, std::string_view piece)
{
    return text.find(piece) != std::string::npos;
}

} // namespace

void DownLoadManager::start(const std::string& url, const std::string& name)
{
    if (busy)
        return;
    // Both setters do nothing while busy, so they must run before `startWorker`.
    setPackageUrl(url);
    setStorageName(name);
    if (!packageUrl.empty())
        startWorker();
}

void DownLoadManager::resume()
{
    // Tested before the pause is lifted, so that resuming cannot undo the cancelling of a download
    // still running.
    if (busy)
        return;
    setPause(false);
    lastPercent = 0;
    startWorker();
}

void DownLoadManager::setDelegate(DownLoadManagerDelegateProtocol* listener)
{
    // Keeps only a weak pointer to the listener's own token, which expires with the listener; null
    // clears the delegate.
    delegate = listener ? listener->self : nullptr;
}

void DownLoadManager::setPackageUrl(const std::string& url)
{
    if (!busy)
        packageUrl = url;
}

void DownLoadManager::setStorageName(const std::string& name)
{
    if (busy)
        return;
    storagePath = checkStorageName(name);
    storageName = name;
}

void DownLoadManager::setUserData(const char* text)
{
    if (text)
        userData = text;
}

void DownLoadManager::deleteLocalZip() const
{
    std::error_code ignored;
    if (isArchive())
        std::filesystem::remove(storagePath, ignored);
}

bool DownLoadManager::createDirectory(const std::string& path)
{
    std::error_code error;
    // The return value would be false for a folder that already exists, so only the error code
    // tells a failure.
    std::filesystem::create_directories(path, error);
    return !error;
}

std::string DownLoadManager::checkStorageName(const std::string& name)
{
    const std::string path = vela2d::FileUtils::getInstance()->writablePathFor(name);
    if (!path.empty())
        createDirectory(std::filesystem::path(path).parent_path());
    return path;
}

void DownLoadManager::startWorker()
{
    busy = true;
    // The pointer is moved into the posted call, so the worker keeps no share in the object once
    // it has handed over the result.
    vela2d::startWorker([self = shared_from_this()]() mutable {
        const auto error = self->downloadAndUncompress();
        vela2d::post([self = std::move(self), error] { self->finish(error); });
    });
}

std::optional<DownLoadManager::ErrorCode> DownLoadManager::downloadAndUncompress()
{
    // Tests whether there is a code, not its value: `DOWNLOAD_CREATE_FILE_FAILED` is 0 and still
    // counts as an error.
    if (const auto error = downLoad())
        return error;
    if (isArchive() && !uncompress())
        return DOWNLOAD_UNCOMPRESS_FAILED;
    return std::nullopt;
}

std::optional<DownLoadManager::ErrorCode> DownLoadManager::downLoad()
{
    // Opening empties an existing file, which is why a resumed download starts from the beginning.
    std::ofstream file(storagePath, std::ios::binary);
    if (!file)
        return DOWNLOAD_CREATE_FILE_FAILED;

    const vela2d::Transfer transfer{
        .url = packageUrl,
        .timeout = kTimeout,
        .stallLimit = kStallLimit,
        .refuseErrorStatus = true,
        .httpsOnly = httpsOnly,
        .onData = [&](std::string_view block) { return static_cast<bool>(file << block); },
        .onProgress = std::bind_front(&DownLoadManager::assetsManagerProgressFunc, this),
    };
    const auto result = transfer.perform();
    // Closing writes out the last buffered bytes. It must come before the test of `file` below,
    // which then sees a failure here too, and before the archive is read.
    file.close();
    lastPercent = -1;

    if (result.outcome == vela2d::Transfer::Outcome::Aborted)
        return DOWNLOAD_INTERRUPTED;
    // The transfer speaks HTTPS alone, so it can only have ended at another address by refusing it.
    if (httpsOnly && result.outcome == vela2d::Transfer::Outcome::Failed && !vela2d::isHttps(result.url))
        return DOWNLOAD_REFUSED_NOT_HTTPS;
    // Any status from 200 to 299 passes, as 206 / 100 is 2; 404 / 100 is 4 and fails.
    if (result.outcome != vela2d::Transfer::Outcome::Done || result.status / 100 != 2 || !file)
        return DOWNLOAD_TRANSFER_FAILED;
    return std::nullopt;
}

bool DownLoadManager::assetsManagerProgressFunc(double total, double now)
{
    if (isPause())
        return false;
    // 512 of 2048 bytes give 25. An unknown total gives -1, which never exceeds `lastPercent`, so
    // nothing is reported.
    const int percent = total > 0 ? static_cast<int>(std::min(now / total, 1.0) * 100) : -1;
    // Only a rise is posted, so the main thread gets at most one call for each percent, however
    // many blocks arrive.
    if (percent > lastPercent) {
        lastPercent = percent;
        vela2d::post([self = shared_from_this(), percent] {
            // Locked when the call runs, not when it is posted, as the listener may be gone by
            // then.
            if (const auto listener = self->delegate.lock())
                listener->onProgress(self.get(), percent);
        });
    }
    return true;
}

bool DownLoadManager::uncompress()
{
    // Entries land beside the archive: "a/b.zip" gives "a/". Without a slash, `rfind` gives the
    // largest value, adding 1 wraps to 0, and the folder is empty.
    const std::string folder = storageName.substr(0, storageName.rfind('/') + 1);
    return ZipReader(storagePath).forEachEntry([&](const std::string& name, ZipReader& archive) {
        const std::string target = vela2d::FileUtils::getInstance()->writablePathFor(folder + name);
        // The slash is looked for in `name` itself, because a folder put in front would hide it.
        // Pausing is checked at each entry, so a cancel also takes effect during unpacking.
        if (name.starts_with('/') || target.empty() || isPause() || vela2d::isProcessEnding())
            return false;
        if (name.ends_with('/'))
            return createDirectory(target);
        if (zipXmlName.empty() && !contains(name, "/") && contains(name, ".xml"))
            zipXmlName = name;
        return archive.extractEntry(target);
    });
}

/// By the name alone: the path of the writable folder may have ".zip" in it too.
bool DownLoadManager::isArchive() const
{
    return contains(storageName, ".zip");
}

void DownLoadManager::finish(std::optional<ErrorCode> error)
{
    // Cleared before the report, so that the listener can start the next download from within its
    // callback.
    busy = false;
    const auto listener = delegate.lock();
    if (!listener)
        return;
    // The pause comes first, so a cancel made after the work ended, but before this call, still
    // counts as an interruption.
    if (isPause())
        listener->onError(this, DOWNLOAD_INTERRUPTED);
    else if (error)
        listener->onError(this, *error);
    else
        listener->onSuccess(this);
}

} // namespace quxanta

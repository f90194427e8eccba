#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quxanta {

class DownLoadManagerDelegateProtocol;

/// One file on its way from a web server into the writable folder, where it is unpacked if it is an archive. It works
/// on a thread of its own and reports to its delegate on the main thread, ending in one success or one error. It lives
/// until that last report, whoever lets go of it.
class DownLoadManager : public std::enable_shared_from_this<DownLoadManager> {
public:
    enum ErrorCode {
        DOWNLOAD_CREATE_FILE_FAILED,
        DOWNLOAD_TRANSFER_FAILED,
        DOWNLOAD_INTERRUPTED,
        DOWNLOAD_UNCOMPRESS_FAILED,
        /// A download that must come over HTTPS was given, or redirected to, an address that is no HTTPS address;
        /// nothing was asked of it.
        DOWNLOAD_REFUSED_NOT_HTTPS,
    };

    static std::shared_ptr<DownLoadManager> create() { return std::make_shared<DownLoadManager>(); }

    /// Does nothing while a download runs, or for an empty address.
    void start(const std::string& url, const std::string& name);
    /// Ends the download with `DOWNLOAD_INTERRUPTED`, even if its last byte has just arrived.
    void cancel() { setPause(true); }
    /// Fetches the file again from its start.
    void resume();

    void setPause(bool pause) { paused = pause; }
    bool isPause() const { return paused; }

    /// For a package that will be installed: it comes over HTTPS alone, after a redirect too, or not at all. A running
    /// download keeps the way it was started.
    void setHttpsOnly(bool only)
    {
        if (!busy)
            httpsOnly = only;
    }

    void setDelegate(DownLoadManagerDelegateProtocol* listener);

    // A running download keeps its address and its file.
    void setPackageUrl(const std::string& url);
    void setStorageName(const std::string& name);
    const std::string& getPackageUrl() const { return packageUrl; }
    const std::string& getStorageName() const { return storageName; }
    /// Empty if the name leads out of the writable folder.
    const std::string& getStoragePath() const { return storagePath; }
    /// After a success: the archive's first XML file outside any folder.
    const std::string& getZipXmlName() const { return zipXmlName; }

    // Free for the user.
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    void setUserData(const char* text);
    const std::string& getUserData() const { return userData; }
    void setUserObject(std::shared_ptr<void> object) { userObject = std::move(object); }

    /// The transfer alone, on the calling thread. Answers what went wrong, if anything did.
    std::optional<ErrorCode> downLoad();
    /// Removes the downloaded file if it is an archive.
    void deleteLocalZip() const;

private:
    static bool createDirectory(const std::string& path);
    /// Makes the folders that `name` lies in, and answers its full path; empty for a name that may not be written.
    static std::string checkStorageName(const std::string& name);

    void startWorker();
    std::optional<ErrorCode> downloadAndUncompress();
    /// False stops the transfer.
    bool assetsManagerProgressFunc(double total, double now);
    bool uncompress();
    bool isArchive() const;
    void finish(std::optional<ErrorCode> error);

    std::string storageName;
    std::string storagePath;
    std::string packageUrl;
    std::string zipXmlName;
    std::string userData;
    int tag = 0;
    std::shared_ptr<void> userObject;
    std::weak_ptr<DownLoadManagerDelegateProtocol> delegate;

    int lastPercent = -1;
    bool httpsOnly = false;
    /// From the start until the last report; meanwhile the worker owns the fields that describe the file.
    bool busy = false;
    std::atomic<bool> paused = false;
};

/// Hears how downloads fare. One that is destroyed first simply hears no more.
class DownLoadManagerDelegateProtocol {
public:
    DownLoadManagerDelegateProtocol() = default;
    DownLoadManagerDelegateProtocol(const DownLoadManagerDelegateProtocol&) = delete;
    DownLoadManagerDelegateProtocol& operator=(const DownLoadManagerDelegateProtocol&) = delete;
    virtual ~DownLoadManagerDelegateProtocol() = default;

    virtual void onError(DownLoadManager* manager, DownLoadManager::ErrorCode code) = 0;
    /// Not called when the server keeps the size to itself.
    virtual void onProgress(DownLoadManager* manager, int percent) = 0;
    virtual void onSuccess(DownLoadManager* manager) = 0;

private:
    friend DownLoadManager;
    /// Owns nothing: it is there to expire with this object.
    std::shared_ptr<DownLoadManagerDelegateProtocol> self{this, [](auto*) {}};
};

} // namespace quxanta

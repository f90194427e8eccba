#pragma once

#include "CellManager/CellUI.h"
#include "platform/DownLoadManager.h"
#include "tv/Popup.h"

namespace quxanta {

/// The self-update: when the server offers a newer version it asks the player, downloads the package behind a progress
/// bar and hands it to the system to install. The question cannot be dismissed, since such an update is compulsory.
class CellUiDownload : public CellUI, public DownLoadManagerDelegateProtocol, public vela2d::Singleton<CellUiDownload> {
public:
    void start() override;

    /// For when the application's configuration has arrived.
    void processAutoUpdate();
    /// Does nothing while a download runs. A package that an earlier run finished is not fetched again, and one that
    /// would not come over HTTPS is refused.
    void startDownload();
    void installUpdate();
    /// Installs one of the data store's other downloads.
    void installCustomApk(const std::string& storageName);
    /// Clears away the package of an earlier update.
    void deleteApk();
    void showDownloading(bool show, int percent);

    void onError(DownLoadManager* manager, DownLoadManager::ErrorCode code) override;
    void onProgress(DownLoadManager* /*manager*/, int percent) override { showDownloading(true, percent); }
    void onSuccess(DownLoadManager* manager) override;

    /// 10203 is "1.2.3".
    static std::string getStringVersionByIntVersion(int version);

private:
    /// Tells the player, and the analytics, why there is no update.
    void tellFailure(const std::string& reason);
    void endDownload();

    vela2d::NodeRef<Tv::Popup> progress;
};

} // namespace quxanta

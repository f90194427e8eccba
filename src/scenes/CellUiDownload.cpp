#include "scenes/CellUiDownload.h"

#include "CellManager/CellMessageBox.h"
#include "channels/CDataCollect.h"
#include "channels/SysfuncPlus.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "engine/http/Transfer.h"
#include "engine/widgets/LoadingBar.h"
#include "game/GameData.h"
#include "platform/StringUtils.h"
#include "ui/ZOrder.h"

namespace quxanta {

using namespace vela2d;
using StringUtils::UTF8Str;
using Tv::Popup;

namespace {

constexpr const char* kPackagePathKey = "KW_DATA_APKPATH";
constexpr const char* kDownloadedKey = "KW_DATA_DOWNLOADSUCCESS";
constexpr int kAskThePlayer = 1;
constexpr int kVersionBase = 100;
/// Why an update that would not come over HTTPS is refused, before it is fetched or when a redirect would leave HTTPS.
constexpr const char* kInsecureAddress = "更新地址不安全";

GameData& data()
{
    return *GameData::getInstance();
}

KeyValueStore& store()
{
    return *KeyValueStore::getInstance();
}

/// Empty if the server's address ends in a name that may not be written.
std::string packagePath()
{
    return FileUtils::getInstance()->writablePathFor(data().apkName);
}

/// A box that stays when it is confirmed.
void insist(const std::string& title, const std::string& message, CellMessageBox::Action onOk)
{
    CellMessageBox::getInstance()->start(UTF8Str(title), UTF8Str(message), CellMessageBox::kOkLayout, 0,
                                         std::move(onOk));
}

/// False, and a box that says so, when there is no package at the path.
bool install(const std::string& path)
{
    const bool found = !path.empty() && FileUtils::getInstance()->isFileExist(path);
    if (found)
        SysfuncPlus::instance()->installApk(path);
    else
        CellMessageBox::tell(UTF8Str("安装失败"), UTF8Str("没有找到下载的文件"));
    return found;
}

std::string reasonFor(DownLoadManager::ErrorCode code)
{
    switch (code) {
    case DownLoadManager::DOWNLOAD_CREATE_FILE_FAILED: return "无法创建文件";
    case DownLoadManager::DOWNLOAD_TRANSFER_FAILED: return "下载超时请稍后再试";
    case DownLoadManager::DOWNLOAD_INTERRUPTED: return "下载中断请稍后再试";
    case DownLoadManager::DOWNLOAD_REFUSED_NOT_HTTPS: return kInsecureAddress;
    default: return "未知原因";
    }
}

} // namespace

void CellUiDownload::start()
{
    FileUtils::getInstance()->addSearchPath("Download/");
    CellUI::start();
}

void CellUiDownload::processAutoUpdate()
{
    // After a new login the configuration arrives again, and the package now being written is no leftover.
    if (data().downloadManager)
        return;
    deleteApk();
    if (data().appVersion >= data().configVersion || data().appUpdateURL.empty())
        return;
    start();
    data().downloadURL = data().appUpdateURL;
    data().updating = true;
    if (data().updateMode == kAskThePlayer)
        insist("更新提示", data().updateDesc, [this] { startDownload(); });
}

void CellUiDownload::startDownload()
{
    if (data().downloadManager || data().downloadURL.empty())
        return;
    // Whatever is fetched here is installed, so it must come from the server that the address names.
    if (!isHttps(data().downloadURL))
        return tellFailure(kInsecureAddress);
    if (const auto slash = data().downloadURL.rfind('/'); slash != std::string::npos)
        data().apkName = data().downloadURL.substr(slash + 1);
    const std::string path = packagePath();
    store().setString(kPackagePathKey, path);

    const auto download = data().downloadManager = DownLoadManager::create();
    download->setDelegate(this);
    download->setHttpsOnly(true);
    if (FileUtils::getInstance()->isFileExist(path) && store().getBool(kDownloadedKey))
        return onSuccess(download.get());
    store().setBool(kDownloadedKey, false);
    download->start(data().downloadURL, data().apkName);
}

void CellUiDownload::installUpdate()
{
    // Asking the system to install is not installing: the player may turn its installer down, and the success box
    // stays to ask again, so the package stays known for as long as it lies there. A later run fetches it afresh.
    if (!install(store().getString(kPackagePathKey)))
        return;
    store().setBool(kDownloadedKey, false);
    data().updating = false;
}

void CellUiDownload::installCustomApk(const std::string& storageName)
{
    const auto other = data().otherDownloads.find(storageName);
    if (other != data().otherDownloads.end() && install(other->second->getStoragePath()))
        data().otherDownloads.erase(other);
}

void CellUiDownload::deleteApk()
{
    if (const std::string path = packagePath(); !path.empty())
        SysfuncPlus::instance()->deleteApk(path);
}

void CellUiDownload::showDownloading(bool show, int percent)
{
    if (!show) {
        if (Popup::isOpen(progress))
            progress->close();
        return;
    }
    if (!Popup::isOpen(progress))
        progress = Popup::show("Download/Download.csb", ZOrder::kDownloadProgress);
    if (auto* bar = progress ? progress->find<LoadingBar>("KW_DOWNLOAD_BAR") : nullptr)
        bar->setPercent(static_cast<float>(percent));
    writeText(progress, "KW_DOWNLOAD_PROGRESS", std::to_string(percent));
}

void CellUiDownload::onError(DownLoadManager* manager, DownLoadManager::ErrorCode code)
{
    const std::string storageName = manager->getStorageName();
    endDownload();
    data().otherDownloads.erase(storageName);
    tellFailure(reasonFor(code));
}

void CellUiDownload::onSuccess(DownLoadManager* manager)
{
    const std::string storageName = manager->getStorageName();
    endDownload();
    if (data().otherDownloads.contains(storageName))
        return installCustomApk(storageName);
    store().setBool(kDownloadedKey, true);
    insist("下载成功", "下载完成点击确定安装", [this] { installUpdate(); });
}

std::string CellUiDownload::getStringVersionByIntVersion(int version)
{
    if (version == 0)
        return {};
    std::string lesserParts;
    for (; version / kVersionBase != 0; version /= kVersionBase)
        lesserParts.insert(0, '.' + std::to_string(version % kVersionBase));
    return std::to_string(version) + lesserParts;
}

void CellUiDownload::tellFailure(const std::string& reason)
{
    CellMessageBox::tell(UTF8Str("下载报错啦"), UTF8Str(reason));
    CDataCollect::sharedData()->onCustomTimesEveQX("80944", "更新失败", {{"更新失败原因", reason}});
}

void CellUiDownload::endDownload()
{
    data().downloadManager = nullptr;
    showDownloading(false, 0);
}

} // namespace quxanta

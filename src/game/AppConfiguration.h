#pragma once

#include "game/Version.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quxanta {
class DownLoadManager;
}

/// What the server says about the application itself (its activity page, a newer version to install), and how far the
/// self-update has got.
class AppConfiguration {
public:
    std::string appConfig; ///< "key=value;" pairs, in GBK.
    Version appInfoVersion;

    // Taken from `appConfig` by `parseAppConfigUpdate`.
    std::string appUpdateURL;
    std::string huoDongURL; ///< The activity page (huodong: activity).
    int updateMode = 0;
    int configVersion = 0; ///< The newest version of the application.
    std::string updateDesc;

    int appVersion = 0; ///< The running one.

    std::string downloadURL;
    bool updating = false;
    std::string apkName = "tmpApk";
    std::shared_ptr<quxanta::DownLoadManager> downloadManager;
    std::map<std::string, std::shared_ptr<quxanta::DownLoadManager>> otherDownloads; ///< By storage name.

    void parseAppConfigUpdate();
    /// The running version as one number: 1.2.3 is 10203.
    static int makeAppVersion();
    static int makeAppVersion(std::string_view dotted);

    // A new text arrives in pieces, and is dropped if one of them could not be read.
    void beginReceivingAppConfig();
    void receiveAppConfigPiece(std::string_view piece);
    void markAppConfigIncomplete() { incomplete = true; }
    void endAppConfigPieces();
    /// Stores the text under the server's version, unless that is the one already stored.
    void finishReceivingAppConfig(const Version& current);

    void saveAppInfoVer() const;
    void loadAppInfoVer();
    void saveAppConfig() const;
    void loadAppConfig();

private:
    std::string appConfigBuffer;
    bool incomplete = false;
};

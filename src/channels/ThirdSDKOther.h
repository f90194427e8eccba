#pragma once

#include "channels/SDKID.h"
#include "engine/core/Singleton.h"

#include <string>
#include <vector>

namespace quxanta {

/// What providers ask of a game besides payments, logins and advertisements.
class ThirdSDKOther : public vela2d::Singleton<ThirdSDKOther> {
public:
    /// Two account providers insist on their own way out of the game. True if one of them has taken the key.
    bool doKeyBackClicked();

    /// Calls a function of that channel's plug-in by name, with each of `params` as a string of its own.
    void callFuncWithParam(SDKID id, const std::string& name, const std::vector<std::string>& params);
};

} // namespace quxanta

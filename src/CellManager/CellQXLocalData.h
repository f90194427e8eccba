#pragma once

#include "CellManager/CellLocalData.h"

namespace quxanta {

/// The user id and password of the last successful login.
class CellQXLocalData : public CellLocalData, public vela2d::Singleton<CellQXLocalData> {
public:
    bool loadData() override { return true; }

    void setUserID(const std::string& userId);
    std::string getUserID() const;
    void setPassword(const std::string& password);
    /// The deployment's default password when none is stored.
    std::string getPassword() const;
};

} // namespace quxanta

#pragma once

#include "CellManager/CellUI.h"

namespace quxanta {

/// A login for devices with a pointer and a keyboard: with a typed account, or with the deployment's guest account.
class CellLoginUI : public CellUI, public vela2d::Singleton<CellLoginUI> {
public:
    void start() override;
    void onButtonClick(const std::string& name) override;

private:
    void open(const std::string& layoutPath, std::initializer_list<const char*> buttons);
    void logIn(const std::string& user, const std::string& password);
};

} // namespace quxanta

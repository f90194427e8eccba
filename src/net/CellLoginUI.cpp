#include "net/CellLoginUI.h"

#include "CellManager/CellHintLoading.h"
#include "CellManager/CellMessageBox.h"
#include "CellManager/Deployment.h"
#include "net/CellLogin.h"
#include "net/TransmitLogin.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace quxanta {
namespace {

constexpr const char* kGuestButton = "AtuoLogin";
constexpr const char* kAccountButton = "Login";
constexpr const char* kSubmitButton = "KW_BTN_LOGIN";
constexpr float kPressZoom = 0.2f;
constexpr int kHintSeconds = 30;

void showBox(const std::string& title, const std::string& text)
{
    CellMessageBox::getInstance()->start(title, text, CellMessageBox::kOkCancelLayout, 0, nullptr);
}

void showResult(Cell*, bool ok, int)
{
    CellHintLoading::getInstance()->hide();
    const CellLogin& login = *CellLogin::getInstance();
    const SelfProtocolData& self = login.getSelfProtocolData();
    if (ok)
        showBox("登录成功", fmt::format("昵称:{}\n游戏币:{}\n", self.nickName, self.wealth));
    else
        showBox("登录失败", login.getErrorMsg());
}

} // namespace

void CellLoginUI::start()
{
    open("LoginMain.csb", {kGuestButton, kAccountButton});
}

void CellLoginUI::onButtonClick(const std::string& name)
{
    if (name == kAccountButton) {
        open("Login.csb", {kSubmitButton});
    } else if (name == kGuestButton) {
        logIn(Deployment::get("AUTO_LOGIN_ACCOUNT"), Deployment::get("AUTO_LOGIN_PASSWORD"));
    } else if (name == kSubmitButton) {
        const std::string user = UIManager::getInstance()->getText("KW_EDIT_USERNAME");
        if (user.empty())
            return showBox("系统错误", "用户名不能为空");
        logIn(user, UIManager::getInstance()->getText("KW_EDIT_PASSWORD"));
    }
}

void CellLoginUI::open(const std::string& layoutPath, std::initializer_list<const char*> buttons)
{
    UIManager& ui = *UIManager::getInstance();
    const vela2d::NodePtr root = ui.getSceneRoot() ? ui.loadCSB(layoutPath) : nullptr;
    if (!root)
        return;
    ui.getSceneRoot()->addChild(root);
    for (const char* button : buttons) {
        ui.registerClickEvent(button);
        ui.setButtonPressedScale(button, kPressZoom);
    }
    CellUI::start();
}

void CellLoginUI::logIn(const std::string& user, const std::string& password)
{
    CellHintLoading::getInstance()->show("正在登入账号,请稍等...", nullptr, kHintSeconds, "", "Loading/Loading.csb");
    TransmitLogin::getInstance()->addCellCallBack(this, showResult);
    TransmitLogin::getInstance()->start(user, password);
}

} // namespace quxanta

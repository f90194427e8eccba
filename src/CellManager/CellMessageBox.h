#pragma once

#include "CellManager/CellUI.h"

namespace quxanta {

/// One message box of the stack.
struct MsgBoxCache {
    vela2d::NodeRef<> node;
    std::string title;
    std::string message;
    std::string layoutPath;
    int tag = 0;
    std::string key; ///< the prefix of its widgets' names
    std::vector<std::string> buttons;
};

/// Modal boxes with a title, a message and up to three buttons. They stack, the newest in front, and a box under the
/// front one's key only changes that one's texts. Enter on OK or Cancel calls the caller's function, which must close
/// the box: most end in `Tv::TvControl::onDialogCancel`. When the last box closes the cell reports its tag, as a
/// success for OK. Without a scene root nothing is shown.
class CellMessageBox : public CellUI, public vela2d::Singleton<CellMessageBox> {
public:
    using Action = std::function<void()>;
    using Buttons = std::vector<std::string>;

    static constexpr const char* kOkLayout = "MessageBox/csb/MB_Ok.csb";
    static constexpr const char* kOkCancelLayout = "MessageBox/csb/MB_Ok_Cancel.csb";
    static constexpr const char* kRelinkCancelLayout = "MessageBox/csb/MB_Relink_Cancel.csb";

    /// A box that only informs: its one button closes it.
    static void tell(const std::string& title, const std::string& message);

    /// Forgets every box.
    bool init() override;

    void start() override {}
    virtual void start(const std::string& title, const std::string& message, const std::string& layoutPath, int tag,
                       Action onOk, Action onCancel = nullptr);
    virtual void start(const std::string& title, const std::string& message, const std::string& layoutPath,
                       const Buttons& buttons, int tag, Action onOk, Action onCancel);
    virtual void start(const std::string& title, const std::string& message, const std::string& layoutPath,
                       const std::string& boxKey, int tag, Action onOk, Action onCancel);
    virtual void start(const std::string& title, const std::string& message, const std::string& layoutPath,
                       const std::string& boxKey, const Buttons& buttons, int tag, Action onOk, Action onCancel);
    virtual std::string getMessageBoxKeyByString(const std::string& title, const std::string& message) const
    {
        return title + message;
    }

    /// The OK, Cancel or Close button of any box closes the front one.
    void onButtonClick(const std::string& name) override;
    void onButtonClickEvent(vela2d::Node* sender) override;

    /// Closes the front box, if there is one, as its OK button would. The focus is left to the caller.
    void closeFrontBox();
    /// Null when no box is shown.
    vela2d::Node* getFrontBox() const;

private:
    void open(MsgBoxCache box, Action onOk, Action onCancel);
    void bringFrontBoxUp();

    std::vector<MsgBoxCache> boxes; ///< the front one last
    vela2d::NodeRef<> sceneRoot;    ///< that they were placed on
    int lastClosedTag = 0;
    bool closedByClick = false;
};

} // namespace quxanta

#pragma once

#include <functional>
#include <string>

namespace quxanta {

/// The box that tells of trouble with the link and offers to link again. The title screen says what its buttons do.
class RelinkBox {
public:
    void setFunc_Ok(std::function<void()> action) { onRelink = std::move(action); }
    void setFunc_Cancel(std::function<void()> action) { onCancel = std::move(action); }

protected:
    void showRelinkBox(const std::string& title, const std::string& text) const;

private:
    std::function<void()> onRelink;
    std::function<void()> onCancel;
};

} // namespace quxanta

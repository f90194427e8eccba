#pragma once

#include "CellManager/Cell.h"

namespace quxanta {

/// A cell that waits for a web server. From the frame after its start until its result, it hears the outcome of every
/// request, and picks out its own by number.
class CellHttp : public Cell {
public:
    ~CellHttp() override { CellHttp::unsubscribe(); }

    void start() override;

    /// `body` says what went wrong if the transfer did not work.
    virtual void onHttpResult(int /*requestId*/, bool /*ok*/, const char* /*body*/) {}

    /// What the player is told about the result.
    virtual std::string getMessage() const { return message; }
    virtual void setMessage(const std::string& text) { message = text; }

protected:
    void unsubscribe() override;

private:
    std::string message;
};

} // namespace quxanta

#pragma once

#include "engine/widgets/Widget.h"

namespace vela2d {

/// Any widget whose content is a text, however it draws it.
class Label : public Widget {
public:
    virtual void setString(std::string text) = 0;
    virtual const std::string& getString() const = 0;

    const std::string* displayedText() const override { return &getString(); }
};

} // namespace vela2d

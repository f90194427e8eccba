#pragma once

#include <string>

namespace quxanta {

/// "Deployment.xml": the keys, addresses and account ids that belong to one installation of the game rather than to the
/// game. docs/settings.md lists them. The file is read once, on the first question.
class Deployment {
public:
    /// Empty for a setting that is absent.
    static std::string get(std::string_view key);
};

} // namespace quxanta

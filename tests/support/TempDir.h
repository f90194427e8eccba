#pragma once

#include <string>
#include <string_view>

namespace support {

/// A fresh folder that goes, with all it holds, when this object does.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// Does not end with a slash.
    const std::string& path() const { return folder; }
    /// Makes the folders on the way, and answers the file's full path.
    std::string write(const std::string& name, std::string_view bytes) const;
    /// Empty for a file that is not there.
    std::string read(const std::string& name) const;

private:
    std::string folder;
};

/// Makes `to` a copy of `from`, with all that it holds, in place of whatever it held.
void copyFolder(const std::string& from, const std::string& to);

} // namespace support

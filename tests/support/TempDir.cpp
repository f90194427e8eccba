/*
 * Creates a uniquely named folder for each object, reads and writes files in it, and deletes it at
 * the end.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

TempDir::TempDir() : folder(std::filesystem::temp_directory_path() / "pelliquo-XXXXXX")
{
    // Replaces the X's in `folder` itself, so the string then holds the real path.
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), folder);
}

TempDir::~TempDir()
{
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TempDir::write(const std::string& name, std::string_view bytes) const
{
    const auto file = std::filesystem::path(folder) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void copyFolder(const std::string& from, const std::string& to)
{
    // Without this, files that `from` lacks would survive in `to`.
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

std::string TempDir::read(const std::string& name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(folder + '/' + name, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace support

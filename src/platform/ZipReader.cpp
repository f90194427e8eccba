#include "platform/ZipReader.h"

#include <minizip/unzip.h>

#include <array>
#include <fstream>

namespace quxanta {
namespace {

constexpr std::size_t kLongestName = 512;
constexpr std::size_t kBlockSize = 8192;

} // namespace

ZipReader::ZipReader(const std::string& path) : archive(unzOpen64(path.c_str()), unzClose) {}

bool ZipReader::forEachEntry(const std::function<bool(const std::string&, ZipReader&)>& visit)
{
    unz_global_info64 contents{};
    if (!archive || unzGetGlobalInfo64(archive.get(), &contents) != UNZ_OK)
        return false;
    for (ZPOS64_T index = 0; index < contents.number_entry; ++index) {
        if (index > 0 && unzGoToNextFile(archive.get()) != UNZ_OK)
            return false;
        unz_file_info64 entry{};
        std::string name(kLongestName, '\0');
        if (unzGetCurrentFileInfo64(archive.get(), &entry, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            entry.size_filename > kLongestName)
            return false;
        name.resize(entry.size_filename);
        if (!visit(name, *this))
            return false;
    }
    return true;
}

bool ZipReader::extractEntry(const std::string& path)
{
    if (unzOpenCurrentFile(archive.get()) != UNZ_OK)
        return false;
    std::ofstream file(path, std::ios::binary);
    std::array<char, kBlockSize> block;
    int count = 0;
    while (file && (count = unzReadCurrentFile(archive.get(), block.data(), block.size())) > 0)
        file.write(block.data(), count);
    file.close();
    // Closing the entry is what compares the checksum.
    return unzCloseCurrentFile(archive.get()) == UNZ_OK && count == 0 && file;
}

} // namespace quxanta

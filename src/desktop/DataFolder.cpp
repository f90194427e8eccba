#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

namespace desktop {

DataFolder::DataFolder(std::filesystem::path path) : folder(std::move(path))
{
    const auto refuse = [this](std::error_code reason) {
        throw std::system_error(reason, "cannot write to the data folder " + folder.string());
    };

    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) // it will hold the player's login
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (!error)
        std::filesystem::create_directory(writable(), error);
    if (error)
        refuse(error);

    lock = Descriptor(open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (lock.get() < 0 || access(folder.c_str(), W_OK) != 0 || access(writable().c_str(), W_OK) != 0)
        refuse({errno, std::generic_category()});
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("another game is using the data folder " + folder.string());
}

} // namespace desktop

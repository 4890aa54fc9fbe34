/*
 * Reads, writes and renames whole files in one folder through POSIX calls. Write is Replace
 * without a second name. Replace makes sure of the folder, has WriteTemporary fill and sync a file
 * beside the target, then renames that file over the target. The content is synced before the
 * rename and the folder after it, so the target's name does not come to stand for content that is
 * not yet on disk. Append skips all this and adds to the file in place.
 */
#include "engine/FileStorage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int descriptor, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        // A write may take fewer bytes than offered, so each pass continues after the bytes
        // already written. If 4096 of 10000 bytes went out, the next call offers the remaining
        // 5904.
        const ssize_t result = ::write(descriptor, content.data() + written, content.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too; retrying it could loop for ever.
        if (result <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

bool SyncDescriptor(int descriptor) {
#if defined(__APPLE__)
    // fsync on Apple platforms does not reach the disk itself.
    return ::fcntl(descriptor, F_FULLFSYNC) == 0 || ::fsync(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

// "cannot write /folder/save.json.tmp: No space left on device", from errno.
std::string Failure(const char* what, const std::string& path) {
    // Reads errno, so it must be called before any cleanup such as unlink, which could overwrite
    // the value.
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

} // namespace

FileStorage::FileStorage(std::string folder) : _folder(std::move(folder)) {}

std::string FileStorage::DefaultFolder() {
    // A variable that is set but empty counts as unset, otherwise the path would start at the
    // root.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return std::string(dataHome) + "/quillbrook";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quillbrook";
    }
    // With neither variable set, the folder is relative to the working directory.
    return "quillbrook-data";
}

std::string FileStorage::PathOf(const std::string& name) const {
    return _folder + "/" + name;
}

bool FileStorage::EnsureFolder() const {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // The result of the creation is not looked at: what counts is whether a folder is there now. A
    // plain file of that name gives false.
    return std::filesystem::is_directory(_folder, error);
}

void FileStorage::SyncFolder() const {
    const int descriptor = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: a folder that cannot be opened or synced is not reported to the caller.
    if (descriptor >= 0) {
        SyncDescriptor(descriptor);
        ::close(descriptor);
    }
}

std::optional<std::string> FileStorage::Read(const std::string& name, std::size_t maxBytes) const {
    const int descriptor = ::open(PathOf(name).c_str(), O_RDONLY);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string content;
    char buffer[16384];
    bool failed = false;
    for (;;) {
        const ssize_t result = ::read(descriptor, buffer, sizeof buffer);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            failed = true;
            break;
        }
        if (result == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(result));
        // Tested after each block, so a file of exactly maxBytes is accepted, and at most one
        // buffer beyond the limit is held before a larger one is given up.
        if (content.size() > maxBytes) {
            failed = true;
            break;
        }
    }
    ::close(descriptor);
    if (failed) {
        return std::nullopt;
    }
    return content;
}

bool FileStorage::WriteTemporary(const std::string& temporary, const std::string& content,
                                 std::string& problem) const {
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        problem = Failure("cannot create", temporary);
        return false;
    }
    bool ok = WriteAll(descriptor, content);
    if (!ok) {
        problem = Failure("cannot write", temporary);
    } else if (ok = SyncDescriptor(descriptor); !ok) {
        problem = Failure("cannot sync", temporary);
    }
    // The close comes first in the condition so that it runs even after a failed write. An earlier
    // failure keeps its own message.
    if (::close(descriptor) != 0 && ok) {
        ok = false;
        problem = Failure("cannot close", temporary);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

bool FileStorage::Write(const std::string& name, const std::string& content) {
    std::string problem;
    // The empty previous name skips the step that keeps the old file.
    return Replace(name, content, std::string(), problem);
}

bool FileStorage::Replace(const std::string& name, const std::string& content,
                          const std::string& previousName, std::string& problem) {
    if (!EnsureFolder()) {
        problem = "the folder " + _folder + " does not exist and cannot be created";
        return false;
    }
    const std::string target = PathOf(name);
    const std::string temporary = target + TemporarySuffix;
    if (!WriteTemporary(temporary, content, problem)) {
        return false;
    }
    // The old file steps aside under its second name first; while neither rename is done, or
    // between the two, one of the two names holds a complete file.
    if (!previousName.empty() && ::rename(target.c_str(), PathOf(previousName).c_str()) != 0 &&
        errno != ENOENT) {
        // ENOENT does not lead here: it means there is no old file to keep, as on the first write.
        // The message is built before unlink can change errno.
        problem = Failure("cannot rename", target);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        problem = Failure("cannot rename", temporary);
        ::unlink(temporary.c_str());
        // The old file may already lie under previousName and is not moved back; the sync makes
        // that rename last.
        SyncFolder();
        return false;
    }
    SyncFolder();
    return true;
}

bool FileStorage::Exists(const std::string& name) const {
    struct stat status {};
    // A folder of that name does not count as an existing file.
    return ::stat(PathOf(name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FileStorage::Delete(const std::string& name) {
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) {
        return false;
    }
    SyncFolder();
    return true;
}

bool FileStorage::Rename(const std::string& from, const std::string& to) {
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
        return false;
    }
    SyncFolder();
    return true;
}

std::optional<std::size_t> FileStorage::Size(const std::string& name) const {
    struct stat status {};
    if (::stat(PathOf(name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(status.st_size);
}

bool FileStorage::Append(const std::string& name, const std::string& content) {
    if (!EnsureFolder()) {
        return false;
    }
    const int descriptor = ::open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return false;
    }
    const bool written = WriteAll(descriptor, content);
    // The close stands first so that the descriptor is released even when the write failed.
    return ::close(descriptor) == 0 && written;
}

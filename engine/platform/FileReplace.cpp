#include "engine/platform/FileReplace.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

// How many fresh temporary names are tried before giving up.
constexpr int kNameAttempts = 16;

bool failWith(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

std::string errnoText() { return std::strerror(errno); }

// Whether the name is free or holds a regular file (not followed if it is a link).
bool mayReplace(const std::string& path, std::string* reason) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return true;
        return failWith(reason, errnoText());
    }
    if (!S_ISREG(status.st_mode)) return failWith(reason, "it is not a regular file");
    return true;
}

// A temporary file of a new name beside `path`, open for writing; -1 on failure.
int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view data, std::string* reason) {
    if (!mayReplace(path, reason)) return false;
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) return failWith(reason, errnoText());
    bool done = writeAll(fd, data) && ::fsync(fd) == 0;
    std::string failure = done ? std::string() : errnoText();
    if (::close(fd) != 0 && done) {
        done = false;
        failure = errnoText();
    }
    // Checked again just before the rename: the name may have been taken meanwhile.
    if (done && !mayReplace(path, &failure)) done = false;
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
        done = false;
        failure = errnoText();
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return failWith(reason, failure);
    }
    return true;
}

}  // namespace eng

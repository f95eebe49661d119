/*
 * Gives a test its own temporary directory, with helpers to write and read files there.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "emberfox-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
        _path = ::mkdtemp(pattern.data());
    }
    ~ScratchDirectory() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the same directory a second time.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The directory, ending with '/'.
    std::string path() const { return _path + "/"; }
    std::string file(const std::string& name) const { return path() + name; }

    std::string write(const std::string& name, const std::string& contents) const {
        const std::string full = file(name);
        // The name may contain subfolders, which are created here.
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        // The temporary stream closes at the end of this statement, so the contents are written
        // out before the path is returned.
        std::ofstream(full, std::ios::binary) << contents;
        return full;
    }

private:
    std::string _path;
};

inline std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test

#pragma once
// What the key-value store benchmarks share: a scratch folder for the store's files,
// the bytes the process has written so far, and the names of the saved keys.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace store_bench {

// A fresh folder, removed with everything in it at the end.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "emberfox-bench-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~ScratchDirectory() { std::filesystem::remove_all(_path); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// What the process has written so far, from /proc/self/io.
struct ProcessIo {
    long long written = 0;  // every byte handed to write() (wchar)
    long long disk = 0;     // what reached the block device (write_bytes; 0 on tmpfs)
};

inline ProcessIo readProcessIo() {
    ProcessIo io;
    std::ifstream in("/proc/self/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value) {
        if (name == "wchar:") io.written = value;
        if (name == "write_bytes:") io.disk = value;
    }
    return io;
}

// The name of saved key `i`, as long as the game's keys.
inline std::string keyName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "saved_key_%03d", i);
    return name;
}

}  // namespace store_bench

#pragma once
// A fresh directory under the system's temporary folder, deleted with everything in it
// when the object goes away.

#include <string>

namespace eng::test {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    // Ends with '/'.
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace eng::test

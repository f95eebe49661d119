#pragma once
// The writable directory of a run: where the game keeps its save ("save.sqlite"), the
// settings and font files it downloads, its share screenshot, and where the window's
// screenshot key writes.
//
// A window run uses the user's data folder ($XDG_DATA_HOME/emberfox, or
// ~/.local/share/emberfox); a headless run a fresh temporary folder, removed with the
// object, so that every script starts from a first launch. Either can be replaced by a
// folder named on the command line, which is kept.

#include <optional>
#include <string>

class DataDirectory {
public:
    // The folder at `path`, made when missing; nothing when it cannot be made.
    static std::optional<DataDirectory> at(const std::string& path);
    static std::optional<DataDirectory> userDefault();
    static std::optional<DataDirectory> fresh();

    DataDirectory(DataDirectory&& other) noexcept;
    DataDirectory& operator=(DataDirectory&&) = delete;
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

    // Always ends with '/'.
    const std::string& path() const { return _path; }
    bool isTemporary() const { return _temporary; }

private:
    DataDirectory(std::string path, bool temporary);

    std::string _path;
    bool _temporary;
};

// The user's data folder for the game, from the environment; empty when neither
// XDG_DATA_HOME nor HOME is set.
std::string userDataPath();

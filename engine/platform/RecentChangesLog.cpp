/*
 * Writes and reads back a log of commits as checksummed binary records. A Record gathers items
 * into a payload, append frames it with length and CRC and writes it at the tracked end of the
 * file, and the static read replays a file from its start into maps. Reading needs no log object,
 * just a path. A log must be reset before its first append and again after a failed one; _size
 * carries that state, with 0 meaning not ready.
 */
#include "engine/platform/RecentChangesLog.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace eng {
namespace {

// These numbers are stored in the file, so changing one makes existing logs read wrongly.
enum class Tag : uint8_t { Bool = 0, Int = 1, String = 2, Point = 3 };

// The most a record may claim to hold; anything larger is damage.
constexpr uint32_t kMostPayloadBytes = 64u << 20;

// The common reflected CRC-32, one table lookup per byte; "123456789" gives 0xCBF43926. The table
// is built on the first call.
uint32_t crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void putU32(std::string& out, uint32_t value) {
    // Lowest byte first, whatever the machine's order: 300 becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putText(std::string& out, const std::string& text) {
    putU32(out, static_cast<uint32_t>(text.size()));
    out += text;
}

// Reads little-endian numbers and texts from bytes, failing past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}
    bool atEnd() const { return _at == _bytes.size(); }
    std::optional<uint32_t> u32() {
        if (_bytes.size() - _at < 4) return std::nullopt;
        uint32_t value = 0;
        // The step through uint8_t matters where char is signed: a byte of 0x80 would otherwise
        // extend its sign over the higher bits.
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(_bytes[_at + i])) << (8 * i);
        _at += 4;
        return value;
    }
    std::optional<uint8_t> u8() {
        if (_at >= _bytes.size()) return std::nullopt;
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    std::optional<std::string_view> bytes(size_t count) {
        if (_bytes.size() - _at < count) return std::nullopt;
        const std::string_view part = _bytes.substr(_at, count);
        _at += count;
        return part;
    }
    std::optional<std::string> text() {
        const std::optional<uint32_t> length = u32();
        if (!length) return std::nullopt;
        const std::optional<std::string_view> part = bytes(*length);
        if (!part) return std::nullopt;
        return std::string(*part);
    }

private:
    std::string_view _bytes;
    size_t _at = 0;
};

// Lays one record's items over `contents`; false (changing nothing) when an item
// cannot be read.
bool apply(std::string_view payload, RecentChangesLog::Contents& contents) {
    // Items collect here first, so that a bad item late in the payload leaves contents as it was.
    RecentChangesLog::Contents record;
    Reader items(payload);
    while (!items.atEnd()) {
        const std::optional<uint8_t> tag = items.u8();
        std::optional<std::string> name = items.text();
        if (!tag || !name) return false;
        switch (static_cast<Tag>(*tag)) {
        case Tag::Bool: {
            const std::optional<uint8_t> flag = items.u8();
            if (!flag || *flag > 1) return false;
            record.entries.insert_or_assign(std::move(*name), *flag == 1);
            break;
        }
        case Tag::Int:
        case Tag::Point: {
            const std::optional<uint32_t> number = items.u32();
            if (!number) return false;
            const auto value = static_cast<int32_t>(*number);
            if (static_cast<Tag>(*tag) == Tag::Int) {
                record.entries.insert_or_assign(std::move(*name), value);
            } else {
                record.points.insert_or_assign(std::move(*name), value);
            }
            break;
        }
        case Tag::String: {
            std::optional<std::string> text = items.text();
            if (!text) return false;
            record.entries.insert_or_assign(std::move(*name), std::move(*text));
            break;
        }
        default: return false;
        }
    }
    // Records are applied in file order, so a later value replaces an earlier one for the same
    // key.
    for (auto& [key, entry] : record.entries) contents.entries.insert_or_assign(key, std::move(entry));
    for (const auto& [item, value] : record.points) contents.points.insert_or_assign(item, value);
    return true;
}

}  // namespace

RecentChangesLog::Contents RecentChangesLog::read(const std::string& path) {
    Contents contents;
    std::ifstream in(path, std::ios::binary);
    if (!in) return contents;
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file shorter than the header also compares unequal, so the substr below never starts past
    // the end.
    if (file.compare(0, kMagic.size(), kMagic) != 0) return contents;
    // The view is taken before the substr, so that records points into file itself and not into a
    // temporary copy.
    Reader records(std::string_view(file).substr(kMagic.size()));
    while (!records.atEnd()) {
        const std::optional<uint32_t> length = records.u32();
        const std::optional<uint32_t> crc = records.u32();
        if (!length || !crc || *length > kMostPayloadBytes) break;
        const std::optional<std::string_view> payload = records.bytes(*length);
        // The checksum is tested before any item is decoded. Stopping here keeps the records
        // already applied; after damage, the place where the next record starts cannot be relied
        // on.
        if (!payload || crc32(*payload) != *crc || !apply(*payload, contents)) break;
    }
    return contents;
}

void RecentChangesLog::Record::addEntry(const std::string& key, const KeyValueStore::Entry& entry) {
    if (const bool* flag = std::get_if<bool>(&entry)) {
        _payload += static_cast<char>(Tag::Bool);
        putText(_payload, key);
        _payload += static_cast<char>(*flag ? 1 : 0);
    } else if (const int32_t* number = std::get_if<int32_t>(&entry)) {
        _payload += static_cast<char>(Tag::Int);
        putText(_payload, key);
        putU32(_payload, static_cast<uint32_t>(*number));
    } else {
        _payload += static_cast<char>(Tag::String);
        putText(_payload, key);
        putText(_payload, std::get<std::string>(entry));
    }
}

// A point named "gem" takes 1 + 4 + 3 + 4 = 12 payload bytes, and 20 in the file with length and
// CRC.
void RecentChangesLog::Record::addPoint(const std::string& item, int32_t value) {
    _payload += static_cast<char>(Tag::Point);
    putText(_payload, item);
    putU32(_payload, static_cast<uint32_t>(value));
}

RecentChangesLog::~RecentChangesLog() {
    if (_fd >= 0) ::close(_fd);
}

// Reads errno, so it has to follow the failed call before anything else can change it.
bool RecentChangesLog::fail(const char* what) {
    _problem = std::string(what) + " " + _path + ": " + std::strerror(errno);
    return false;
}

bool RecentChangesLog::reset() {
    if (_fd < 0) {
        _fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (_fd < 0) return fail("cannot open");
    }
    // Set before the file is touched, so that a failure in either step below leaves the log
    // refusing appends.
    _size = 0;
    if (::ftruncate(_fd, 0) != 0) return fail("cannot empty");
    if (::pwrite(_fd, kMagic.data(), kMagic.size(), 0) != static_cast<ssize_t>(kMagic.size())) {
        return fail("cannot write");
    }
    _size = kMagic.size();
    return true;
}

bool RecentChangesLog::append(const Record& record) {
    if (_fd < 0 || _size == 0) {
        _problem = "the log " + _path + " was not reset";
        return false;
    }
    std::string bytes;
    bytes.reserve(record.payload().size() + 8);
    putU32(bytes, static_cast<uint32_t>(record.payload().size()));
    putU32(bytes, crc32(record.payload()));
    bytes += record.payload();
    const ssize_t written = ::pwrite(_fd, bytes.data(), bytes.size(), static_cast<off_t>(_size));
    if (written != static_cast<ssize_t>(bytes.size())) {
        // A short write sets no errno, so the message would show a stale one; a full disk is the
        // reason given instead.
        if (written >= 0) errno = ENOSPC;
        _size = 0;  // a cut-off record may follow the header now
        return fail("cannot append to");
    }
    _size += bytes.size();
    return true;
}

}  // namespace eng

// Plays a short session of the game on a server copy of the shipped settings tree
// whose leaf values the input changes: whatever numbers, texts and kinds of value a
// server sends, the game must never crash, hang, read out of bounds or trip the
// sanitizers, never store a count that is not a finite number of 0 or more, and
// never raise the heart balance.
//
// The input is a list of edits of five bytes and a payload: a leaf of the tree (two
// bytes, an index into its leaves in path order), what to put there (one byte), two
// bytes for a number or a length, then that many bytes of text for a text edit. The
// tree keeps its structure, so most inputs reach the game's own code rather than the
// loader's refusal of a broken tree. Simulated time is bounded; libFuzzer's -timeout
// bounds the real time of one input.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/PointManager.h"
#include "game/app/SaveData.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"
#include "tests/game/support/StoredCounts.h"

namespace {

using game::test::GameHarness;

constexpr int kStartPoints = 1000;

// Every leaf path of `tree`, sorted, so that an index means the same leaf in every run.
void collectLeaves(const eng::ValueMap& tree, const std::string& prefix, std::vector<std::string>& leaves) {
    for (const auto& [key, value] : tree) {
        const std::string path = prefix.empty() ? key : prefix + "/" + key;
        if (value.getType() == eng::Value::Type::Map) {
            collectLeaves(value.asValueMap(), path, leaves);
        } else {
            leaves.push_back(path);
        }
    }
}

// Reads the input's edits one at a time.
class Edits {
public:
    Edits(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool done() const { return _at + 5 > _size; }
    uint8_t byte() { return _data[_at++]; }
    uint16_t word() {
        const auto high = static_cast<uint16_t>(byte() << 8);
        return static_cast<uint16_t>(high | byte());
    }
    std::string text(size_t length) {
        length = std::min(length, _size - _at);
        std::string out(reinterpret_cast<const char*>(_data + _at), length);
        _at += length;
        return out;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};

// The value one edit puts at its leaf; null to remove the leaf.
eng::Value editedValue(uint8_t kind, uint16_t number, Edits& edits) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    switch (kind % 16) {
    case 0: return eng::Value();
    case 1: return eng::Value(kIntMax);
    case 2: return eng::Value(kIntMin);
    case 3: return eng::Value(0);
    case 4: return eng::Value(static_cast<int>(static_cast<int16_t>(number)));
    case 5: return eng::Value(kInf);
    case 6: return eng::Value(-kInf);
    case 7: return eng::Value(std::nan(""));
    case 8: return eng::Value(std::ldexp(static_cast<double>(static_cast<int16_t>(number)), number % 64 * 16 - 512));
    case 9: return eng::Value(static_cast<double>(static_cast<int16_t>(number)) / 256.0);
    case 10: return eng::Value(edits.text(number % 512));
    case 11: {
        // A long text: the payload repeated to about `number` x 4 bytes.
        const std::string unit = edits.text(16) + "あ";
        std::string text;
        while (text.size() < static_cast<size_t>(number) * 4) text += unit;
        return eng::Value(text);
    }
    case 12: return eng::Value("%n%s%d%x%p%99999999d%.99999f%%%ls%1$s");
    case 13: return eng::Value(std::to_string(static_cast<int16_t>(number)) + "99999999999999999999");
    case 14: return eng::Value(eng::ValueMap{{"x", eng::Value(1)}});
    default: return eng::Value(number % 2 == 0);
    }
}

eng::ValueMap editedTree(eng::ValueMap tree, const uint8_t* data, size_t size) {
    std::vector<std::string> leaves;
    collectLeaves(tree, "", leaves);
    std::sort(leaves.begin(), leaves.end());
    Edits edits(data, size);
    while (!edits.done()) {
        const std::string& leaf = leaves[edits.word() % leaves.size()];
        const uint8_t kind = edits.byte();
        const uint16_t number = edits.word();
        eng::Value value = editedValue(kind, number, edits);
        if (value.isNull()) {
            game::test::removeSetting(tree, leaf);
        } else {
            game::test::setSetting(tree, leaf, std::move(value));
        }
    }
    return tree;
}

// A game in play: a raid under way, classes owned, a boost in stock, hearts to spend.
void presetPlayedGame(eng::KeyValueStore& store) {
    store.setBoolForKey(SaveData::kShowPrologue, true);
    store.setBoolForKey(SaveData::kTutorialEnd, true);
    for (const char* count : {SaveData::kCurrentCount, SaveData::kTotalCount, SaveData::kHighestCount}) {
        store.setStringForKey(count, "5000000");
    }
    store.setIntegerForKey(SaveData::classCountKey(1), 12);
    store.setIntegerForKey(SaveData::classLevelKey(1), 2);
    store.setIntegerForKey(SaveData::classCountKey(2), 3);
    store.setIntegerForKey(SaveData::kFecundityLevel, 3);
    store.setIntegerForKey(SaveData::kDefenseCount, 1);
    store.setIntegerForKey(SaveData::kDefenseMax, 2);
    store.setIntegerForKey(SaveData::boostCountKey(1), 1);
    store.setBoolForKey(SaveData::kRaidNow, true);
    store.setIntegerForKey(SaveData::kRaidAttack, 5);
    store.setIntegerForKey(SaveData::kRaidCount, 2);
}

// Taps what is there; a widget the tree's values kept away is passed over.
void tapAndWait(GameHarness& h, std::string_view path, double seconds) {
    h.tap(path);
    h.advance(seconds);
}

void playSession(GameHarness& h) {
    h.advance(5.5);
    for (int tap = 0; tap < 3; ++tap) tapAndWait(h, "**/imgSquare/btnDoor", 0.1);
    h.advance(6);
    tapAndWait(h, "**/btnChara", 1.5);
    tapAndWait(h, "**/btnLvUp", 1);
    tapAndWait(h, "**/btnHeart", 1);
    tapAndWait(h, "**/btnYes", 1);
    tapAndWait(h, "**/btnShop", 1.5);
    tapAndWait(h, "**/btnItem02", 1);
    tapAndWait(h, "**/btnHeart", 1);
    tapAndWait(h, "**/btnYes", 1);
    tapAndWait(h, "**/btnClose", 1);
    tapAndWait(h, "**/btnItem01", 1);
    tapAndWait(h, "**/btnUse", 1.5);
    tapAndWait(h, "**/btnRecord", 1.5);
    tapAndWait(h, "**/btnHome", 3);
    h.background();
    h.foreground(3600);
    h.advance(3);
    h.background();
    h.foreground(100'000);
    h.advance(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameHarness h;
    h.writeServerSettings([&](eng::ValueMap& tree) { tree = editedTree(std::move(tree), data, size); });
    // The first byte chooses a fresh install or a game in play.
    const bool played = size == 0 || data[0] % 4 != 0;
    if (played) presetPlayedGame(h.store());
    common::PointManager::setPoint(kStartPoints);
    h.boot();
    if (played) {
        playSession(h);
    } else {
        // Through the prologue, a tap at a time.
        h.advance(5.5);
        for (int tap = 0; tap < 24; ++tap) {
            h.tapAt(eng::Vec2(320, 400));
            h.advance(2.5);
        }
    }

    for (const std::string& count : game::test::unsoundCounts(h.store())) {
        std::fprintf(stderr, "stored count out of bounds: %s\n", count.c_str());
        std::abort();
    }
    if (common::PointManager::getPoint() > kStartPoints) {
        std::fprintf(stderr, "the heart balance grew to %d\n", common::PointManager::getPoint());
        std::abort();
    }
    return 0;
}

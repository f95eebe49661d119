// The sounds and the armature files the generator writes.
#include "tools/artgen/AnimationArt.h"
#include "tools/artgen/SoundBank.h"
#include "tools/artgen/Synth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cstring>
#include <set>

namespace artgen {
namespace {

// Reads four bytes, least significant first, by starting at the highest: 22 56 00 00 in hex gives
// 0x5622, which is 22050. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended. The caller makes sure that at + 3 lies inside the string.
std::uint32_t le32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// The data size at offset 40 is in bytes, and a mono 16-bit sample takes two: 132300 bytes are
// 66150 samples, or 3 seconds at 22050 a second.
double seconds(const std::string& wav) { return le32(wav, 40) / 2.0 / kSampleRate; }

TEST(SoundBank, EveryIdHasADistinctMonoSixteenBitWav) {
    std::set<int> ids;
    std::set<std::string> bodies;
    std::size_t total = 0;
    for (const SoundEntry& e : soundEntries()) {
        ids.insert(e.id);
        const std::string wav = synthesiseSound(e.id);
        total += wav.size();
        // Stops the test here for a short string, because the checks below read fixed offsets in
        // the 44-byte header.
        ASSERT_GT(wav.size(), 44u) << e.id;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        // This word spans two 16-bit fields. Little-endian order puts the one at offset 20 in the
        // low half and the one at 22 in the high half; in the same way the bits per sample at 34
        // are the high half of the word at 32.
        EXPECT_EQ(le32(wav, 20) & 0xFFFF, 1u);          // PCM
        EXPECT_EQ(le32(wav, 20) >> 16, 1u);             // mono
        EXPECT_EQ(le32(wav, 24), 22050u);               // sample rate
        EXPECT_EQ(le32(wav, 32) >> 16, 16u);            // bits per sample
        EXPECT_EQ(le32(wav, 40), wav.size() - 44);      // data size
        EXPECT_EQ(wav, synthesiseSound(e.id)) << "not deterministic: " << e.id;
        bodies.insert(wav);
        if (e.id <= 4) {
            EXPECT_GE(seconds(wav), 3.0) << e.id;
        }
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 20, 21, 22, 23, 24, 25, 26}));
    // Equal sounds collapse to one element of the set, so matching sizes show that no two ids
    // share a body.
    EXPECT_EQ(bodies.size(), ids.size());
    EXPECT_GE(seconds(synthesiseSound(25)), 1.5);
    EXPECT_LT(total, 3u * 1024 * 1024);
}

TEST(SoundBank, TableMapsEveryIdToItsFile) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(soundTablePlist().c_str()));
    std::size_t n = 0;
    // Keys and values alternate as siblings in a plist dict. The counter doubles as the index into
    // the entries, so the table must keep their order; a surplus key makes at() throw, and the
    // count after the loop catches missing ones.
    for (pugi::xml_node k = doc.child("plist").child("dict").child("key"); k; k = k.next_sibling("key"), ++n) {
        const SoundEntry& e = soundEntries().at(n);
        EXPECT_EQ(std::stoi(k.text().get()), e.id);
        EXPECT_STREQ(k.next_sibling().name(), "string");
        EXPECT_EQ(k.next_sibling().text().get(), e.file);
    }
    EXPECT_EQ(n, soundEntries().size());
}

TEST(Armatures, FilesDescribeTheMovementsTheGameNeeds) {
    struct Case {
        ArmatureData data;
        bool loops;
    };
    for (const Case& c : {Case{loadingArmature(), false}, Case{arrowArmature(), true}}) {
        const nlohmann::json doc = nlohmann::json::parse(armatureToJson(c.data));
        EXPECT_EQ(doc["format"], "emberfox-armature");
        EXPECT_EQ(doc["version"], 1);
        EXPECT_EQ(doc["armature"], c.data.name);
        const auto& m = doc["movements"].at(0);
        EXPECT_EQ(m["loop"], c.loops);
        EXPECT_GE(m["duration"].get<int>(), 1);
        ASSERT_FALSE(m["displays"].empty());
        for (const auto& d : m["displays"]) {
            // Starting at -1 allows a first key on frame 0. Frames must then strictly increase, so
            // 0, 5, 5 fails at the third key, and none may lie beyond the duration.
            int last = -1;
            for (const auto& k : d["keys"]) {
                EXPECT_GT(k["frame"].get<int>(), last) << d["name"];
                EXPECT_LE(k["frame"].get<int>(), m["duration"].get<int>());
                last = k["frame"].get<int>();
            }
        }
    }
    const ArmatureData loading = loadingArmature();
    EXPECT_EQ(loading.name, "GrimlarkLoading");
    EXPECT_EQ(loading.width, 640);
    EXPECT_EQ(loading.height, 1136);
    // The cast comes before the division to keep the fraction: 50 frames at 20 a second are 2.5
    // seconds, not 2.
    const double lengthSeconds = static_cast<double>(loading.movements[0].duration) / loading.movements[0].frameRate;
    EXPECT_GE(lengthSeconds, 2.0);
    EXPECT_LE(lengthSeconds, 3.0);
    EXPECT_EQ(arrowArmature().name, "ArrowAnimation");
}

} // namespace
} // namespace artgen

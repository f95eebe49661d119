// The emberfox command line.

#include "hosts/HostOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// Feeds word lists to parseCommandLine without starting a process. Each test goes through parse,
// which returns the CommandLine together with the text written to the two streams, so options,
// exit status and messages can be checked side by side. A run that should go ahead has its options
// set; --help and mistakes leave them empty, and the exit status tells those two apart. The assets
// folder and demo.script must exist in the source tree, and expected absolute paths are built from
// the test's current directory.
struct Parsed {
    CommandLine commandLine;
    std::string out;
    std::string err;
};

Parsed parse(std::vector<std::string> words) {
    // The program name goes in before the pointers are taken: an insert may move the strings and
    // leave earlier c_str() pointers dangling. The list is the function's own copy, so the
    // pointers hold until the parse is done.
    words.insert(words.begin(), "emberfox");
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    std::ostringstream out;
    std::ostringstream err;
    CommandLine commandLine = parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {std::move(commandLine), out.str(), err.str()};
}

TEST(HostOptions, HelpListsEveryOptionAndTheScriptCommands) {
    const Parsed help = parse({"--help"});
    EXPECT_FALSE(help.commandLine.options);
    EXPECT_EQ(help.commandLine.exitStatus, kExitOk);
    for (const char* option : {"--help", "--headless", "--script", "--assets", "--data", "--seed", "--clock",
                               "--utc-offset", "--window", "--screenshots", "--inject-key"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " missing from:\n" << help.out;
    }
    for (const char* command : {"tap PATH", "drag X1 Y1 X2 Y2 SECONDS", "NAME[N]", "screenshot FILE"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command << " missing from:\n" << help.out;
    }
}

TEST(HostOptions, ReadsEveryOption) {
    const Parsed parsed = parse({"--headless", "--script", "-", "--assets", PROJECT_SOURCE_DIR "/assets", "--data",
                                 "/tmp/d", "--seed", "7", "--clock", "1700000000", "--utc-offset", "-3600", "--window",
                                 "750x1334", "--screenshots", "shots"});
    ASSERT_TRUE(parsed.commandLine.options) << parsed.err;
    const HostOptions& options = *parsed.commandLine.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptPath, "-");
    EXPECT_EQ(options.assetsDir, PROJECT_SOURCE_DIR "/assets");
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.clockStart, 1'700'000'000);
    EXPECT_EQ(options.utcOffset, -3600);
    EXPECT_EQ(options.window, (ScreenSize{750, 1334}));
    EXPECT_EQ(options.screenshotsDir, (std::filesystem::current_path() / "shots").string());
}

TEST(HostOptions, FoldersAreMadeAbsoluteAgainstTheCurrentDirectory) {
    const std::filesystem::path here = std::filesystem::current_path();
    const Parsed parsed = parse({"--script", "-", "--assets", ".", "--data", "some/data", "--screenshots", "/tmp/s"});
    ASSERT_TRUE(parsed.commandLine.options) << parsed.err;
    const HostOptions& options = *parsed.commandLine.options;
    // Joining keeps the dot: from /work the expected text is "/work/.", so the parser must not
    // normalise the path.
    EXPECT_EQ(options.assetsDir, (here / ".").string());
    EXPECT_EQ(options.dataDir, (here / "some/data").string());
    EXPECT_EQ(options.screenshotsDir, "/tmp/s");
    // An absent --data must stay empty and not turn into the current directory, or the mode could
    // not tell that its default is wanted.
    EXPECT_EQ(parse({"--script", "-"}).commandLine.options->dataDir, "") << "no folder: the mode's default";
}

TEST(HostOptions, SeedAndClockTakeTheirWholeRangeAndNoMore) {
    struct Case {
        const char* option;
        const char* value;
        bool taken;
    };
    // 18446744073709551615 is 2^64 - 1, and one more must be refused, not wrapped to 0. For the
    // clock, 9223372036854775807 is 2^63 - 1: it still fits a signed 64-bit number and is refused
    // by the limit alone, while the next value overflows as well. 1.5 and 1e9 check that the whole
    // word has to be a number, not just its first digits.
    const Case cases[] = {
        {"--seed", "0", true},
        {"--seed", "18446744073709551615", true},
        {"--seed", "18446744073709551616", false},
        {"--seed", "99999999999999999999999", false},
        {"--seed", "-1", false},
        {"--seed", "+1", false},
        {"--seed", "1.5", false},
        {"--seed", "0x10", false},
        {"--seed", "", false},
        {"--clock", "0", true},
        // Up to the end of the year 9999: the game's local times stay within 64 bits.
        {"--clock", "253402300799", true},
        {"--clock", "253402300800", false},
        {"--clock", "9223372036854775807", false},
        {"--clock", "9223372036854775808", false},
        {"--clock", "-5", false},
        {"--clock", "1e9", false},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse({"--script", "-", c.option, c.value});
        EXPECT_EQ(parsed.commandLine.options.has_value(), c.taken) << c.option << " " << c.value;
        if (c.taken) continue;
        EXPECT_EQ(parsed.commandLine.exitStatus, kExitUsage) << c.option << " " << c.value;
        EXPECT_NE(parsed.err.find(c.option), std::string::npos) << parsed.err;
    }
    // Being accepted does not prove that the value survived: both would come out wrong after a
    // trip through 32 bits, and the seed after one through a double, which rounds it to 2^64.
    EXPECT_EQ(parse({"--script", "-", "--seed", "18446744073709551615"}).commandLine.options->seed,
              18'446'744'073'709'551'615u);
    EXPECT_EQ(parse({"--script", "-", "--clock", "253402300799"}).commandLine.options->clockStart, 253'402'300'799);
}

TEST(HostOptions, DefaultsToTheWindowWithTheSourceTreesAssets) {
    const Parsed parsed = parse({"--inject-key", "60:S", "--inject-key", "61:Escape"});
    ASSERT_TRUE(parsed.commandLine.options) << parsed.err;
    const HostOptions& options = *parsed.commandLine.options;
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.assetsDir, PROJECT_SOURCE_DIR "/assets");
    EXPECT_FALSE(options.window);
    EXPECT_FALSE(options.seed);
    // A repeated --inject-key adds to the list in the order given, and 60:S is split at the colon
    // into 60 and S.
    const std::vector<InjectedKey> keys = {{60, "S"}, {61, "Escape"}};
    EXPECT_EQ(options.injectedKeys, keys);
    EXPECT_TRUE(parse({"--script", PROJECT_SOURCE_DIR "/hosts/demo.script"}).commandLine.options->headless)
        << "a script runs headless";
}

TEST(HostOptions, MistakesExitWithStatusTwoAndSayWhy) {
    // Some rows are wrong only as a whole: --headless alone lacks a script, and "--script -" with
    // --inject-key joins two options that are accepted apart. The hosts folder exists but is no
    // script file, so a check for mere existence would let it through.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--headless"},
        {"--bogus"},
        {"--window", "750"},
        {"--window", "0x100"},
        {"--window", "axb"},
        {"--seed", "-1"},
        {"--clock", "-5"},
        {"--utc-offset", "90000"},
        {"--assets", "/no/such/folder"},
        {"--inject-key", "S"},
        {"--inject-key", "-1:S"},
        {"--script", "-", "--inject-key", "1:S"},
        {"--script", PROJECT_SOURCE_DIR "/hosts"},
        {"--script", PROJECT_SOURCE_DIR "/no-such.script"},
        {"stray"},
    };
    for (const auto& words : mistakes) {
        const Parsed parsed = parse(words);
        EXPECT_FALSE(parsed.commandLine.options) << words.front();
        EXPECT_EQ(parsed.commandLine.exitStatus, kExitUsage) << words.front();
        EXPECT_FALSE(parsed.err.empty()) << words.front();
    }
}

}  // namespace

// Reading the headless runner's script: every command's arguments, comments, and the
// lines that must be refused before anything runs.

#include "hosts/headless/Script.h"

#include <gtest/gtest.h>

namespace {

// Reads a line that is expected to be good and hands back its command. The checks are EXPECTs, so
// a refused line fails the test but lets it go on; the caller then gets a default ScriptCommand
// instead of reading an empty optional.
ScriptCommand parsed(const std::string& line) {
    ParsedLine result = parseScriptLine(line, 7);
    EXPECT_FALSE(result.error) << line << ": " << (result.error ? result.error->reason : "");
    EXPECT_TRUE(result.command) << line;
    return result.command ? *result.command : ScriptCommand{};
}

TEST(Script, ReadsTheArgumentsOfEveryCommand) {
    EXPECT_EQ(parsed("boot").kind, CommandKind::Boot);
    EXPECT_EQ(parsed("step 120").count, 120);
    // The largest count accepted; the refusal table below holds 60000001, so the two together pin
    // the upper bound.
    EXPECT_EQ(parsed("step 60000000").count, 60'000'000);
    EXPECT_DOUBLE_EQ(parsed("advance 2.5").seconds, 2.5);
    EXPECT_EQ(parsed("tap **/btnDoor").name, "**/btnDoor");
    EXPECT_EQ(parsed("tap **/layoutReplay[3]/btnPlay").name, "**/layoutReplay[3]/btnPlay");
    EXPECT_EQ(parsed("touch 320 -4.5").point, eng::Vec2(320, -4.5f));
    const ScriptCommand drag = parsed("drag 320 800 320.5 -200 0.5");
    EXPECT_EQ(drag.kind, CommandKind::Drag);
    EXPECT_EQ(drag.point, eng::Vec2(320, 800));
    EXPECT_EQ(drag.endPoint, eng::Vec2(320.5f, -200));
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    EXPECT_EQ(parsed("foreground 3600").count, 3600);
    // Entry equality covers the stored type as well as the value, so this also checks that the
    // word "bool" selects the bool alternative and not a string "true".
    EXPECT_EQ(parsed("store.set tutorial_end bool true").value, eng::KeyValueStore::Entry(true));
    EXPECT_EQ(parsed("store.set defense_count int -3").value, eng::KeyValueStore::Entry(int32_t{-3}));
    EXPECT_EQ(parsed("points.set 250").count, 250);
    // The path is optional for tree: left out, it gives an empty name and no usage error.
    EXPECT_EQ(parsed("tree").name, "");
    EXPECT_EQ(parsed("tree bg/scrollMain").name, "bg/scrollMain");
    EXPECT_EQ(parsed("screenshot shots/home.png").name, "shots/home.png");

    // The expected value is kept as text, not turned into a number, so the trailing zeros must
    // survive.
    const ScriptCommand expect = parsed("expect fecundity 0.000000");
    EXPECT_EQ(expect.kind, CommandKind::Expect);
    EXPECT_EQ(expect.name, "fecundity");
    EXPECT_EQ(expect.text, "0.000000");
}

TEST(Script, TextValuesAreTheRestOfTheLineAsWritten) {
    // The spaces between the type and the text are dropped, while the three inside the text are
    // kept.
    EXPECT_EQ(parsed("store.set greeting string  hello   world").value, eng::KeyValueStore::Entry("hello   world"));
    // Nothing after the type means an empty string. Leaving out the type as well, as in "store.set
    // key", is refused in the table below.
    EXPECT_EQ(parsed("store.set empty string").value, eng::KeyValueStore::Entry(""));
    EXPECT_EQ(parsed("expect name 敵 襲撃").text, "敵 襲撃");
    EXPECT_EQ(parsed("expect name").text, "");
}

TEST(Script, CommentsBlankLinesAndLineEndsAreSkipped) {
    for (const char* line : {"", "   ", "# a comment", "   # indented", "\r"}) {
        // A skipped line is a third outcome, with neither a command nor an error, so both have to
        // be checked.
        const ParsedLine result = parseScriptLine(line, 1);
        EXPECT_FALSE(result.command) << '"' << line << '"';
        EXPECT_FALSE(result.error) << '"' << line << '"';
    }
    EXPECT_EQ(parsed("step 60   # one second").count, 60);
    EXPECT_EQ(parsed("step 60\r").count, 60);
    // The comment, the spaces before it and the carriage return are all cut from the source kept
    // for the message.
    EXPECT_EQ(parseScriptLine("stpe 60   # one second\r", 2).error->source, "stpe 60") << "errors show the command alone";
    EXPECT_EQ(parsed("store.set tag string a#b").value, eng::KeyValueStore::Entry("a#b")) << "# inside a word is text";
}

TEST(Script, JavaRepliesFitTheSignaturesResult) {
    const ScriptCommand video = parsed("java.reply org/gameshell/cpp/AppActivity canShowVideo ()Z true");
    EXPECT_EQ(video.method, (eng::JavaMethod{"org/gameshell/cpp/AppActivity", "canShowVideo", "()Z"}));
    EXPECT_EQ(video.reply, eng::JavaResult(true));
    EXPECT_EQ(parsed("java.reply A getApiLevel ()I 33").reply, eng::JavaResult(int32_t{33}));
    // A void answer is still a reply, holding a default JavaResult; "missing" below leaves the
    // reply itself empty.
    EXPECT_EQ(parsed("java.reply A showVideo ()V void").reply, eng::JavaResult());
    // Unquoted text runs to the end of the line, inner space included. Text that opens with a
    // quote is decoded as JSON, so the next case loses its outer quotes and backslashes.
    EXPECT_EQ(parsed("java.reply C getVersionNo ()Ljava/lang/String; 2.0 beta").reply,
              eng::JavaResult(std::string("2.0 beta")));
    EXPECT_EQ(parsed(R"(java.reply C getVersionNo ()Ljava/lang/String; "a \"b\"")").reply,
              eng::JavaResult(std::string("a \"b\"")));
    EXPECT_FALSE(parsed("java.reply A canShowVideo ()Z missing").reply) << "missing takes the method away";
}

// A line that must be refused, with the exact wording of the reason expected for it.
struct BadLine {
    const char* line;
    const char* reason;
};

TEST(Script, RefusesBadLinesWithTheReason) {
    // Reasons are compared whole, so changing a message or a limit in the parser means changing
    // its rows here. A wrong number of arguments answers with the usage text, and a bad argument
    // answers with its own name and range.
    const BadLine cases[] = {
        {"stpe 5", "unknown command"},
        {"step", "usage: step N"},
        {"step 5 6", "usage: step N"},
        {"step -1", "N must be a whole number of frames from 0 to 60000000"},
        {"step 1.5", "N must be a whole number of frames from 0 to 60000000"},
        // The frames of a million seconds, as far as advance goes.
        {"step 60000001", "N must be a whole number of frames from 0 to 60000000"},
        {"step 1000000000000", "N must be a whole number of frames from 0 to 60000000"},
        {"advance soon", "SECONDS must be a number from 0 to 1000000"},
        {"advance 2000000", "SECONDS must be a number from 0 to 1000000"},
        {"advance nan", "SECONDS must be a number from 0 to 1000000"},
        {"foreground", "usage: foreground SECONDS"},
        {"foreground 1.5", "SECONDS must be a whole number from 0"},
        {"touch 10", "usage: touch X Y"},
        {"touch 10 y", "Y must be a number"},
        {"tap", "usage: tap PATH"},
        {"tap a b", "usage: tap PATH"},
        {"tap **/", "PATH: a path has no empty segment (no leading, trailing or doubled '/')"},
        {"tap ////", "PATH: a path has no empty segment (no leading, trailing or doubled '/')"},
        {"tap bg//btnDoor", "PATH: a path has no empty segment (no leading, trailing or doubled '/')"},
        {"tap **", "PATH: \"**\" is followed by a name"},
        {"tap **/layoutReplay[0]/btnPlay", "PATH: an index is a whole number from 1"},
        {"tree /", "PATH: a path has no empty segment (no leading, trailing or doubled '/')"},
        {"drag 1 2 3 4", "usage: drag X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 y 1", "Y2 must be a number"},
        {"drag x 2 3 4 1", "X1 must be a number"},
        {"drag 1 2 3 4 -1", "SECONDS must be a number from 0 to 1000000"},
        {"drag 1 2 3 4 2000000", "SECONDS must be a number from 0 to 1000000"},
        {"boot now", "usage: boot"},
        {"store.set key", "usage: store.set KEY bool|int|string VALUE"},
        {"store.set key float 1", "the type is bool, int or string"},
        {"store.set key bool yes", "a bool VALUE is true or false"},
        {"store.set key int 4294967296", "an int VALUE is a 32-bit int"},
        {"store.set key int 1 2", "usage: store.set KEY bool|int|string VALUE"},
        {"points.set lots", "N must be a 32-bit int"},
        {"expect", "usage: expect KEY VALUE"},
        {"tree a b", "usage: tree [PATH]"},
        {"java.reply A m ()Z", "usage: java.reply CLASS METHOD SIG VALUE"},
        {"java.reply A m (F)V void", "SIG is not a signature the Java side can be called with"},
        {"java.reply A m ()Z maybe", "a method of result Z answers true or false"},
        {"java.reply A m ()I 1.5", "a method of result I answers a 32-bit int"},
        {"java.reply A m ()V 0", "a method of result V answers void"},
        {"java.reply A m ()Ljava/lang/String; \"open", "a quoted answer must be one JSON string"},
        {"screenshot", "usage: screenshot FILE"},
    };
    for (const BadLine& c : cases) {
        const ParsedLine result = parseScriptLine(c.line, 3);
        // This has to be an ASSERT, because the checks below dereference the error. It also ends
        // the test at the first line wrongly accepted, leaving the later rows untried.
        ASSERT_TRUE(result.error) << c.line;
        EXPECT_FALSE(result.command) << c.line;
        EXPECT_EQ(result.error->reason, c.reason) << c.line;
        EXPECT_EQ(result.error->lineNumber, 3) << c.line;
        // The row's line can serve as the expected source only while it has no comment or
        // surrounding spaces, since those are not kept in the source.
        EXPECT_EQ(result.error->source, c.line);
    }
}

TEST(Script, AWholeScriptIsReadUntilItsFirstBadLine) {
    auto good = parseScript("# demo\nboot\n\nstep 2   # two frames\nquit");
    // Stops here on an error result, as std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(good));
    // Five lines give three commands, boot, step and quit: the comment and the blank line leave no
    // entry.
    ASSERT_EQ(std::get<std::vector<ScriptCommand>>(good).size(), 3u);

    auto bad = parseScript("boot\n\n# numbered as the file's lines\nstep x\nbogus\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(bad));
    const ScriptError& error = std::get<ScriptError>(bad);
    EXPECT_EQ(describe(error), "line 4: step x: N must be a whole number of frames from 0 to 60000000");
}

}  // namespace

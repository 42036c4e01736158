// The automation interface, end to end: the real executable runs scripts against the demo room
// and its exit code and output say what happened.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramRun.h"

namespace {

using tollip::testing::BuiltProgram;
using tollip::testing::ProgramRun;
using tollip::testing::RunProgram;
using RunResult = ProgramRun;

// Gives each test a folder of its own and starts the built program as a separate process. The
// tests see only its exit code, its output and the files it leaves, so state passes from one run
// to the next only through a folder handed to both.
class AutomationTest : public ::testing::Test {
  protected:
    // directory_ has its value before this body runs, since members are initialised first, so the
    // folder exists by the time a test writes into it.
    AutomationTest() { std::filesystem::create_directories(directory_); }
    ~AutomationTest() override { std::filesystem::remove_all(directory_); }

    std::string WriteScript(const std::string& name, const std::string& text) {
        const std::filesystem::path path = directory_ / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the program is started. Writing the same name twice replaces the earlier
        // script.
        std::ofstream(path) << text;
        return path.string();
    }

    RunResult Run(const std::string& arguments) {
        // The arguments are joined into one command string, so a caller must quote a path that
        // holds a space itself.
        return RunProgram(BuiltProgram("tollip") + " " + arguments);
    }

    // The script is always written as run.script, which is why expected messages in the tests
    // below begin with that name. A second call in the same test overwrites the first script,
    // which is harmless because the earlier run has already returned.
    RunResult RunDemoScript(const std::string& script, const std::string& extra = "") {
        return Run("--headless --demo --content " TOLLIP_SOURCE_DIR "/content --script " +
                   WriteScript("run.script", script) + " " + extra);
    }

    // One folder per test: CTest runs them side by side.
    std::filesystem::path directory_ =
        std::filesystem::temp_directory_path() /
        ("tollip_automation_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(getpid()));
};

TEST_F(AutomationTest, AScriptThatTapsMovesAndChecksPreferencesPasses) {
    // One tap must show in three places: the label's text, the button's colour and the stored
    // count. The colours use both accepted forms, six digits and eight. Holding the joystick at 0
    // 1 for 1.5 s must then leave Goal inactive, and the word missing stands for a key that was
    // never stored.
    const RunResult run = RunDemoScript(R"(# a button through the event system, the joystick, a stored value
frames 5
tap demoButton
frames 2
expect text demoLabel "Taps: 1"
expect color demoLabel FFFFFF
expect color demoButton CC3333E6
expect pref demo_taps 1
joystick 0 1
wait 1.5
joystick 0 0
expect active Goal 0
expect pref never_written missing
set pref note "two words"
expect pref note "two words"
)");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A tap presses in the next frame and clicks in the one after; the run does not end before a tap
// on its last line has clicked.
TEST_F(AutomationTest, ATapIsSeenTwoFramesOnEvenOnTheLastLine) {
    // Both runs get this folder, because the second one has to read what the first one stored.
    const std::string dataDir = (directory_ / "data").string();
    // After the first tap, one frame still shows 0 and the second shows 1. The second tap is the
    // last line, with no frames after it, so this script cannot check its effect itself.
    const RunResult first = RunDemoScript(R"(frames 5
tap demoButton
frames 1
expect text demoLabel "Taps: 0"
frames 1
expect text demoLabel "Taps: 1"
tap demoButton
)",
                                          "--data-dir " + dataDir);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A stored count of 2 proves that the tap on the first script's last line clicked and was
    // saved before that process ended.
    const RunResult second = RunDemoScript("expect pref demo_taps 2\n", "--data-dir " + dataDir);
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

TEST_F(AutomationTest, AFailedExpectationExitsOneNamingItsLineAndWhatItSaw) {
    const RunResult run = RunDemoScript(
        "frames 5\ntap demoButton\nframes 2\n\nexpect pref demo_taps 3\nexpect pref demo_taps 1\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("run.script:5: expect pref demo_taps 3: 1"), std::string::npos) << run.output;

    // Nothing is tapped in this script, so the label still reads "Taps: 0", and the message must
    // quote that text after the line itself.
    const RunResult covered = RunDemoScript("frames 2\nexpect text demoLabel \"Taps: 9\"\n");
    EXPECT_EQ(covered.exitCode, 1);
    EXPECT_NE(covered.output.find(":2: expect text demoLabel \"Taps: 9\": \"Taps: 0\""), std::string::npos)
        << covered.output;

    // The script gives six digits, yet the colour found is printed with all eight, alpha included.
    const RunResult red = RunDemoScript("frames 2\nexpect color demoLabel FF0000\n");
    EXPECT_EQ(red.exitCode, 1);
    EXPECT_NE(red.output.find(":2: expect color demoLabel FF0000: FFFFFFFF"), std::string::npos)
        << red.output;

    // A name that is not on screen counts as a failure of the run, with exit 1, and not as a
    // malformed script: the line itself is well formed.
    const RunResult missing = RunDemoScript("tap noSuchButton\n");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("no visible UI element named 'noSuchButton'"), std::string::npos)
        << missing.output;
}

TEST_F(AutomationTest, AMalformedScriptExitsTwoBeforeAnythingRuns) {
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {"frames 1\nwiat 2\n", ":2: malformed: unknown command 'wiat'"},
        {"wait soon\n", ":1: malformed: 'soon' is not a number"},
        {"# fine\nexpect text demoLabel \"unclosed\n", ":2: malformed: a quoted word is not closed"},
        {"joystick 0 3\n", "joystick axes run from -1 to 1"},
        {"expect active Goal yes\n", "expect active takes 0 or 1"},
        {"call demoButton Press\n", "'Press' is not TYPE.METHOD"},
        {"set pref onlykey\n", "expected: set|expect pref KEY VALUE"},
        {"touch down 1 120% 5\n", "'120%' is not a screen position"},
        {"drag 10% 10% 5\n", "expected: drag X Y DX DY [FRAMES]"},
        {"drag 10% 10% -110% 0\n", "'-110%' is not a screen position"},
        {"drag 1 1 1 1 0\n", "'0' is not a count of frames"},
        {"store sometimes\n",
         ":1: malformed: the store answers complete, fail, cancel or twice, not 'sometimes'"},
        {"expect count log \"x\" many\n", "'many' is not a count"},
        {"expect color demoLabel #FF0000\n", "expected: expect color NAME RRGGBB[AA]"},
        {"expect color demoLabel red\n", "expect color takes RRGGBB or RRGGBBAA, not 'red'"},
        {"expect count prefs \"x\" 1\n", "expected: expect count log|event"},
        {"expect height Player Floor 2 1\n", "expected: expect height NAME OVER LOW HIGH"},
        {"# options: --data-dir /tmp\nframes 1\n", ":1: malformed: # options: a script may name"},
        {"# options: --lang\nframes 1\n", "--lang needs a value"},
        {"# options: --lang Klingon\nframes 1\n", "# options: --lang: no language named 'Klingon'"},
        {"walk Goal\n", "expected: walk to NAME [within METRES] [for SECONDS]"},
        {"walk to Goal within\n", "expected: walk to NAME"},
        {"walk to Goal within -1\n", "'-1' is not a positive number"},
        {"walk to Goal for 1 for 2\n", "expected: walk to NAME"},
        {"walk to Goal for 4000\n", "a walk is at most 3600 seconds"},
        {"include\n", "expected: include FILE [from LABEL] [to LABEL]"},
        {"include part.txt after start\n", "expected: include FILE"},
        {"label start\nframes 1\nlabel start\n",
         ":3: malformed: the label 'start' is already in this script"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunDemoScript(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        // A line being played is announced with this prefix. Its absence shows that the whole
        // script is checked first: in the first row not even the valid "frames 1" ahead of the
        // misspelt command was played.
        EXPECT_EQ(run.output.find("[run.script:"), std::string::npos) << "nothing ran";
    }
}

// A script made of parts: each include plays the lines it names, failures name the part's own
// file and line, and an include that cannot be played stops the run before anything moves.
TEST_F(AutomationTest, IncludedScriptsPlayTheLinesBetweenTheirLabels) {
    // The lines of this part are 1 tap, 2 label one, 3 tap, 4 frames 2, 5 label two, 6 an
    // expectation that cannot hold. The includes below pick different stretches of it.
    WriteScript("taps.txt",
                "tap demoButton\nlabel one\ntap demoButton\nframes 2\nlabel two\n"
                "expect text demoLabel \"never\"\n");
    WriteScript("loop.txt", "include loop.txt\n");
    const RunResult whole = RunDemoScript(
        "frames 5\ninclude taps.txt from one to two\nexpect text demoLabel \"Taps: 1\"\n"
        "include taps.txt to one\nframes 2\nexpect text demoLabel \"Taps: 2\"\n"
        "include taps.txt from two\n");
    EXPECT_EQ(whole.exitCode, 1) << whole.output;
    EXPECT_NE(whole.output.find("taps.txt:6: expect text demoLabel \"never\""), std::string::npos)
        << whole.output;

    const struct {
        const char* include;
        const char* expected;
    } refused[] = {
        {"include missing.txt\n", "run.script:2: malformed: "},
        {"include taps.txt from three\n", ":2: malformed: 'taps.txt' has no label 'three'"},
        {"include taps.txt from two to one\n", "the label 'one' comes before 'two'"},
        {"include loop.txt\n", "loop.txt:1: malformed: 'loop.txt' includes itself"},
    };
    for (const auto& c : refused) {
        const RunResult run = RunDemoScript("frames 1\n" + std::string(c.include));
        // Exit 2 rather than 1: a bad include counts as a malformed script, not as a failed
        // expectation.
        EXPECT_EQ(run.exitCode, 2) << c.include << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

// The demo button sits 160 and 120 reference pixels in from the bottom-right corner of a 1280x720
// canvas, so at any 16:9 screen its centre is at 87.5% of the width and 16.7% of the height (from the
// bottom).
TEST_F(AutomationTest, ScreenPositionsAsSharesOfTheScreenReachTheSameButtonAtAnySize) {
    // In pixels the button's centre is at 1280 - 160 = 1120 and 120. On the 2560x1440 screen the
    // same pixels lie at 43.75% and 8.3%, away from the button, so that row must fail. The last
    // row presses 2240 and 240, twice the pixel values, which hits only if the script's own screen
    // is the one in use. The drags cover both forms, with a count of frames and without.
    const struct {
        const char* screen;
        const char* optionsLine;
        const char* press;
        int exitCode;
    } cases[] = {
        {"1280x720", "", "touch down 1 87.5% 16.7%\nframes 1\ntouch up 1 87.5% 16.7%\nframes 1\n", 0},
        {"2560x1440", "", "touch down 1 87.5% 16.7%\nframes 1\ntouch up 1 87.5% 16.7%\nframes 1\n", 0},
        {"1280x720", "", "touch down 1 1120 120\nframes 1\ntouch up 1 1120 120\nframes 1\n", 0},
        {"2560x1440", "", "touch down 1 1120 120\nframes 1\ntouch up 1 1120 120\nframes 1\n", 1},
        // A drag is a whole gesture: what follows it sees the finger lifted.
        {"2560x1440", "", "drag 87.5% 16.7% 0 0 3\n", 0},
        {"1280x720", "", "drag 87.5% 16.7% 1% 1%\n", 0},
        // The script's own screen replaces the one the command line gives.
        {"1280x720", "# options: --screen 2560x1440\n",
         "touch down 1 2240 240\nframes 1\ntouch up 1 2240 240\nframes 1\n", 0},
    };
    for (const auto& c : cases) {
        // The stored count on the last line decides the exit code. No row passes --data-dir, and
        // each hit must give exactly 1, so a count carried over from the row before would make
        // this expectation fail.
        const std::string script =
            std::string(c.optionsLine) + "frames 5\n" + c.press + "expect pref demo_taps 1\n";
        const RunResult run = RunDemoScript(script, std::string("--screen ") + c.screen);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.screen << "\n" << script << run.output;
    }
}

TEST_F(AutomationTest, EchoPrintsAsTheScriptRunsAndCountsSayHowManySoFar) {
    // The quotes around one word show that echo prints words, not the raw line. The counts rise
    // from 0 to 2 as the taps happen, and the tenth line asks for 3 so that the run fails and has
    // to print the number it found.
    const RunResult run = RunDemoScript(R"(echo before "the" tap
expect count log "demo: button pressed" 0
tap demoButton
frames 2
tap demoButton
frames 2
expect count log "demo: button pressed" 2
expect count event "no_such_event" 0
echo after the taps
expect count log "demo: button pressed" 3
)");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // A copy of the script line would still have its quotes, so this text can only come from the
    // echo itself.
    const size_t before = run.output.find("before the tap\n");
    const size_t after = run.output.find("after the taps\n");
    EXPECT_NE(before, std::string::npos) << run.output;
    EXPECT_NE(after, std::string::npos) << run.output;
    // The position matters, not just the presence: the echo has to stand in the output ahead of
    // the first press it announces.
    EXPECT_LT(before, run.output.find("demo: button pressed 1 times")) << run.output;
    EXPECT_NE(run.output.find(":10: expect count log \"demo: button pressed\" 3: 2"), std::string::npos)
        << run.output;
}

TEST_F(AutomationTest, CallsDumpsAndPreferencesThatOutliveTheRun) {
    const std::string dataDir = (directory_ / "data").string();
    // Press is called by type and method name, with no tap involved, and still has to raise
    // demo_taps to 1. The stored 42 comes from the script, so the dump below must show one value
    // from each source.
    const RunResult first = RunDemoScript(
        "call demoButton DemoCounter.Press\nframes 1\nset pref kept 42\ndump prefs\ndump tree\n",
        "--data-dir " + dataDir);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find(R"({"demo_taps":1,"kept":42})"), std::string::npos) << first.output;
    const size_t tree = first.output.find("[{\"scene\":");
    // This has to stop the test on failure: with no match, the substr below would start past the
    // end of the output and throw.
    ASSERT_NE(tree, std::string::npos) << first.output;
    // The tree is printed as a single line of JSON in the middle of other output, so the text from
    // its opening bracket up to the next newline is cut out before parsing.
    const auto json = nlohmann::json::parse(first.output.substr(tree, first.output.find('\n', tree) - tree));
    EXPECT_EQ(json[1]["scene"], "Demo");
    EXPECT_EQ(json[1]["objects"][0]["name"], "Player");
    EXPECT_EQ(json[1]["objects"][0]["components"][0], "Transform");

    // A new process with the same folder must find both values, the one set by the script and the
    // one counted by the button.
    const RunResult second =
        RunDemoScript("expect pref kept 42\nexpect pref demo_taps 1\n", "--data-dir " + dataDir);
    EXPECT_EQ(second.exitCode, 0) << second.output;

    // The form TYPE.METHOD is right here and only the argument is one too many. That shows when
    // the call is made, so the run ends with 1, while a call without the dot ends with 2 as a
    // malformed script.
    const RunResult wrongArgument = RunDemoScript("call demoButton DemoCounter.Press 3\n");
    EXPECT_EQ(wrongArgument.exitCode, 1);
    EXPECT_NE(wrongArgument.output.find("Press takes no argument"), std::string::npos)
        << wrongArgument.output;
}

TEST_F(AutomationTest, TheCommandLineExplainsItselfAndRefusesWhatItCannotRead) {
    const RunResult help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Only the presence of each option's name is checked, so the wording of the help can change
    // freely.
    for (const char* option : {"--data-dir", "--content", "--seed", "--lang", "--tz", "--clock", "--screen",
                               "--ads", "--log", "--screenshot", "--script", "--headless", "--demo"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    // --frame-rate counts a window's frames after a script: never headless, never without one.
    const char* bad[] = {"--tz 15",      "--clock 2024-13-01", "--screen 800",   "--lang Klingon",
                         "--frobnicate", "--script",           "--frame-rate 0", "--frame-rate 5 --demo"};
    for (const char* arguments : bad) {
        EXPECT_EQ(Run(std::string("--headless ") + arguments).exitCode, 2) << arguments;
    }
}

TEST_F(AutomationTest, TheDemoPrintsEachStepAndAScreenshotIsWritten) {
    const std::string shot = (directory_ / "last.png").string();
    // There is no script here: the demo plays its own steps and reports on them, and the small
    // screen size also applies to the screenshot run.
    const RunResult demo = Run("--headless --demo --screen 320x180 --screenshot " + shot);
    EXPECT_EQ(demo.exitCode, 0) << demo.output;
    EXPECT_NE(demo.output.find("[demo:"), std::string::npos);
    EXPECT_NE(demo.output.find("demo: every step held"), std::string::npos);
    // The skip comes after the checks of the demo's steps, so a machine that cannot draw offscreen
    // still runs those and leaves out only the image.
    if (demo.output.find("no offscreen GL context") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL context here, so no screenshot";
    }
    std::ifstream png(shot, std::ios::binary);
    // Zeroed first, so a missing or short file leaves bytes that cannot match and the comparison
    // fails.
    std::array<char, 8> signature{};
    png.read(signature.data(), signature.size());
    // A PNG file starts with one byte that is not ASCII, followed by the letters P, N and G, so
    // three characters are compared from index 1.
    EXPECT_EQ(std::string(signature.data() + 1, 3), "PNG");
}

// Lines a fuzzer or a careless generator writes: each must stop the run with exit 2 and a reason,
// never run for ever, overflow or abort.
TEST_F(AutomationTest, ScriptLinesPastTheLimitsExitTwoWithAReason) {
    // 2147483647 is the largest signed 32-bit integer and 3e38 lies just under the largest float,
    // so both can be read as numbers and it is the limits that must refuse them. The bytes ff and
    // fe never occur in UTF-8, and c3 opens a two-byte sequence that the closing quote cuts short.
    const struct {
        std::string script;
        const char* expected;
    } cases[] = {
        {"frames 2147483647\n", ":1: malformed: at most 216000 frames at once"},
        {"wait 3e38\n", ":1: malformed: a wait is at most 3600 seconds"},
        {"touch down 2147483647 10 10\n", ":1: malformed: a touch id is at most 1000"},
        {"expect text demoLabel \"\xff\xfe\"\n", ":1: malformed: the line is not UTF-8 text"},
        {"frames 1\nset pref name \"\xc3\"\n", ":2: malformed: the line is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunDemoScript(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

// What the store holds need not be UTF-8 (another tool may have written it): printing it
// replaces the bad bytes instead of aborting.
TEST_F(AutomationTest, DumpAndExpectSurviveBytesThatAreNotUtf8InTheStore) {
    const std::string dataDir = (directory_ / "data").string();
    // The store is written here before the program has ever run, and the sqlite3 shell creates the
    // database file but not the folder around it.
    std::filesystem::create_directories(dataDir);
    const std::string sqlite = "sqlite3";
    // The blob is the letter A, the byte FF and the letter B. CAST turns it into text without
    // checking the encoding, which is how bytes that are not UTF-8 get into a text value.
    const std::string insert =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES ('name', 2, CAST(X'41FF42' AS TEXT));";
    if (std::system(("command -v " + sqlite + " >/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "no sqlite3 shell to write a raw store with";
    }
    // The statement holds only single quotes, so it can stand between double quotes in the shell
    // command. A failure here ends the test, since the run below would have nothing to read.
    ASSERT_EQ(std::system((sqlite + " " + dataDir + "/prefs.sqlite \"" + insert + "\"").c_str()), 0);
    const RunResult run = RunDemoScript("dump prefs\nexpect pref name other\n", "--data-dir " + dataDir);
    EXPECT_EQ(run.exitCode, 1) << run.output;  // the expectation fails, and says what it saw
    // The three bytes ef bf bd are U+FFFD, the replacement character, standing where FF was. The
    // literal is split before the B because B is also a hexadecimal digit and would otherwise be
    // taken into the \xbd escape.
    EXPECT_NE(run.output.find("{\"name\":\"A\xef\xbf\xbd"
                              "B\"}"),
              std::string::npos)
        << run.output;
}

TEST_F(AutomationTest, ACommandLineNamingTheWrongKindOfFileExitsTwo) {
    // The name holds a space on purpose, so the path has to survive quoting on its way to the
    // program.
    const std::filesystem::path file = directory_ / "a file";
    std::ofstream(file) << "not a folder";
    // A script that does nothing but quit: with it, the path under test is the only thing left
    // that can end the run with 2.
    const std::string script = WriteScript("quit.script", "quit\n");
    const std::string content = "--headless --content " TOLLIP_SOURCE_DIR "/content ";
    // The rows try a regular file and a device where a folder is wanted, and a folder where a
    // script is wanted. All of these paths exist, so testing for existence alone would not refuse
    // them.
    const struct {
        std::string arguments;
        const char* expected;
    } cases[] = {
        {"--data-dir '' --script " + script, "--data-dir needs a folder"},
        {"--data-dir '" + file.string() + "' --script " + script, "is not a folder"},
        {"--data-dir /dev/null --script " + script, "is not a folder"},
        {"--script " + directory_.string(), "is a folder"},
    };
    for (const auto& c : cases) {
        const RunResult run = Run(content + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST_F(AutomationTest, ABadLayersTableExitsThreeLikeOtherContent) {
    const std::filesystem::path content = directory_ / "content";
    std::filesystem::create_directories(content);
    // The table is valid JSON and only its layer number is out of range, 99 against a highest of
    // 31. It is written on one line, hence the :1: in the expected message.
    std::ofstream(content / "layers.json") << "{ \"layers\": { \"99\": \"Nowhere\" } }";
    const RunResult run =
        Run("--headless --content " + content.string() + " --script " + WriteScript("quit.script", "quit\n") +
            " --data-dir " + (directory_ / "data").string());
    // Broken content has an exit code of its own, 3, apart from 1 for a failed expectation and 2
    // for a script or command line that cannot be read.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("layers.json:1: layer number '99' is not in 0..31"), std::string::npos)
        << run.output;
}

// The home scene is loaded behind the splash's wait; broken, it must end the run as a broken
// first scene does, instead of leaving the splash at "Loading 100%" over nothing.
TEST_F(AutomationTest, AHomeSceneThatFailsBehindTheSplashEndsTheRunNamingItsFileAndLine) {
    const std::filesystem::path content = directory_ / "content";
    // The test damages a scene file, so it works on a copy and leaves the repository's content as
    // it is.
    tollip::testing::CopyRepositoryContent(content);
    std::ifstream in(content / "scenes" / "Home.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same file is opened for writing below, so the reader is closed first.
    in.close();
    const size_t type = text.find("\"type\": \"");
    ASSERT_NE(type, std::string::npos);
    // The searched text is 9 characters long, so the insertion lands just inside the value's
    // opening quote. A type "X" becomes "type": "NoSuchType", "was": "X", which is still valid
    // JSON; only the type is unknown.
    text.insert(type + 9, "NoSuchType\", \"was\": \"");
    std::ofstream(content / "scenes" / "Home.json") << text;
    // Line numbers start at 1, so the newlines ahead of the match are counted and one is added.
    // The inserted text holds no newline and lies after the match, so the number stays right for
    // the changed file.
    const std::string line = std::to_string(1 + std::count(text.begin(), text.begin() + type, '\n'));
    // The wait leaves time for the scene behind the splash to load and fail. The expectation after
    // it must never be reached.
    const std::string script = WriteScript("wait.script", "wait 10\nexpect active btnStart 1\n");

    std::vector<std::string> runs = {"--headless --data-dir " + (directory_ / "data").string() +
                                     " --content " + content.string() + " --script " + script};
    // The windowed run needs a virtual display, so it is added only where Xvfb is installed; the
    // headless run always takes place.
    if (RunProgram("command -v Xvfb").exitCode == 0) {
        runs.push_back("bash " TOLLIP_SOURCE_DIR "/tests/scenario/run_scenario.sh " + BuiltProgram("tollip") +
                       " " + content.string() + " " + script + " 1280x720 windowed");
    }
    for (const std::string& arguments : runs) {
        // The windowed entry is already a complete command that names the program itself, while
        // Run puts the program's path in front of the other one.
        const RunResult run = arguments.starts_with("bash") ? RunProgram(arguments) : Run(arguments);
        EXPECT_EQ(run.exitCode, 3) << arguments << "\n" << run.output;
        const size_t message = run.output.find(
            "tollip: Scene 'scenes/Home.json' couldn't be loaded:\n"
            "scenes/Home.json:" +
            line + ": object '");
        EXPECT_NE(message, std::string::npos) << arguments << "\n" << run.output;
        // The search starts at the message found above, so the reason must follow the file and
        // line it belongs to. If that message was not found, this search fails as well.
        EXPECT_NE(run.output.find("unknown type 'NoSuchType'", message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("expect active btnStart"), std::string::npos)
            << "the script went no further";
    }
}

// A name that several objects bear could mean any of them: every line that names an object
// refuses it, naming where it repeats, instead of acting on whichever object is met first.
TEST_F(AutomationTest, ANameThatSeveralObjectsBearIsRefusedWithTheirPaths) {
    // Scripts run against a small content folder made for this test, in which several objects
    // share a name, instead of the demo room.
    const auto run = [&](const std::string& script) {
        return Run("--headless --content " TOLLIP_SOURCE_DIR "/tests/fixtures/twin_names --data-dir " +
                   (directory_ / "data").string() + " --script " + WriteScript("twins.script", script));
    };
    // Paths and names only one object bears still reach their object, the hidden twin of a
    // button does not stand in the way of a tap, and a name no object bears is not active.
    const RunResult plain =
        run("frames 2\nexpect active RoomA/Lamp 1\nexpect active RoomB/Lamp 0\nexpect active Sign 1\n"
            "expect active Nothing 0\nexpect height RoomA/Lamp Sign 0 0\nteleport RoomA/Lamp\ntap btnOk\n");
    EXPECT_EQ(plain.exitCode, 0) << plain.output;

    const std::string lamps =
        "'Lamp' names 2 objects (RoomA/Lamp, RoomB/Lamp): write the path of the one meant";
    // Some rows give the whole message and others only its beginning, because the comparison is a
    // search for text.
    const struct {
        const char* line;
        std::string expected;
    } cases[] = {
        // The twin in the room switched off counts, whatever the line asks of it.
        {"expect active Lamp 1", lamps},
        {"expect active Lamp 0", lamps},
        {"aim Lamp", lamps},
        {"walk to Lamp", lamps},
        {"teleport Lamp", lamps},
        {"call Lamp Text.SetText x", lamps},
        {"expect text Lamp \"x\"", lamps},
        {"expect color Lamp FFFFFF", lamps},
        {"expect height Sign Lamp 0 1", lamps},
        // Siblings of one name share their path too: only a new name tells them apart.
        {"expect active Shelf/Cup 1", "'Shelf/Cup' names 2 objects (Shelf/Cup, Shelf/Cup): rename one"},
        // Two buttons of one name showing at once.
        {"tap btnGo", "'btnGo' names 2 objects (Canvas/Shown/btnGo, Canvas/AlsoShown/btnGo)"},
        {"down btnGo", "'btnGo' names 2 objects"},
    };
    for (const auto& c : cases) {
        const RunResult refused = run(std::string("frames 2\n") + c.line + "\nexpect active Sign 0\n");
        EXPECT_EQ(refused.exitCode, 1) << c.line << "\n" << refused.output;
        EXPECT_NE(refused.output.find("twins.script:2: " + std::string(c.line) + ": " + c.expected),
                  std::string::npos)
            << refused.output;
    }
}

// The language chosen in the settings is the next run's from its first screen, whatever the
// device says; until one is chosen the device's language shows.
TEST_F(AutomationTest, AChosenLanguageShowsFromTheNextRunsFirstScreen) {
    const std::string dataDir = (directory_ / "data").string();
    // Every run is told that the device speaks Korean and uses the same data folder, so between
    // the two runs only the stored choice differs.
    const auto run = [&](const std::string& script) {
        return Run("--headless --content " TOLLIP_SOURCE_DIR "/content --lang Korean --data-dir " + dataDir +
                   " --script " + WriteScript("language.script", script));
    };
    // Nothing is chosen yet, so the title must be Korean. The choice is stored only after that
    // check, on the last line, and is left for the next run to find.
    const RunResult first =
        run("wait 1\nexpect text Canvas_GDPR/PopupGDPR/main/title \"개인정보 보호\"\nset pref "
            "settings_language French\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The device language is still given as Korean here, so a French title can come only from the
    // stored setting. One second in, it must already show.
    const RunResult second =
        run("wait 1\nexpect text Canvas_GDPR/PopupGDPR/main/title \"Votre vie privée\"\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

}  // namespace

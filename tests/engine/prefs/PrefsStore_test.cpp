/*
 * Exercises the SQLite-backed preferences store on real files: reopening, killed writers, damaged
 * files and places where no file can be made. A test opens a store in its own temporary folder,
 * writes, closes it and opens it again, so that what it reads comes from disk. The fixture
 * collects log lines as well, because a store that falls back or moves a file aside must say so
 * exactly once. PlayerPrefs, the static front to the same store, has to be returned to memory
 * before the folder goes away.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/KilledWriter.h"

namespace tollip {
namespace {

namespace fs = std::filesystem;

// Gives a test its own folder and a log sink. The sink captures this fixture, so TearDown has to
// remove it before the fixture is destroyed.
class PrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // folder's real name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "tollip-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        // The overload taking an error code does not throw, so a failed cleanup cannot fail a
        // test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path file() const { return dir_ / "prefs.sqlite"; }

    // Lists the databases that were set aside. SQLite's -wal and -shm companion files may be moved
    // along with one, and counting them would make one damaged store look like several.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    fs::path dir_;
    std::vector<LogLine> lines_;
    int sink_ = 0;
};

TEST(DataDir, CommandLineThenXdgThenHome) {
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An explicit folder is used exactly as given, while the other two get an application folder
    // appended. An empty or relative XDG value counts as unset and falls through to the home
    // folder. With nothing to go on the result is an empty path.
    const Case cases[] = {
        {"/data/run1", "/xdg", "/home/ann", "/data/run1"},
        {"", "/xdg", "/home/ann", "/xdg/tollip"},
        {"", nullptr, "/home/ann", "/home/ann/.local/share/tollip"},
        {"", "", "/home/ann", "/home/ann/.local/share/tollip"},
        {"", "relative/xdg", "/home/ann", "/home/ann/.local/share/tollip"},  // XDG paths must be absolute
        {"", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveDataDir(c.option, c.xdg, c.home), fs::path(c.expected)) << c.option << " " << c.xdg;
    }
}

TEST_F(PrefsStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    // Holds a quote, a semicolon and SQL text, so it only comes back intact if the key is handled
    // as data and not as part of a statement.
    const std::string hostileKey = "name'); DROP TABLE prefs; --";
    {
        // This store closes at the end of the block, so the one opened after it has to read from
        // the file.
        auto store = PrefsStore::OpenFile(file());
        ASSERT_TRUE(store->onDisk());
        EXPECT_TRUE(store->SetInt("coin", 250));
        EXPECT_TRUE(store->SetInt("min", INT32_MIN));
        // A whole number could easily come back as an integer, so the type has to be stored along
        // with the value.
        EXPECT_TRUE(store->SetFloat("volume", 1.0f));  // whole, yet a float
        EXPECT_TRUE(store->SetFloat("tiny", 1.17549435e-38f));
        EXPECT_TRUE(store->SetString(hostileKey, "line one\nsecond 'quoted' \xE6\x97\xA5\xE6\x9C\xAC"));
        EXPECT_TRUE(store->SetInt("gone", 1));
        EXPECT_TRUE(store->DeleteKey("gone"));
        EXPECT_TRUE(store->SetInt("coin", 300));  // the last write wins
    }
    auto store = PrefsStore::OpenFile(file());
    EXPECT_EQ(store->GetInt("coin", 100), 300);
    EXPECT_EQ(store->GetInt("min"), INT32_MIN);
    EXPECT_EQ(store->GetFloat("volume", 0.5f), 1.0f);
    EXPECT_EQ(store->GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store->GetString(hostileKey), "line one\nsecond 'quoted' \xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("gone", 7), 7);
    // A value of one type does not read as another.
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    // The default is returned although the key exists, and there is no conversion between int,
    // float and string.
    EXPECT_EQ(store->GetFloat("coin", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("coin", "none"), "none");

    EXPECT_TRUE(store->DeleteAll());
    // Closed before reopening, so the check shows that the deletion itself reached the disk.
    store.reset();
    EXPECT_TRUE(PrefsStore::OpenFile(file())->entries().empty());
    EXPECT_TRUE(MovedAside().empty());
    // Ordinary use logs nothing, so a line here would mean that some fallback was taken.
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PrefsStoreTest, PlayerPrefsUsesTheDataDirFile) {
    // The nested folder does not exist yet, so the store has to create it.
    PlayerPrefs::UseDataDir(dir_ / "nested");
    PlayerPrefs::SetInt("chapter", 3);
    // Switching to memory drops the open store. Without this step the later read could be answered
    // by the store that did the writing.
    PlayerPrefs::UseInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("chapter"));
    PlayerPrefs::UseDataDir(dir_ / "nested");
    EXPECT_EQ(PlayerPrefs::GetInt("chapter", 1), 3);
    EXPECT_EQ(PlayerPrefs::store().file(), dir_ / "nested" / "prefs.sqlite");
    // The store is static, and TearDown is about to delete the folder it would still be using.
    PlayerPrefs::UseInMemory();
}

// A writer killed at an arbitrary moment loses nothing it had acknowledged: each Set returned
// only after its transaction was committed.
TEST_F(PrefsStoreTest, AKilledWriterKeepsEveryAcknowledgedWrite) {
    // The child sends a number through this pipe once both of its writes have returned, and the
    // parent takes that as the acknowledgement.
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        auto store = PrefsStore::OpenFile(file());
        for (int32_t i = 0;; ++i) {
            // The slot is written before the last counter, so a stored counter of i means that
            // slot i % 300 had already received i.
            if (!store->SetInt("key" + std::to_string(i % 300), i) ||
                !store->SetString("last", std::to_string(i))) {
                // _exit skips the exit handlers and stream buffers copied from the parent, so the
                // child does not run the test program's own shutdown.
                _exit(3);
            }
            if (write(acks[1], &i, sizeof(i)) != static_cast<ssize_t>(sizeof(i))) {
                _exit(4);
            }
        }
    }
    // While the parent holds a write end, read would never report the end of the pipe, and the
    // draining loop below would hang.
    close(acks[1]);
    int32_t lastAcknowledged = -1;
    int32_t received = 0;
    // Reaching 400 takes 401 rounds, enough to fill all 300 slots and overwrite slots 0 to 100.
    while (lastAcknowledged < 400 && read(acks[0], &received, sizeof(received)) == sizeof(received)) {
        lastAcknowledged = received;
    }
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe count too: those writes returned before the kill.
    while (read(acks[0], &received, sizeof(received)) == sizeof(received)) {
        lastAcknowledged = received;
    }
    close(acks[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The writer loops for ever, so an ordinary exit means that a store or pipe write failed, and
    // the exit code tells which.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    ASSERT_GE(lastAcknowledged, 400);

    auto store = PrefsStore::OpenFile(file());
    ASSERT_TRUE(store->onDisk());
    const int32_t last = std::stoi(store->GetString("last", "-1"));
    // Not equality: a write may have been committed just before the kill, with its acknowledgement
    // never sent.
    EXPECT_GE(last, lastAcknowledged);
    // With 400 as the last acknowledged number, slot 50 must hold at least 400 - (350 % 300) =
    // 350, and slot 250 at least 400 - 150 = 250.
    for (int32_t slot = 0; slot < 300; ++slot) {
        // The newest acknowledged value of each slot, or a later one the kill interrupted.
        const int32_t newest = lastAcknowledged - ((lastAcknowledged - slot) % 300 + 300) % 300;
        EXPECT_GE(store->GetInt("key" + std::to_string(slot), -1), newest) << "slot " << slot;
    }
    EXPECT_TRUE(MovedAside().empty());
}

// Kills at random moments of a stream of writes, each followed by a check of what came back.
TEST_F(PrefsStoreTest, AHundredKillsDuringWritesLoseNoAcknowledgedWrite) {
    constexpr int kKills = 100;
    constexpr int kSlots = 7;
    int acknowledgedInAll = 0;
    // The numbers run on from round to round, so a value from an earlier round cannot pass for a
    // newer one.
    int32_t next = 0;
    for (int round = 0; round < kKills; ++round) {
        const int32_t first = next;
        // A different moment each round: after 1 to 20 acknowledged writes.
        std::unique_ptr<PrefsStore> writing;  // opened in the writer's process only
        // Round 0 stops after 1 write, round 1 after 8, round 2 after 15 and round 3 after 2. As 7
        // and 20 share no factor, twenty rounds in a row use each count from 1 to 20 once.
        const testing::KilledWriter writer =
            testing::KillWriterAfter(1 + (round * 7) % 20, first, [&](int32_t i) {
                // Opened on the first write, inside the writer, because an SQLite connection must
                // not be carried across a fork.
                if (!writing) {
                    writing = PrefsStore::OpenFile(file());
                }
                auto& store = writing;
                return store->SetInt("slot" + std::to_string(i % kSlots), i) && store->SetInt("last", i);
            });
        ASSERT_TRUE(writer.killed) << "round " << round << ": a write failed";
        acknowledgedInAll += writer.acknowledged;

        auto store = PrefsStore::OpenFile(file());
        ASSERT_TRUE(store->onDisk()) << "round " << round;
        const int32_t last = store->GetInt("last", -1);
        ASSERT_GE(last, writer.lastAcknowledged) << "round " << round;
        // The slots are compared only when the round has gone through all seven. With first at 50
        // and 57 acknowledged, slot 3 must hold at least 57 - (54 % 7) = 52.
        for (int32_t slot = 0; slot < kSlots && writer.lastAcknowledged >= first + kSlots; ++slot) {
            const int32_t newest =
                writer.lastAcknowledged - ((writer.lastAcknowledged - slot) % kSlots + kSlots) % kSlots;
            ASSERT_GE(store->GetInt("slot" + std::to_string(slot), -1), newest) << "round " << round;
        }
        // Continues from what is stored, not from what was acknowledged. If the kill fell between
        // the two writes, the slot is one ahead of the counter, and the next round writes that
        // same number again.
        next = last + 1;
    }
    EXPECT_GE(acknowledgedInAll, kKills);
    EXPECT_TRUE(MovedAside().empty());
    std::printf("prefs kill loop: %d kills, %d acknowledged writes, 0 lost\n", kKills, acknowledgedInAll);
}

TEST_F(PrefsStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsFromDefaults) {
    // A real store of several pages, to cut into.
    {
        auto store = PrefsStore::OpenFile(file());
        for (int i = 0; i < 400; ++i) {
            // 400 values of 200 characters are 80,000 bytes of text, comfortably over the size
            // asserted below.
            store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
        }
    }
    const std::string healthy = ReadBytes(file());
    ASSERT_GT(healthy.size(), 32768u);

    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different depths. 50 bytes is less than SQLite's 100-byte header, while
    // the last case keeps the first 4096 bytes intact, so the file looks like a database until
    // later pages are read.
    const Case cases[] = {
        {"garbage", "this is not a database, just some text a tool wrote over it\n"},
        {"cut inside the header", healthy.substr(0, 50)},
        {"cut in half", healthy.substr(0, healthy.size() / 2)},
        {"pages overwritten", healthy.substr(0, 4096) + std::string(healthy.size() - 4096, '\x5a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy left by the previous case would otherwise spoil the count of exactly one.
        for (const fs::path& old : MovedAside()) {
            fs::remove(old);
        }
        lines_.clear();
        WriteBytes(file(), c.bytes);

        auto store = PrefsStore::OpenFile(file());
        EXPECT_TRUE(store->entries().empty());
        // Damage must not lead to the in-memory fallback: a new file takes the old one's place.
        ASSERT_TRUE(store->onDisk());
        const std::vector<fs::path> moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(moved[0]), c.bytes);  // nothing of the old file is lost
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(lines_[0].level, LogLevel::kError);
        // The message has to give both paths, the store's own and the one its old contents went
        // to.
        EXPECT_NE(lines_[0].text.find(file().string()), std::string::npos) << lines_[0].text;
        EXPECT_NE(lines_[0].text.find(moved[0].string()), std::string::npos) << lines_[0].text;

        // The fresh store works and persists.
        EXPECT_TRUE(store->SetInt("coin", 5));
        store.reset();
        EXPECT_EQ(PrefsStore::OpenFile(file())->GetInt("coin"), 5);
    }
}

// A store that cannot be opened may still hold the player's progress: it is never moved aside.
TEST_F(PrefsStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheRunGoesOnUnsaved) {
    // A folder stands where the file should be, so opening fails without any damaged contents to
    // judge.
    fs::create_directories(file() / "inside");
    WriteBytes(file() / "inside" / "coins", "1500");
    auto store = PrefsStore::OpenFile(file());
    EXPECT_FALSE(store->onDisk());
    // Writes still succeed and read back within the run, so callers need no special path when
    // nothing can be saved.
    EXPECT_TRUE(store->SetInt("coin", 1));
    EXPECT_EQ(store->GetInt("coin"), 1);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(ReadBytes(file() / "inside" / "coins"), "1500");
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].text.find("cannot be opened"), std::string::npos) << lines_[0].text;
    EXPECT_NE(lines_[0].text.find("the file is left as it is"), std::string::npos) << lines_[0].text;
}

TEST_F(PrefsStoreTest, AStoreThatCannotBeCreatedRunsInMemoryWithoutTouchingAnything) {
    // An ordinary file takes the place of the parent folder, so neither the folder nor the store
    // in it can be created.
    WriteBytes(dir_ / "blocker", "a file where the data folder should be");
    auto store = PrefsStore::OpenFile(dir_ / "blocker" / "prefs.sqlite");
    EXPECT_FALSE(store->onDisk());
    EXPECT_TRUE(store->SetInt("coin", 1));
    EXPECT_EQ(store->GetInt("coin"), 1);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].text.find("running without saving"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir_ / "blocker"), "a file where the data folder should be");
}

}  // namespace
}  // namespace tollip

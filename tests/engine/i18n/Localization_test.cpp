/*
 * Follows texts from a CSV table to the label on screen: parsing into records, looking up a term
 * in the current language with its fallbacks, and updating Text components through Localize. The
 * manager's table and language are static state, so the fixture resets them and loads a small
 * table before each test. Bad tables are judged by the log line they leave as well as by the
 * refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/Csv.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Graphic.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

using Fields = std::vector<std::string>;

TEST(Csv, QuotedFieldsLineBreaksAndBom) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> expected;
    };
    // Inside quotes a doubled quote stands for one, and commas and line breaks are kept as they
    // are, CRLF included. Two commas alone still make a record of three empty fields, whereas a
    // blank line makes none.
    const Case cases[] = {
        {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"CRLF and no final break", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"byte order mark", "\xEF\xBB\xBFKey,English\n", {{"Key", "English"}}},
        {"quoted comma and quote", "\"a, \"\"b\"\"\",c\n", {{"a, \"b\"", "c"}}},
        {"line break inside quotes", "k,\"one\r\ntwo\"\nk2,x\n", {{"k", "one\r\ntwo"}, {"k2", "x"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"blank lines skipped", "a\n\n\nb\n", {{"a"}, {"b"}}},
    };
    for (const Case& c : cases) {
        std::vector<CsvRecord> records;
        std::string error;
        ASSERT_TRUE(ParseCsv(c.text, records, error)) << c.name << ": " << error;
        std::vector<Fields> fields;
        for (const CsvRecord& record : records) {
            fields.push_back(record.fields);
        }
        EXPECT_EQ(fields, c.expected) << c.name;
    }
    std::vector<CsvRecord> records;
    std::string error;
    EXPECT_FALSE(ParseCsv("a,b\nc,\"open\nd,e\n", records, error));
    EXPECT_EQ(error, "line 2: a quoted field is never closed");
    // Once a quoted field is closed, only a comma, a line break or the end may follow.
    EXPECT_FALSE(ParseCsv("a,\"x\"y\n", records, error));
    EXPECT_EQ(error, "line 1: text after a closing quote");
}

class LocalizationTest : public ::testing::Test {
  protected:
    // The table has gaps on purpose: getatoys lacks Japanese, and french_only has nothing but
    // French. A failed load here is fatal, so the test body would not run without its table.
    void SetUp() override {
        LocalizationManager::Reset();
        ASSERT_TRUE(LocalizationManager::LoadText(
            "Key,English,French,Japanese\n"
            "watch_failed,Video is not available,Vidéo indisponible,動画は利用できません\n"
            "getatoys,\"You got {0} toys, well done\",Vous avez {0} jouets,\n"
            "french_only,,Seulement,\n",
            "test.csv"));
    }
    void TearDown() override { LocalizationManager::Reset(); }

    testing::TestWorld test;
};

TEST_F(LocalizationTest, MissingTranslationsFallBackToEnglishThenToTheTerm) {
    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {"Japanese", "watch_failed", "動画は利用できません"},
        {"Japanese", "getatoys", "You got {0} toys, well done"},  // no Japanese text: English
        {"French", "getatoys", "Vous avez {0} jouets"},
        {"English", "french_only", "french_only"},  // no English either: the term
        {"French", "french_only", "Seulement"},
        {"Korean", "watch_failed", "Video is not available"},  // a language the table lacks
        {"English", "no_such_term", "no_such_term"},
    };
    for (const Case& c : cases) {
        // An unknown language is not an error: Korean has no column, so lookups fall back to
        // English and the log says so, which is checked after the loop.
        LocalizationManager::SetCurrentLanguage(c.language);
        EXPECT_EQ(LocalizationManager::Translate(c.term), c.expected) << c.language << " " << c.term;
    }
    EXPECT_TRUE(test.HasLog("no column for the language 'Korean'"));
}

TEST_F(LocalizationTest, LocalizedTextsFollowTheLanguage) {
    GameObject* label = GameObject::Create("textTutorialText");
    Text* text = label->AddComponent<Text>();
    Localize* localize = label->AddComponent<Localize>();
    // Fills the Text on the same object at once, without a frame passing. The language after a
    // reset is English.
    localize->SetTerm("watch_failed");
    EXPECT_EQ(text->text, "Video is not available");

    LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(text->text, "Vidéo indisponible");

    // While hidden it does not follow; shown again, it catches up.
    label->SetActive(false);
    // The switch reaches only active labels, so the French text stays until the label is shown
    // again.
    LocalizationManager::SetCurrentLanguage("Japanese");
    EXPECT_EQ(text->text, "Vidéo indisponible");
    label->SetActive(true);
    EXPECT_EQ(text->text, "動画は利用できません");

    // A refresh shows texts written over since.
    text->text = "scribbled";
    // The language has not changed, yet every active label is written again.
    LocalizationManager::LocalizeAll();
    EXPECT_EQ(text->text, "動画は利用できません");
}

TEST_F(LocalizationTest, ABadTableIsRejectedNamingFileAndLine) {
    EXPECT_FALSE(LocalizationManager::LoadText("Key,English\nok,\"unclosed\n", "broken.csv"));
    EXPECT_TRUE(test.HasLog("broken.csv: line 2: a quoted field is never closed"));
    EXPECT_FALSE(LocalizationManager::LoadText("Term,English\n", "header.csv"));
    EXPECT_TRUE(test.HasLog("header.csv: line 1: the first column must be named \"Key\""));
    // Texts go to the layout as UTF-8; a table of other bytes is refused where they are.
    EXPECT_FALSE(LocalizationManager::LoadText("Key,English\nok,OK\nbad,caf\xe9\n", "latin1.csv"));
    // 0xE9 is an accented letter in Latin-1, but in UTF-8 it opens a three-byte sequence, and here
    // a line break follows.
    EXPECT_TRUE(test.HasLog("latin1.csv:3: the table is not UTF-8 text"));
    // A header of a million empty columns once cost a gigabyte.
    std::string wide = "Key" + std::string(1000000, ',') + "\n";
    // A million commas make 1000001 fields; the limit is 64.
    EXPECT_FALSE(LocalizationManager::LoadText(wide, "wide.csv"));
    EXPECT_TRUE(test.HasLog("wide.csv: line 1: more than 64 fields"));
    // None of the refused tables has replaced or damaged the one loaded in SetUp.
    EXPECT_EQ(LocalizationManager::Translate("watch_failed"), "Video is not available");  // kept

    // A repeated term is only reported, not refused. The first entry wins, so "ok" stays "OK" and
    // does not become "Okay".
    EXPECT_TRUE(LocalizationManager::LoadText("Key,English\nok,OK\nok,Okay\n", "twice.csv"));
    EXPECT_TRUE(test.HasLog("twice.csv: line 3: term 'ok' appears again"));
    EXPECT_EQ(LocalizationManager::Translate("ok"), "OK");
}

TEST_F(LocalizationTest, TheContentTableHasEveryLanguage) {
    ASSERT_TRUE(LocalizationManager::LoadFile(std::string(TOLLIP_SOURCE_DIR) + "/content/localization.csv"));
    // The order is compared as well as the names.
    EXPECT_EQ(LocalizationManager::Languages(),
              (std::vector<std::string>{"English", "French", "Japanese", "Korean", "Portugal", "Spanish",
                                        "Indonesian", "Vietnamese"}));
    LocalizationManager::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(LocalizationManager::Translate("cancel"), "Hủy");
    // An empty log means that the shipped table loaded without a complaint and that Vietnamese has
    // its column, since a missing one would have been logged.
    EXPECT_TRUE(test.logLines().empty());
}

}  // namespace
}  // namespace tollip

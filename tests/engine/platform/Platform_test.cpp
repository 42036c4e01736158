/*
 * Checks the platform services that sit between the game and its host: locale and clock, build
 * settings, opening addresses, vibration, pausing and the content folder. These services keep
 * their state in static members, so a test sets an override, reads the result back through the
 * public getter and then puts the shared state back for the tests that follow. Where time, logs or
 * components are involved a TestWorld supplies the running game. Failure paths are checked by the
 * text of the error too, since that text must name the setting or file at fault.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

TEST(DeviceLocale, LanguagesAndOffsetsReadAsTheCommandLineWritesThem) {
    // Case does not matter, and an encoding suffix such as .UTF-8 is ignored. For Chinese the
    // territory picks the script, TW giving traditional and CN simplified. The plain C locale
    // reads as English, while unknown or empty text gives no language at all.
    const struct {
        const char* text;
        std::optional<SystemLanguage> language;
    } languages[] = {
        {"French", SystemLanguage::kFrench},
        {"korean", SystemLanguage::kKorean},
        {"pt_BR.UTF-8", SystemLanguage::kPortuguese},
        {"zh_TW", SystemLanguage::kChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::kChineseSimplified},
        {"C", SystemLanguage::kEnglish},
        {"xx", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : languages) {
        EXPECT_EQ(ParseSystemLanguage(c.text), c.language) << c.text;
    }
    // Offsets are in minutes, and the sign covers the minutes part too: -3:30 is -(3 * 60 + 30) =
    // -210. 14 and -12 are accepted while 15 is not, and minutes need two digits below 60, so 5:3
    // and 5:75 are both refused.
    const struct {
        const char* text;
        std::optional<int> minutes;
    } offsets[] = {{"9", 540},
                   {"+5:30", 330},
                   {"-3:30", -210},
                   {"0", 0},
                   {"14", 840},
                   {"-12", -720},
                   {"15", std::nullopt},
                   {"5:3", std::nullopt},
                   {"5:75", std::nullopt},
                   {"five", std::nullopt},
                   {"", std::nullopt}};
    for (const auto& c : offsets) {
        EXPECT_EQ(Device::ParseUtcOffset(c.text), c.minutes) << c.text;
    }
}

TEST(DeviceClock, AnOverriddenClockStartsWhereToldAndRunsWithTheGame) {
    EXPECT_FALSE(DateTime::Parse("2024-02-30 10:00:00")) << "no such day";
    EXPECT_FALSE(DateTime::Parse("2024-01-01 24:00:00"));
    // A date without a time of day is refused, not read as midnight.
    EXPECT_FALSE(DateTime::Parse("2024-01-01"));
    const std::optional<DateTime> leapDay = DateTime::Parse("2024-02-29 23:59:30");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->dayOfWeek(), 4);  // a Thursday
    // Going to epoch seconds and back must not lose a second, even on a leap day.
    EXPECT_EQ(DateTime::FromEpochSeconds(leapDay->ToEpochSeconds()), *leapDay);

    testing::TestWorld world;
    Device::OverrideClock(*leapDay);
    // The overridden clock is local time, so UTC is local minus the offset: 23:59:30 plus 3:30 is
    // 03:29:30 on the next day, which is 1 March.
    Device::OverrideUtcOffset(-210);
    EXPECT_EQ(Device::localNow().ToString(), "2024-02-29 23:59:30");
    EXPECT_EQ(Device::utcNow().ToString(), "2024-03-01 03:29:30");
    // 45 seconds of game time take 23:59:30 over midnight to 00:00:15, and from the leap day into
    // March.
    world.Seconds(45.0f);
    EXPECT_EQ(Device::localNow().ToString(), "2024-03-01 00:00:15") << "the clock runs into the next day";
    Device::OverrideLanguage(SystemLanguage::kJapanese);
    EXPECT_EQ(Device::language(), SystemLanguage::kJapanese);
    // The overrides are static and would otherwise stay in force after this test.
    Device::ClearOverrides();
}

TEST(BuildSettingsFile, OverridesWinAndTheStorePageCarriesThePackageId) {
    // The process id in the name keeps runs side by side from sharing a folder.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tollip_build_settings_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it. It opens with a line comment, which the reader has to accept, and
    // holds a number where a string is wanted.
    std::ofstream(directory / "build_settings.json")
        << "// issued values\n{ \"package_id\": \"com.example.game\",\n \"store_page_address\": "
           "\"https://store.example/details\", \"mediation_app_key\": 5 }";
    EXPECT_TRUE(Assets::SetContentRoot(directory.string()));
    BuildSettings::SetOverrides("");
    std::string error;
    // The page address and the package id come from separate settings and are joined as the id
    // query parameter.
    EXPECT_EQ(BuildSettings::StorePageUrl(&error), "https://store.example/details?id=com.example.game");
    EXPECT_FALSE(BuildSettings::Get(build_setting::kMediationAppKey, &error));
    EXPECT_NE(error.find("is not a string"), std::string::npos);
    EXPECT_FALSE(BuildSettings::Get(build_setting::kAppOpenAdUnitId, &error));
    // A missing setting is told apart from one of the wrong type, and the message names both file
    // and key.
    EXPECT_NE(error.find("build_settings.json: no setting 'app_open_ad_unit_id'"), std::string::npos)
        << error;

    // Entries may be separated by line breaks or semicolons, spaces around the equals sign are
    // dropped, and an empty line or an entry without an equals sign does not disturb the others.
    BuildSettings::SetOverrides("package_id = com.override.game\n\nmediation_app_key=123456789;nonsense");
    EXPECT_EQ(BuildSettings::Get(build_setting::kPackageId), "com.override.game");
    EXPECT_EQ(BuildSettings::Get(build_setting::kMediationAppKey), "123456789");
    BuildSettings::SetOverrides("");
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    for (const std::string_view key : {build_setting::kAppOpenAdUnitId, build_setting::kMediationAppKey,
                                       build_setting::kPackageId, build_setting::kStorePageAddress}) {
        EXPECT_TRUE(BuildSettings::Get(key, &error)) << "the game's content has " << key << ": " << error;
    }
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    std::filesystem::remove_all(directory);
}

// The shipped placeholders: a release build refuses them naming the setting (on standard error
// too, its log being off); a development build hands them out with one warning per setting.
TEST(BuildSettingsFile, PlaceholdersAreRefusedByReleaseBuildsAndWarnedAboutOnceOtherwise) {
    // Kept so that the build's own policy can be put back at the end.
    const PlaceholderPolicy buildsOwn = BuildSettings::placeholderPolicy();
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    const std::string_view issued[] = {build_setting::kAppOpenAdUnitId, build_setting::kMediationAppKey};
    for (const PlaceholderPolicy policy : {PlaceholderPolicy::kWarnOnce, PlaceholderPolicy::kRefuse}) {
        const bool refuse = policy == PlaceholderPolicy::kRefuse;
        // A new world for each policy, so warnings logged under one are not looked for under the
        // other.
        testing::TestWorld world;
        BuildSettings::SetPlaceholderPolicy(policy);
        for (const std::string_view key : issued) {
            std::string error;
            ::testing::internal::CaptureStderr();
            const std::optional<std::string> first = BuildSettings::Get(key, &error);
            // Asked twice on purpose: under kWarnOnce both calls return the value, but the second
            // must not add another warning.
            const std::optional<std::string> second = BuildSettings::Get(key, &error);
            const std::string stderrText = ::testing::internal::GetCapturedStderr();
            const std::string named = "setting '" + std::string(key) + "' is a placeholder";
            EXPECT_EQ(first.has_value(), !refuse) << key;
            EXPECT_EQ(second.has_value(), !refuse) << key;
            EXPECT_EQ(error.find(named) != std::string::npos, refuse) << key << ": " << error;
            EXPECT_EQ(stderrText.find(named) != std::string::npos, refuse) << key << ": " << stderrText;
            size_t warnings = 0;
            for (const LogLine& line : world.logLines()) {
                // The searched text contains the key, so warnings about the other setting are not
                // counted.
                warnings += line.text.find(named) != std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(warnings, refuse ? 0u : 1u) << key;
        }
        EXPECT_TRUE(BuildSettings::Get(build_setting::kPackageId)) << "values that are real pass";
    }
    // The loop ended on kRefuse, which is still in force here, so this shows that an override is
    // accepted where the placeholder was refused.
    BuildSettings::SetOverrides("mediation_app_key=123456789");
    EXPECT_EQ(BuildSettings::Get(build_setting::kMediationAppKey), "123456789") << "the release's own value";
    BuildSettings::SetOverrides("");
    BuildSettings::SetPlaceholderPolicy(buildsOwn);
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
}

TEST(ApplicationServices, UrlsWithoutASchemeNeverReachTheOpenerAndVibrationIsRecorded) {
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::OpenURL("https://store.example/details?id=a&b=c d"));
    EXPECT_FALSE(Application::OpenURL("--help")) << "would be read as an option";
    EXPECT_FALSE(Application::OpenURL("/etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("https://x\n--y"));
    // The three refused addresses are in the record along with the accepted one.
    EXPECT_EQ(Application::openedUrls().size(), 4u) << "every request is recorded";

    testing::TestWorld world;
    Haptics::ClearHistory();
    long rumbled = 0;
    Haptics::SetRumbleHandler([&](long milliseconds) { rumbled += milliseconds; });
    Haptics::Vibrate(200);
    // A zero duration neither reaches the handler nor enters the history, so the single 200 is all
    // that remains below.
    Haptics::Vibrate(0);
    // The handler holds a reference to a local variable and must be gone before the test returns.
    Haptics::SetRumbleHandler(nullptr);
    ASSERT_EQ(Haptics::history().size(), 1u);
    EXPECT_EQ(Haptics::history()[0].milliseconds, 200);
    EXPECT_EQ(rumbled, 200);

    bool paused = false;
    struct Listener : Behaviour {
        bool* paused = nullptr;
        void OnApplicationPause(bool state) override { *paused = state; }
    };
    GameObject::Create("listener")->AddComponent<Listener>()->paused = &paused;
    // No frame runs between Pause and the check, so the listener has to be called before Pause
    // returns. The same holds for Resume.
    Application::Pause();
    EXPECT_TRUE(paused);
    EXPECT_TRUE(Application::isPaused());
    Application::Resume();
    EXPECT_FALSE(paused);
}

}  // namespace
}  // namespace tollip

namespace tollip {
namespace {

TEST(ContentFolder, NamesThatLeaveItResolveToNothing) {
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    // A known file first, so that the empty results below cannot come from a wrong content root.
    EXPECT_FALSE(Assets::ResolvePath("sounds/click.wav").empty());
    // Three ways out: a direct step up, a path that enters a subfolder and then climbs two levels,
    // and an absolute path.
    const char* const escapes[] = {"../CMakeLists.txt", "sounds/../../README.md", "/etc/passwd"};
    for (const char* escape : escapes) {
        EXPECT_TRUE(Assets::ResolvePath(escape).empty()) << escape;
    }
    std::string error;
    // The clip loader is held to the same limit and reports the path as unreadable, though the
    // file may exist on disk.
    EXPECT_EQ(AnimationClip::LoadFromFile("../CMakeLists.txt", &error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
}

}  // namespace
}  // namespace tollip

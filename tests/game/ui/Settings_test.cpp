// The settings popup, the language drop-down, the rating popup, the subtitles and the look
// settings, driven through their buttons.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundControl.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LanguageSwitcher.h"
#include "game/ui/PopupRate.h"
#include "game/ui/Setting.h"
#include "game/ui/Subtitles.h"
#include "tests/game/ui/PopupParts.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

using popup_parts::Button;
using popup_parts::Child;

// Base for the settings tests. Preferences, the language table, device overrides and the list of
// opened links are reached through static calls and not held by the fixture, so both constructor
// and destructor reset them; otherwise a language or flag saved by one test could decide the next
// one's result.
class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
        // A small table stands in for the game's own, so the expected strings are fixed here. The
        // header names eight languages, while the two terms are filled in just where a test may
        // read them.
        LocalizationManager::LoadText(
            "Key,English,French,Japanese,Korean,Portugal,Spanish,Indonesian,Vietnamese\n"
            "thank_you,Thank you,Merci,,,Obrigado,,,\n"
            "sub_door,[A door opens],[Une porte s'ouvre],,,,,,\n",
            "settings.csv");
        Application::ClearOpenedUrls();
    }
    ~SettingsTest() override {
        Device::ClearOverrides();
        LocalizationManager::Reset();
        PlayerPrefs::UseInMemory();
        Application::ClearOpenedUrls();
    }

    // As a member it is built before the constructor body runs and destroyed after the destructor
    // body, so the resets above happen while the world still exists.
    testing::TestWorld test;
};

TEST_F(SettingsTest, EverySwitchFlipsItsSavedFlagAndTick) {
    GameObject* object = GameObject::Create("Setting");
    // The object stays inactive while its references are filled in and is activated afterwards, so
    // the component starts with its buttons and ticks in place. The other tests here wire their
    // objects in the same order.
    object->SetActive(false);
    auto* setting = object->AddComponent<Setting>();
    struct Switch {
        // Button and tick are references into the Setting component, so assigning them through
        // this table wires the component itself.
        Ref<ButtonEffectLogic>& button;
        Ref<GameObject>& tick;
        std::string key;
        int start;  // what a fresh store reads
    };
    Switch switches[] = {
        {setting->btnMusic, setting->tickMusic, "music", 1},
        {setting->btnSound, setting->tickSound, "sound", 1},
        {setting->btnInvertLook, setting->tickInvertLook, "settings_invert_look", 0},
        {setting->btnSubtitles, setting->tickSubtitles, "settings_subtitles", 0},
        {setting->btnColourMarks, setting->tickColourMarks, "settings_colour_marks", 0},
    };
    for (Switch& s : switches) {
        s.button = Button(object, "btn_" + s.key);
        s.tick = Ref<GameObject>(Child(object, "tick_" + s.key, false));
    }
    object->SetActive(true);
    for (const Switch& s : switches) {
        EXPECT_EQ(s.tick->activeSelf(), s.start == 1) << s.key;
        s.button->Press();
        // The fallback of -1 is neither flag value, so a press that saved nothing fails here. For
        // music, which starts at 1, the first press must store 0 and hide the tick, and the second
        // must store 1 and show it again.
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), 1 - s.start) << s.key;
        EXPECT_EQ(s.tick->activeSelf(), s.start == 0) << s.key;
        s.button->Press();
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), s.start) << s.key;
        EXPECT_EQ(s.tick->activeSelf(), s.start == 1) << s.key;
    }
}

TEST_F(SettingsTest, MusicSwitchMutesAndUnmutesTheMusicAtOnce) {
    GameObject* sound = GameObject::Create("SoundControl");
    sound->SetActive(false);
    auto* control = sound->AddComponent<SoundControl>();
    control->music_source = Ref<AudioSource>(Child(sound, "music")->AddComponent<AudioSource>());
    sound->SetActive(true);
    GameObject* object = GameObject::Create("Setting");
    object->SetActive(false);
    auto* setting = object->AddComponent<Setting>();
    setting->btnMusic = Button(object, "btnMusic");
    object->SetActive(true);

    // No frame is run between the press and the checks, so the press itself has to reach the
    // playing source; saving the flag for a later update would not be enough.
    setting->btnMusic->Press();
    EXPECT_FALSE(PrefsData::Music());
    EXPECT_TRUE(control->music_source->mute());
    setting->btnMusic->Press();
    EXPECT_TRUE(PrefsData::Music());
    EXPECT_FALSE(control->music_source->mute());
}

TEST_F(SettingsTest, LookSensitivityStepsWithinItsRange) {
    GameObject* object = GameObject::Create("Setting");
    object->SetActive(false);
    auto* setting = object->AddComponent<Setting>();
    setting->btnLookLess = Button(object, "btnLookLess");
    setting->btnLookMore = Button(object, "btnLookMore");
    setting->txtLook = Ref<Text>(Child(object, "txtLook")->AddComponent<Text>());
    object->SetActive(true);
    EXPECT_EQ(setting->txtLook->text, "1.00");
    setting->btnLookMore->Press();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings_look_sensitivity"), 1.25f);
    EXPECT_EQ(setting->txtLook->text, "1.25");
    // More presses than the range needs: at 0.25 a press, twenty steps down from 1.25 would reach
    // -3.75 without a lower limit.
    for (int i = 0; i < 20; ++i) {
        setting->btnLookLess->Press();
    }
    EXPECT_FLOAT_EQ(LookSensitivity(), kLookSensitivityMin);
    // These values go straight into the store, past the buttons, so the limits must also hold on
    // reading. Comparisons with NaN are false, so a NaN handed back would fail both checks.
    for (const float stored : {100.0f, -3.0f, std::nanf("")}) {
        PlayerPrefs::SetFloat("settings_look_sensitivity", stored);
        EXPECT_GE(LookSensitivity(), kLookSensitivityMin) << stored;
        EXPECT_LE(LookSensitivity(), kLookSensitivityMax) << stored;
    }
}

TEST_F(SettingsTest, FirstStartFollowsTheDeviceAndAChoiceIsKept) {
    // The index is the position in the drop-down, which differs from the table's column order:
    // Portugal is the fifth language column but entry 2. German and simplified Chinese have no
    // column and fall back to English, entry 7.
    const struct {
        const char* language;
        SystemLanguage device;
        int index;
    } cases[] = {
        {"English", SystemLanguage::kGerman, 7},
        {"Portugal", SystemLanguage::kPortuguese, 2},
        {"Japanese", SystemLanguage::kJapanese, 0},
        {"Vietnamese", SystemLanguage::kVietnamese, 5},
        {"English", SystemLanguage::kChineseSimplified, 7},
    };
    // Each call builds a new switcher over the same saved preferences, which stands for another
    // start of the game. The frame lets it settle on a language before the caller looks.
    const auto make = [&] {
        GameObject* object = GameObject::Create("Setting");
        object->SetActive(false);
        auto* switcher = object->AddComponent<LanguageSwitcher>();
        switcher->dropdown = Ref<Dropdown>(Child(object, "dropdown")->AddComponent<Dropdown>());
        object->SetActive(true);
        test.Frames(1);
        return switcher;
    };
    // The store is not cleared between cases, so a language taken from the device must not count
    // as the player's choice, or the second case would still read English.
    for (const auto& c : cases) {
        Device::OverrideLanguage(c.device);
        const LanguageSwitcher* switcher = make();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language) << c.language;
        EXPECT_EQ(switcher->dropdown->value(), c.index) << c.language;
        EXPECT_EQ(switcher->dropdown->options.size(), 8u);
    }
    make()->dropdown->SetValue(6);  // the player picks French
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    EXPECT_EQ(PlayerPrefs::GetString("settings_language"), "French");
    Device::OverrideLanguage(SystemLanguage::kKorean);
    EXPECT_EQ(make()->dropdown->value(), 6);  // a later start keeps the choice
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");

    LanguageSwitcher* random = make();
    // The pick is random, so it is repeated: an even draw over all eight entries would miss
    // English fifty times in a row only about once in 800 runs.
    for (int i = 0; i < 50; ++i) {
        random->RandomLangue();
        EXPECT_NE(random->dropdown->value(), LanguageSwitcher::kEnglish);
    }
}

// Adds a wired rating popup to the settings fixture, whose table supplies the "Thank you" text
// checked below.
class RateTest : public SettingsTest {
  protected:
    RateTest() {
        GameObject* object = GameObject::Create("PopupRate");
        object->SetActive(false);
        Child(object, "backGround");
        // This object is not assigned to the popup, yet the test reads rate->main, so the popup
        // has to find it by itself.
        GameObject* main = Child(object, "main");
        rate = object->AddComponent<PopupRate>();
        for (int i = 0; i < 5; ++i) {
            Ref<ButtonEffectLogic> star = Button(main, "star" + std::to_string(i));
            // The picture has to be the star's first child, because Picture() reads child 0.
            Child(star.get() != nullptr ? &star->gameObject() : nullptr, "picture")->AddComponent<Image>();
            rate->btnStars.push_back(star);
        }
        rate->starSelect = "icon:star";
        rate->starDefault = "icon:star_border";
        rate->hand = Ref<GameObject>(Child(main, "hand"));
        // The banner hangs under the root and not under main, since submitting hides main while
        // the banner must show.
        rate->thanksBanner = Ref<GameObject>(Child(object, "thanksBanner", false));
        rate->txtThanks = Ref<Text>(rate->thanksBanner->AddComponent<Text>());
        object->SetActive(true);
        test.Frames(1);
    }
    const std::string& Picture(int star) const {
        return rate->btnStars[static_cast<size_t>(star)]
            ->transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<Image>()
            ->sprite;
    }
    PopupRate* rate = nullptr;
};

TEST_F(RateTest, FourOrFiveStarsOpenTheStorePageAndThankFewerOnlyClose) {
    // Stars count from zero, so 3 means four stars, the lowest rating that opens the store page.
    const struct {
        int touched;  // -1: submitted without touching a star
        bool opens;
    } cases[] = {{3, true}, {4, true}, {2, false}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        Application::ClearOpenedUrls();
        // A case that opened the store leaves the banner showing, so it is hidden before the next
        // one; otherwise the three-star case would see the banner of the five-star case.
        rate->thanksBanner->SetActive(false);
        rate->Show();
        if (c.touched >= 0) {
            // Choosing lights the stars up to the touched one: for 2, stars 0 and 2 show the
            // filled icon and star 3 the outline. The last star has no neighbour to check.
            rate->Choose(c.touched);
            EXPECT_FALSE(rate->hand->activeSelf());
            EXPECT_EQ(Picture(c.touched), "icon:star");
            EXPECT_EQ(Picture(0), "icon:star");
            if (c.touched < 4) {
                EXPECT_EQ(Picture(c.touched + 1), "icon:star_border");
            }
        } else {
            rate->Choose(0);  // what a popup never touched holds
        }
        rate->SetRate();
        EXPECT_FALSE(rate->main->activeSelf()) << c.touched;
        EXPECT_EQ(Application::openedUrls().size(), c.opens ? 1u : 0u) << c.touched;
        EXPECT_EQ(rate->thanksBanner->activeSelf(), c.opens) << c.touched;
        if (c.opens) {
            EXPECT_EQ(Application::openedUrls()[0],
                      "https://play.google.com/store/apps/details?id=com.tollip.factory");
            EXPECT_EQ(rate->txtThanks->text, "Thank you");
        }
    }
    test.Seconds(CanvasController::kBannerSeconds + 0.1f);
    EXPECT_FALSE(rate->thanksBanner->activeSelf());
}

TEST_F(SettingsTest, SubtitlesCaptionMeaningfulCuesOnlyWhenOn) {
    GameObject* object = GameObject::Create("Subtitles");
    object->SetActive(false);
    auto* subtitles = object->AddComponent<Subtitles>();
    subtitles->panel = Ref<GameObject>(Child(object, "panel", false));
    subtitles->txtSubtitle = Ref<Text>(subtitles->panel->AddComponent<Text>());
    object->SetActive(true);
    // Captions are chosen by the clip's name, so one silent sample is enough. This name has a
    // folder and an extension, and must still lead to the sub_door term.
    const AudioClip door("sounds/open_door.wav", {0.0f}, 1, 44100);
    const AudioClip click("click", {0.0f}, 1, 44100);

    // The same clip is heard with the setting off and later on, so the setting alone accounts for
    // the different outcome.
    subtitles->Heard(door);
    EXPECT_FALSE(subtitles->panel->activeSelf());  // off by default
    SettingKeys::subtitles.Set(true);
    subtitles->Heard(click);
    EXPECT_FALSE(subtitles->panel->activeSelf());
    subtitles->Heard(door);
    EXPECT_TRUE(subtitles->panel->activeSelf());
    EXPECT_EQ(subtitles->txtSubtitle->text, "[A door opens]");
    test.Seconds(Subtitles::kSeconds + 0.1f);
    EXPECT_FALSE(subtitles->panel->activeSelf());

    // TermFor returns the term's key and not its translation, so these keys need no row in the
    // test table. An empty key means the sound gets no caption, as for footsteps.
    EXPECT_EQ(Subtitles::TermFor("juan_chase"), "sub_creature");
    EXPECT_EQ(Subtitles::TermFor("res_wrong"), "sub_wrong");
    EXPECT_EQ(Subtitles::TermFor("footsteps"), "");
}

}  // namespace
}  // namespace tollip::game

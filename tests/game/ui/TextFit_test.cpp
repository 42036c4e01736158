// Every screen the player meets, laid out in every language on phones and tablets of both
// orientations: the splash's loading line and the consent popup, the menu, and the play view (the
// HUD and the in-game canvas with every notice and popup shown). Texts the game fills at run time
// are tried with each text it may show. Faults are gathered and reported together, each naming
// the language, the screen, the object and the text.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"
#include "game/core/SceneData.h"
#include "game/ui/CanvasScalerFitter.h"
#include "game/ui/Menu.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

struct ScreenSize {
    const char* name;
    int width;
    int height;
};

const ScreenSize kScreens[] = {
    {"portrait 1080x1920", 1080, 1920},   {"landscape 1920x1080", 1920, 1080},
    {"tall phone 1080x2400", 1080, 2400}, {"tablet 1536x2048", 1536, 2048},
    {"wide phone 2400x1080", 2400, 1080},
};

// What the game writes into these texts while it runs: "@term" is a term of the table (with
// "{0}" filled as its caller fills it), anything else a literal of the code.
const std::map<std::string, std::vector<std::string>> kRunTimeTexts = {
    {"txtNotify", {"@watch_failed", "@getatoys", "Not enough coin!", "+100 coins!"}},
    {"txtComplete", {"@mission_complete", "@thank_you"}},
    {"text_count", {"10/10"}},
    {"txtCoin", {"99999"}},
    {"Canvas_GDPR/notify/Text", {"@thank_you"}},
};

// The movement tutorial is shown alone, before the player has moved: it may cover the controls.
const char* const kShownAlone[] = {"tutorialMove"};

std::string PathOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent != nullptr ? PathOf(parent->gameObject()) + "/" + object.name() : object.name();
}

void ForEachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (Transform* child : root.transform().children()) {
        ForEachObject(child->gameObject(), visit);
    }
}

void ActivateAll(GameObject& root) {
    ForEachObject(root, [](GameObject& object) { object.SetActive(true); });
}

std::string Translated(const std::string& candidate) {
    if (candidate.empty() || candidate.front() != '@') {
        return candidate;
    }
    std::string text = LocalizationManager::Translate(candidate.substr(1));
    if (const size_t slot = text.find("{0}"); slot != std::string::npos) {
        text.replace(slot, 3, "2");
    }
    return text;
}

// The mission instructions the tutorial panel shows are the table's "m<id>_" terms, every one.
std::vector<std::string> MissionInstructions() {
    static const std::vector<std::string> terms = [] {
        std::vector<std::string> found;
        std::ifstream table(testing::TestWorld::RepositoryContent() + "/localization.csv");
        const std::regex missionTerm("^(m[0-9]+_[a-z0-9_]+),");
        std::string line;
        std::smatch match;
        while (std::getline(table, line)) {
            if (std::regex_search(line, match, missionTerm)) {
                found.push_back("@" + match[1].str());
            }
        }
        return found;
    }();
    return terms;
}

class TextFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            LocalizationManager::LoadFile(testing::TestWorld::RepositoryContent() + "/localization.csv"));
        ASSERT_TRUE(ui_fonts::Text().loaded()) << "the setup script installs " << ui_fonts::kTextPackage;
    }
    void TearDown() override {
        LocalizationManager::SetCurrentLanguage(LocalizationManager::kDefaultLanguage);
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    // Lays `roots` out in every language on every screen; `perScreen` adds checks of its own.
    void CheckTexts(const std::vector<GameObject*>& roots,
                    const std::function<void(const std::string& where)>& perScreen = nullptr) {
        for (const std::string& language : LocalizationManager::Languages()) {
            LocalizationManager::SetCurrentLanguage(language);
            for (const ScreenSize& screen : kScreens) {
                Screen::SetResolution(screen.width, screen.height);
                const std::string where = language + ", " + screen.name;
                for (GameObject* root : roots) {
                    ForEachObject(*root, [](GameObject& object) {
                        if (auto* fitter = object.GetComponent<CanvasScalerFitter>()) {
                            fitter->Start();  // it chooses by the screen's shape
                        }
                    });
                    ForEachObject(*root, [&](GameObject& object) { CheckObject(object, where); });
                }
                if (perScreen) {
                    perScreen(where);
                }
            }
        }
    }

    void CheckObject(GameObject& object, const std::string& where) {
        if (auto* text = object.GetComponent<Text>()) {
            CheckText(*text, where);
        }
        if (auto* image = object.GetComponent<Image>()) {
            const std::string_view icon = ui_fonts::IconName(image->sprite);
            if (!icon.empty() && !ui_fonts::IconCodepoint(icon)) {
                faults_.push_back(PathOf(object) + ": the icon font has no icon '" + std::string(icon) + "'");
            }
        }
        if (object.GetComponent<Selectable>() != nullptr && !HasIconOrLabel(object)) {
            faults_.push_back(where + ": " + PathOf(object) +
                              " is a button with neither an icon nor a label");
        }
    }

    static bool HasIconOrLabel(GameObject& button) {
        bool found = false;
        ForEachObject(button, [&](GameObject& object) {
            const auto* image = object.GetComponent<Image>();
            const auto* text = object.GetComponent<Text>();
            found = found || (image != nullptr && !ui_fonts::IconName(image->sprite).empty()) ||
                    (text != nullptr && !text->text.empty());
        });
        return found;
    }

    void CheckText(Text& text, const std::string& where) {
        const std::optional<Rect> rect = EventSystem::ScreenRectOf(text.gameObject());
        const std::optional<Vec2> unitScale = EventSystem::UnitScaleOf(text.gameObject());
        if (!rect || !unitScale) {
            return;
        }
        std::vector<std::string> shown = RunTimeTextsOf(text.gameObject());
        if (!text.text.empty()) {
            shown.push_back(text.text);
        }
        const std::string authored = text.text;
        ++textsChecked_;
        for (const std::string& candidate : shown) {
            text.text = Translated(candidate);
            const TextLayout layout = LayoutText(text, *rect, unitScale->y);
            if (!layout.fits) {
                faults_.push_back(where + ": " + PathOf(text.gameObject()) + " \"" + text.text +
                                  "\" does not fit " + std::to_string(static_cast<int>(rect->width)) + "x" +
                                  std::to_string(static_cast<int>(rect->height)) + " px at size " +
                                  std::to_string(layout.fontSize));
            }
        }
        text.text = authored;
    }

    static std::vector<std::string> RunTimeTextsOf(const GameObject& object) {
        const std::string path = PathOf(object);
        for (const auto& [name, texts] : kRunTimeTexts) {
            if (path == name || path.ends_with("/" + name)) {
                return texts;
            }
        }
        if (object.name() == "textTutorialText") {
            return MissionInstructions();
        }
        if (object.name() == "txtLoading") {
            return {SceneData::LoadingText(0.89f), SceneData::LoadingText(0.0f)};
        }
        return {};
    }

    // No two elements of the play view (HUD and in-game canvas children that draw) overlap.
    void CheckPlayViewOverlaps(const std::vector<GameObject*>& canvases, const std::string& where) {
        std::vector<std::pair<std::string, Rect>> placed;
        for (GameObject* canvas : canvases) {
            for (Transform* child : canvas->transform().children()) {
                GameObject& element = child->gameObject();
                const bool alone = std::find_if(std::begin(kShownAlone), std::end(kShownAlone),
                                                [&](const char* name) { return element.name() == name; }) !=
                                   std::end(kShownAlone);
                const std::optional<Rect> rect = EventSystem::ScreenRectOf(element);
                if (alone || element.GetComponent<Graphic>() == nullptr || !rect) {
                    continue;
                }
                for (const auto& [other, otherRect] : placed) {
                    if (rect->Overlaps(otherRect)) {
                        faults_.push_back(where + ": " + element.name() + " overlaps " + other);
                    }
                }
                placed.emplace_back(element.name(), *rect);
            }
        }
    }

    // Inside the tutorial panel the instruction, the count and the picture slot keep apart, so a
    // long instruction's last line never runs under the count. The pictures share one slot.
    void CheckTutorialPanel(const std::string& where) {
        GameObject* panel = GameObject::Find("tutorialPanel");
        if (panel == nullptr) {
            faults_.push_back(where + ": no tutorialPanel");
            return;
        }
        std::vector<std::pair<std::string, Rect>> placed;
        for (Transform* child : panel->transform().children()) {
            GameObject& element = child->gameObject();
            const std::optional<Rect> rect = EventSystem::ScreenRectOf(element);
            if (!rect) {
                continue;
            }
            const bool picture = element.name().starts_with("Picture_");
            for (const auto& [other, otherRect] : placed) {
                if (!(picture && other.starts_with("Picture_")) && rect->Overlaps(otherRect)) {
                    faults_.push_back(where + ": in the tutorial panel " + element.name() + " overlaps " +
                                      other);
                }
            }
            placed.emplace_back(element.name(), *rect);
        }
    }

    // The named object with everything under it shown; null, and a failure, when it is missing.
    static GameObject* ShowAll(const char* name) {
        GameObject* object = GameObject::Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << name << " is not in the scene";
            return nullptr;
        }
        ActivateAll(*object);
        return object;
    }

    void ExpectNoFaults(int leastTexts) {
        // Each text once per language and screen: fewer means the screen did not come up.
        EXPECT_GE(textsChecked_, leastTexts * 8 * static_cast<int>(std::size(kScreens)));
        std::string report;
        for (size_t i = 0; i < faults_.size() && i < 40; ++i) {
            report += faults_[i] + "\n";
        }
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults:\n" << report;
    }

    testing::TestWorld test_;
    std::vector<std::string> faults_;
    int textsChecked_ = 0;
};

TEST_F(TextFitTest, TheSplashLoadingLineAndTheConsentPopup) {
    ASSERT_TRUE(test_.LoadScene(0));
    test_.Frames(2);  // a fresh install: the ads facade puts up the consent question
    GameObject* consent = ShowAll("Canvas_GDPR");
    GameObject* loading = ShowAll("LoadingCanvas");
    ASSERT_TRUE(consent != nullptr && loading != nullptr);
    CheckTexts({consent, loading, GameObject::Find("SplashCanvas")});
    ExpectNoFaults(7);
}

TEST_F(TextFitTest, TheMenu) {
    ASSERT_TRUE(test_.LoadScene(1));
    test_.Frames(1);
    GameObject* menu = GameObject::Find("canvas");
    GameObject* popups = ShowAll("PopupCanvas");  // the shop the menu opens
    ASSERT_TRUE(menu != nullptr && popups != nullptr);
    CheckTexts({menu, popups});
    ExpectNoFaults(6);
}

TEST_F(TextFitTest, ThePlayViewWithEveryButtonNoticeAndPopup) {
    ASSERT_TRUE(test_.LoadScene(1));
    test_.Frames(1);
    GameObject* menuObject = GameObject::Find("Menu");
    ASSERT_NE(menuObject, nullptr);
    menuObject->GetComponent<Menu>()->PlayGame();
    test_.Frames(2);
    GameObject* hud = ShowAll("HUD");
    GameObject* inGame = ShowAll("InGameCanvas");
    ASSERT_TRUE(hud != nullptr && inGame != nullptr);
    bool checkedOverlaps = false;
    CheckTexts({hud, inGame}, [&](const std::string& where) {
        if (LocalizationManager::CurrentLanguage() == LocalizationManager::kDefaultLanguage) {
            CheckPlayViewOverlaps({hud, inGame}, where);
            CheckTutorialPanel(where);
            checkedOverlaps = true;
        }
    });
    EXPECT_TRUE(checkedOverlaps);
    ExpectNoFaults(24);
}

}  // namespace
}  // namespace tollip::game

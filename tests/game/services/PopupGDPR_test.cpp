/*
 * Follows the first-run consent flow from the facade creating the canvas to the start of the
 * mediation SDK. The tests answer by calling OnYes() or OnNo(), or in one case by tapping the
 * buttons on screen, and then move time on. An answer is stored in PlayerPrefs and passed to the
 * SDK at once, but Init waits until the canvas has gone. With an answer already stored, the popup
 * is skipped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsAdapter.h"
#include "game/services/PopupGDPR.h"
#include "tests/game/services/ServicesFixture.h"

// Still to come: a scenario run of a fresh installation that answers this popup through the
// automation interface (tap btn_yes, then expect the mediation SDK started), once a scene of the
// game holds the ads facade.

namespace tollip::game {
namespace {

using testing::ScriptedMediation;

// A first run: nothing answered yet, the game in English. The consent canvas comes from the
// game's own object template: the popup (panel, accept and refuse buttons) and, beside it, the
// thank-you notice.
class ConsentPopup : public testing::ServicesTest {
  protected:
    ConsentPopup() : sdk_(Script()) {
        // EXPECT is used because the fatal assertions of GoogleTest cannot be used in a
        // constructor.
        EXPECT_TRUE(LocalizationManager::LoadFile(tollip::testing::TestWorld::RepositoryContent() +
                                                  "/localization.csv"));
        LocalizationManager::SetCurrentLanguage("English");
    }
    // The language and its table are global, so they are reset to keep them out of the next test.
    ~ConsentPopup() override { LocalizationManager::Reset(); }

    void StartFacade(const std::string& canvasTemplate = "GDPR/Canvas_GDPR") {
        GameObject* holder = GameObject::Create("AdsAdapter");
        // Kept inactive until the template name is set, because the facade makes the canvas as
        // soon as it becomes active.
        holder->SetActive(false);
        holder->AddComponent<AdsAdapter>()->canvas_GDPR = canvasTemplate;
        holder->SetActive(true);
        popup_ = nullptr;
        // Without a canvas, popup_ stays null and canvas_ stays empty, so tests that need the
        // popup check for it first.
        if (GameObject* canvas = GameObject::Find("Canvas_GDPR")) {
            canvas_ = canvas;
            popup_ = canvas->GetComponentInChildren<PopupGDPR>(true);
        }
    }

    // Compares with exactly one, so starting the SDK twice would count as wrong too.
    bool Started() const { return sdk_.Count("Init(987654321)") == 1; }
    RectTransform& notice() const { return *popup_->notify; }
    Vec2 NoticePosition() const { return notice().anchoredPosition; }
    std::string NoticeText() const { return notice().gameObject().GetComponentInChildren<Text>(true)->text; }

    ScriptedMediation& sdk_;
    PopupGDPR* popup_ = nullptr;
    // Turns false when the canvas is destroyed. popup_ is a plain pointer into that canvas and
    // must not be used after that.
    Ref<GameObject> canvas_;
};

TEST_F(ConsentPopup, OnlyAcceptingIsPossibleForTheFirstTenSeconds) {
    StartFacade();
    ASSERT_TRUE(canvas_) << "the facade makes the consent canvas from its template";
    ASSERT_NE(popup_, nullptr);
    EXPECT_EQ(popup_->main->localScale().x, 0.0f);
    world_.Seconds(0.3f);
    EXPECT_FLOAT_EQ(popup_->main->localScale().x, 1.0f) << "the panel pops up";
    // 0.3 + 9.5 = 9.8 s is still inside the ten seconds; the next 0.3 s make it 10.1 s.
    world_.Seconds(9.5f);
    EXPECT_FALSE(popup_->btn_no->activeSelf());
    world_.Seconds(0.3f);
    EXPECT_TRUE(popup_->btn_no->activeSelf());
    EXPECT_FALSE(Started()) << "the mediation SDK waits for the answer";
    EXPECT_EQ(sdk_.Count("SetConsent(true)") + sdk_.Count("SetConsent(false)"), 0);
}

// The template's own buttons, as a player's finger finds them on screen.
TEST_F(ConsentPopup, APlayersTapOnTheTemplatesButtonsAnswers) {
    // Fails when the element cannot be found on screen, as with a hidden button. Press and release
    // fall into separate frames, so the interface sees both.
    const auto tap = [this](const char* element) {
        const std::optional<Vec2> at = Input::LocateElement(element);
        if (!at) {
            return false;
        }
        InputFeed::TouchDown(0, at->x, at->y);
        world_.Frames(1);
        InputFeed::TouchUp(0, at->x, at->y);
        world_.Frames(1);
        return true;
    };
    StartFacade();
    world_.Seconds(0.5f);
    EXPECT_FALSE(tap("btn_no")) << "the refuse button is hidden for the first 10 s";
    ASSERT_TRUE(tap("btn_yes"));
    EXPECT_EQ(sdk_.Count("SetConsent(true)"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("rate_gdpr_value", 0), 1);
    world_.Seconds(1.5f);
    EXPECT_FALSE(canvas_);
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, AcceptingThanksThePlayerThenRemovesTheCanvasAndStartsTheSdk) {
    StartFacade();
    ASSERT_NE(popup_, nullptr);
    ASSERT_TRUE(popup_->show_notify_thanks) << "the template thanks the player";
    world_.Seconds(1.0f);
    popup_->OnYes();
    EXPECT_EQ(sdk_.calls.front(), "SetConsent(true)");
    EXPECT_EQ(PlayerPrefs::GetInt("rate_gdpr", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("rate_gdpr_value", 0), 1);
    // The popup hides at once, but the canvas has to stay because it also holds the notice.
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_TRUE(notice().gameObject().activeSelf());
    EXPECT_EQ(NoticeText(), "Thank you");
    EXPECT_EQ(NoticePosition(), Vec2(0.0f, -100.0f));

    world_.Seconds(0.6f);
    EXPECT_EQ(NoticePosition(), Vec2(0.0f, 0.0f)) << "the notice slides up into place";
    // Now 1.1 s after the answer, the canvas is still there and the SDK still waits. The next 0.2
    // s go past the limit of about 1.2 s.
    world_.Seconds(0.5f);
    EXPECT_TRUE(canvas_);
    EXPECT_FALSE(Started());
    world_.Seconds(0.2f);
    EXPECT_FALSE(canvas_) << "gone after about 1.2 s";
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, TheThanksFollowTheGamesLanguage) {
    // Set before the facade starts, so the popup meets the new language from its first frame.
    LocalizationManager::SetCurrentLanguage("French");
    StartFacade();
    ASSERT_NE(popup_, nullptr);
    popup_->OnYes();
    EXPECT_EQ(NoticeText(), "Merci");
}

TEST_F(ConsentPopup, WithoutALocalisationTableTheThanksAreEnglishNotTheBareTerm) {
    // Drops the table loaded by the constructor, which leaves the popup with its built-in English
    // text.
    LocalizationManager::Reset();
    StartFacade();
    ASSERT_NE(popup_, nullptr);
    popup_->OnYes();
    EXPECT_EQ(NoticeText(), "Thank you");
}

TEST_F(ConsentPopup, RefusingIsStoredToldToTheSdkAndStillStartsIt) {
    StartFacade();
    ASSERT_NE(popup_, nullptr);
    // Without the notice there is nothing to wait for, so the canvas is gone within 0.3 s instead
    // of about 1.2 s.
    popup_->show_notify_thanks = false;
    world_.Seconds(10.5f);
    popup_->OnNo();
    popup_->OnYes();  // a second tap while the panel closes changes nothing
    EXPECT_EQ(PlayerPrefs::GetInt("rate_gdpr", 0), 1);
    // The default of -1 tells a stored refusal, 0, from an answer that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("rate_gdpr_value", -1), 0);
    EXPECT_EQ(sdk_.Count("SetConsent(false)"), 1);
    EXPECT_EQ(sdk_.Count("SetConsent(true)"), 0);
    world_.Seconds(0.3f);
    EXPECT_FALSE(canvas_);
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, ARunAfterAnAnswerNeverShowsThePopup) {
    PlayerPrefs::SetInt("rate_gdpr", 1);
    // The stored answer is a refusal, which shows that rate_gdpr alone decides whether the popup
    // appears. The SDK is still told about the refusal and then started.
    PlayerPrefs::SetInt("rate_gdpr_value", 0);
    StartFacade();
    EXPECT_FALSE(canvas_);
    EXPECT_EQ(sdk_.Count("SetConsent(false)"), 1);
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, AMissingConsentCanvasKeepsAdsOffAndSaysWhy) {
    // With no canvas nobody can answer, so the SDK must stay off; the log names the template to
    // look for.
    StartFacade("GDPR/Missing_GDPR");
    EXPECT_TRUE(world_.HasLog("no consent canvas from the object template 'GDPR/Missing_GDPR'"));
    EXPECT_FALSE(Started());
}

}  // namespace
}  // namespace tollip::game

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/AdsAdapter.h"
#include "game/services/PopupGDPR.h"
#include "tests/game/services/ServicesFixture.h"

// Still to come: a scenario run of a fresh installation that answers this popup through the
// automation interface (tap btn_yes, then expect the mediation SDK started), once that
// interface exists.

namespace tollip::game {
namespace {

using testing::ScriptedMediation;

// A first run: nothing answered yet. The consent canvas is built as its object template lays
// it out: the popup (panel, accept and refuse buttons) and, beside it, the thank-you notice.
class ConsentPopup : public testing::ServicesTest {
  protected:
    ConsentPopup() : sdk_(Script()) {
        SetTemplateFactory([this](const std::string& path) -> GameObject* {
            requested_.push_back(path);
            return MakeCanvas();
        });
    }

    GameObject* MakeCanvas() {
        GameObject* canvas = GameObject::Create("Canvas_GDPR");
        canvas->SetActive(false);
        GameObject* popupObject = GameObject::Create("PopupGDPR", &canvas->transform());
        GameObject* panel = GameObject::Create("main", &popupObject->transform());
        GameObject* refuse = GameObject::Create("btn_no", &panel->transform());
        GameObject* notice = GameObject::Create("notify", &canvas->transform());
        GameObject::Create("Text", &notice->transform())->AddComponent<TextSeam>();
        notice->SetActive(false);
        popup_ = popupObject->AddComponent<PopupGDPR>();
        popup_->main = &panel->transform();
        popup_->btn_no = refuse;
        popup_->notify = &notice->transform();
        popup_->show_notify_thanks = showThanks_;
        canvas_ = canvas;
        canvas->SetActive(true);
        return canvas;
    }

    void StartFacade() {
        GameObject* holder = GameObject::Create("AdsAdapter");
        holder->SetActive(false);
        holder->AddComponent<AdsAdapter>()->canvas_GDPR = "GDPR/Canvas_GDPR";
        holder->SetActive(true);
    }

    bool Started() const { return sdk_.Count("Init(987654321)") == 1; }
    Transform& notice() const { return *popup_->notify; }

    ScriptedMediation& sdk_;
    bool showThanks_ = true;
    std::vector<std::string> requested_;
    PopupGDPR* popup_ = nullptr;
    Ref<GameObject> canvas_;
};

TEST_F(ConsentPopup, OnlyAcceptingIsPossibleForTheFirstTenSeconds) {
    StartFacade();
    ASSERT_EQ(requested_, std::vector<std::string>{"GDPR/Canvas_GDPR"});
    EXPECT_EQ(popup_->main->localScale().x, 0.0f);
    world_.Seconds(0.3f);
    EXPECT_FLOAT_EQ(popup_->main->localScale().x, 1.0f) << "the panel pops up";
    world_.Seconds(9.5f);
    EXPECT_FALSE(popup_->btn_no->activeSelf());
    world_.Seconds(0.3f);
    EXPECT_TRUE(popup_->btn_no->activeSelf());
    EXPECT_FALSE(Started()) << "the mediation SDK waits for the answer";
    EXPECT_EQ(sdk_.Count("SetConsent(true)") + sdk_.Count("SetConsent(false)"), 0);
}

TEST_F(ConsentPopup, AcceptingThanksThePlayerThenRemovesTheCanvasAndStartsTheSdk) {
    StartFacade();
    world_.Seconds(1.0f);
    popup_->OnYes();
    EXPECT_EQ(sdk_.calls.front(), "SetConsent(true)");
    EXPECT_EQ(prefs_.GetInt("rate_gdpr", 0), 1);
    EXPECT_EQ(prefs_.GetInt("rate_gdpr_value", 0), 1);
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_TRUE(notice().gameObject().activeSelf());
    EXPECT_EQ(notice().gameObject().GetComponentInChildren<TextSeam>()->text, "Thank you");
    EXPECT_EQ(AnchoredPosition(notice()), Vec2(0.0f, -100.0f));

    world_.Seconds(0.6f);
    EXPECT_EQ(AnchoredPosition(notice()), Vec2(0.0f, 0.0f)) << "the notice slides up into place";
    world_.Seconds(0.5f);
    EXPECT_TRUE(canvas_);
    EXPECT_FALSE(Started());
    world_.Seconds(0.2f);
    EXPECT_FALSE(canvas_) << "gone after about 1.2 s";
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, RefusingIsStoredToldToTheSdkAndStillStartsIt) {
    showThanks_ = false;
    StartFacade();
    world_.Seconds(10.5f);
    popup_->OnNo();
    popup_->OnYes();  // a second tap while the panel closes changes nothing
    EXPECT_EQ(prefs_.GetInt("rate_gdpr", 0), 1);
    EXPECT_EQ(prefs_.GetInt("rate_gdpr_value", -1), 0);
    EXPECT_EQ(sdk_.Count("SetConsent(false)"), 1);
    EXPECT_EQ(sdk_.Count("SetConsent(true)"), 0);
    world_.Seconds(0.3f);
    EXPECT_FALSE(canvas_);
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, ARunAfterAnAnswerNeverShowsThePopup) {
    prefs_.SetInt("rate_gdpr", 1);
    prefs_.SetInt("rate_gdpr_value", 0);
    StartFacade();
    EXPECT_TRUE(requested_.empty());
    EXPECT_EQ(sdk_.Count("SetConsent(false)"), 1);
    EXPECT_TRUE(Started());
}

TEST_F(ConsentPopup, AMissingConsentCanvasKeepsAdsOffAndSaysWhy) {
    SetTemplateFactory(nullptr);
    StartFacade();
    EXPECT_TRUE(world_.HasLog("no object template at resource path 'GDPR/Canvas_GDPR'"));
    EXPECT_FALSE(Started());
}

}  // namespace
}  // namespace tollip::game

/*
 * Turns each instruction from a mission into what the panel shows: text, at most one picture and
 * an optional count. Every call to NotifyTutorial sets all of these afresh, so nothing carries
 * over from the step before. The parts are optional, and one that is not set is skipped.
 */
#include "game/missions/TutorialPanel.h"

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {

void SetActiveIfPresent(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
}  // namespace

void TutorialPanel::Awake() {
    instance = Ref<TutorialPanel>(this);
    SetActiveIfPresent(tutorialPanel, false);
}

void TutorialPanel::NotifyTutorial(const std::string& TextNotice, int IdImgCollorItem, int current,
                                   int target) {
    // All pictures go off first, so the one from the previous step cannot stay beside the new one.
    for (const Ref<GameObject>& picture : listItemImgCollor) {
        SetActiveIfPresent(picture, false);
    }
    // Only -1 means "no picture". Any other index outside the list is logged, and the panel opens
    // even if the text is empty.
    if (IdImgCollorItem != -1) {
        if (IdImgCollorItem >= 0 && IdImgCollorItem < static_cast<int>(listItemImgCollor.size())) {
            SetActiveIfPresent(listItemImgCollor[IdImgCollorItem], true);
        } else {
            // A mission step naming a picture the panel lacks is an authoring slip; the text
            // still shows.
            Log::Error("TutorialPanel on '" + gameObject().name() + "': no item picture " +
                       std::to_string(IdImgCollorItem));
        }
    } else if (TextNotice.empty()) {
        Hide();
        return;
    }
    SetActiveIfPresent(tutorialPanel, true);
    if (textTutorialText) {
        textTutorialText->SetTerm(TextNotice);
    }
    if (!text_count) {
        return;
    }
    // With 1 and 3 this shows "1/3". With a target of 0 the value of `current` does not matter.
    if (target != 0) {
        text_count->gameObject().SetActive(true);
        text_count->text = std::to_string(current) + "/" + std::to_string(target);
    } else {
        text_count->gameObject().SetActive(false);
    }
}

// The pictures keep their state, since the next NotifyTutorial clears them before the panel shows
// again.
void TutorialPanel::Hide() {
    SetActiveIfPresent(tutorialPanel, false);
    // Switched off by itself, so it goes even where it does not sit under the panel object.
    if (text_count) {
        text_count->gameObject().SetActive(false);
    }
}

void RegisterTutorialPanel() {
    TypeRegistry::Register<TutorialPanel>("TutorialPanel", [](auto& type) {
        type.Field("tutorialPanel", &TutorialPanel::tutorialPanel);
        type.Field("textTutorialText", &TutorialPanel::textTutorialText);
        type.Field("text_count", &TutorialPanel::text_count);
        type.Field("listItemImgCollor", &TutorialPanel::listItemImgCollor);
        type.Method("Hide", &TutorialPanel::Hide);
    });
}

}  // namespace tollip::game

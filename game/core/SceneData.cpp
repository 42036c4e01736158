#include "game/core/SceneData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr const char* kProgressTerm = "loading_progress";  // "{0}" stands for the percentage
constexpr const char* kProgressEnglish = "Loading {0}%";

// In the device's language; a run without the table (or the term) still counts in English.
std::string ProgressLine(int percent) {
    std::string line = LocalizationManager::HasTerm(kProgressTerm)
                           ? LocalizationManager::Translate(kProgressTerm)
                           : std::string(kProgressEnglish);
    if (const size_t slot = line.find("{0}"); slot != std::string::npos) {
        line.replace(slot, 3, std::to_string(percent));
    }
    return line;
}
}  // namespace

void SceneData::Awake() {
    // Every return to the splash makes a new loader that survives loads like the one before it.
    // The earlier one is idle (its load was handed over) but still listens on the bus, so a
    // published LoadScene would start two loads; it goes, and the newcomer takes the slot. (The
    // singleton base's rule of removing the newcomer would leave the new splash without a loader.)
    if (instance && instance.get() != this) {
        Object::Destroy(&instance->gameObject());
    }
    instance = Ref<SceneData>(this);
}

void SceneData::Start() {
    StartCoroutine(StartSequence());
}

Coroutine SceneData::StartSequence() {
    Object::DontDestroyOnLoad(&gameObject());
    co_await WaitForSeconds(kSplashSeconds);
    StartCoroutine(IELoadscene(static_cast<int>(SceneEnum::Home)));
}

void SceneData::LoadScene(SceneEnum s) {
    StartCoroutine(IELoadscene(static_cast<int>(s)));
}

std::string SceneData::LoadingText(float progress) {
    // Capped: the float product rounds the last float below 0.9 up to 90, and "Loading 90%"
    // would show a value the hold never reaches.
    const int percent = std::min(static_cast<int>(progress * 100.0f), 89);
    return ProgressLine(percent);
}

Coroutine SceneData::IELoadscene(int index) {
    if (content) {
        content->SetActive(true);
    }
    const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(index);
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        if (operation->progress() < kHeldProgress) {
            if (txtLoading) {
                txtLoading->text = LoadingText(operation->progress());
            }
            co_await NextFrame();
        } else {
            Log::Info("Sync >= 0.9f", this);
            break;
        }
    }
    if (txtLoading) {
        txtLoading->text = ProgressLine(100);
    }
    co_await NextFrame();
    // Allowed first: the panel may be authored as this very object, whose deactivation ends
    // the sequence.
    operation->allowSceneActivation = true;
    if (content) {
        content->SetActive(false);
    }
}

void RegisterSceneData() {
    TypeRegistry::RegisterEnum<SceneEnum>("SceneEnum");
    TypeRegistry::Register<SceneData, EventBehaviour>("SceneData", [](auto& type) {
        type.Field("content", &SceneData::content);
        type.Field("txtLoading", &SceneData::txtLoading);
        type.Method("LoadScene", &SceneData::LoadScene).Annotate(EventAttribute(EventKey::LoadScene));
    });
}

}  // namespace tollip::game

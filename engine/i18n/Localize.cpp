/*
 * Writes a term's translation into the object's Text on waking, on enabling, on a new term and
 * whenever LocalizationManager calls its listeners. It listens only between OnEnable and
 * OnDisable; the refresh in OnEnable catches up with a language changed in between.
 */
#include "engine/i18n/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace tollip {
void Localize::SetTerm(std::string_view term) {
    term_ = std::string(term);
    OnLocalize();
}

void Localize::OnLocalize() {
    Text* text = GetComponent<Text>();
    if (text == nullptr) {
        if (!warnedNoText_) {
            warnedNoText_ = true;
            Log::Error(
                "Localize on '" + gameObject().name() + "' has no Text to show term '" + term_ + "' in",
                this);
        }
        return;
    }
    // Without a term the Text keeps what it already shows.
    if (!term_.empty()) {
        text->text = LocalizationManager::Translate(term_);
    }
}

void Localize::Awake() {
    OnLocalize();
}

void Localize::OnEnable() {
    if (listenerId_ == 0) {
        // The manager calls a copy of its list, so this can run after removal; the Ref is tested
        // before use.
        const Ref<Localize> self(this);
        listenerId_ = LocalizationManager::AddListener([self] {
            if (self) {
                self->OnLocalize();
            }
        });
    }
    OnLocalize();
}

void Localize::OnDisable() {
    LocalizationManager::RemoveListener(listenerId_);
    listenerId_ = 0;
}

void RegisterLocalize() {
    TypeRegistry::Register<Localize>("Localize", [](auto& type) {
        type.Field("term", &Localize::term_);
        type.Method("SetTerm", &Localize::SetTerm);
        type.Method("OnLocalize", &Localize::OnLocalize);
    });
}

}  // namespace tollip

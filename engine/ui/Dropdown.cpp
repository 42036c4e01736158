/*
 * Keeps a chosen index into a list of strings, shows it in a caption and opens a temporary list to
 * change it. A click calls Show, which builds a blocker and a list under the outermost canvas; the
 * blocker and the rows carry a DropdownChoice that passes its index to Choose. Choose closes the
 * list and then sets the value, which notifies onValueChanged if it differs. The handles blocker_
 * and list_ are the open state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace tollip {
namespace {

// The outermost enabled canvas above the object: the open list must cover all of it.
GameObject* RootCanvasOf(GameObject& object) {
    GameObject* root = nullptr;
    for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const Canvas* canvas = t->gameObject().GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled()) {
            root = &t->gameObject();
        }
    }
    return root;
}

RectTransform* AddRect(GameObject& object, Vec2 anchorMin, Vec2 anchorMax) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = Vec2(0.0f);
    return rect;
}

}  // namespace

int IntEvent::AddListener(std::function<void(int)> listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void IntEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void IntEvent::Invoke(int value) const {
    authored.Invoke();
    // Listeners run from a copy, so one may add or remove listeners while being called; one
    // removed this way still runs in the current round.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        listener.call(value);
    }
}

int Dropdown::Clamp(int value) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three options, 7 becomes 2.
    return options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == value_) {
        // The option's text may have changed under the same index, so the caption is refreshed
        // even though listeners are not told.
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (captionText) {
        captionText->text = options.empty() ? std::string() : options[Clamp(value_)];
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !expanded()) {
        Show();
    }
}

void Dropdown::Show() {
    GameObject* root = RootCanvasOf(gameObject());
    const std::optional<Rect> own = EventSystem::ScreenRectOf(gameObject());
    const std::optional<Vec2> scale = root != nullptr ? EventSystem::UnitScaleOf(*root) : std::nullopt;
    // Show can be called without a click, so it makes its own checks before creating anything.
    if (expanded() || root == nullptr || !own || !scale || options.empty()) {
        return;
    }
    // A clear, full-screen catcher behind the list closes it when the player taps elsewhere.
    GameObject* blocker = GameObject::Create("Blocker", &root->transform());
    AddRect(*blocker, Vec2(0.0f), Vec2(1.0f));
    blocker->AddComponent<Image>()->color = Color::Clear();
    auto* closer = blocker->AddComponent<DropdownChoice>();
    // The index stays at its default of -1, so a click here closes the list without choosing.
    closer->owner = this;
    blocker_ = blocker;

    // The list hangs from the control's lower edge, as wide as the control.
    const float height = itemHeight * static_cast<float>(options.size());
    GameObject* list = GameObject::Create("Dropdown List", &root->transform());
    RectTransform* listRect = AddRect(*list, Vec2(0.0f), Vec2(0.0f));
    listRect->pivot = {0.0f, 1.0f};
    // The control's rect is in pixels but anchoredPosition is in canvas units: at a scale of 2, a
    // corner at (200, 400) becomes (100, 200).
    listRect->anchoredPosition = own->min() / *scale;
    listRect->sizeDelta = {own->width / scale->x, height};
    list->AddComponent<Image>();
    list_ = list;

    const float rows = static_cast<float>(options.size());
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), &list->transform());
        // Anchors count from the bottom, so the first row takes the top share: of four rows, row 0
        // spans 0.75 to 1 and row 3 spans 0 to 0.25.
        AddRect(*item, {0.0f, 1.0f - (i + 1) / rows}, {1.0f, 1.0f - i / rows});
        item->AddComponent<Image>()->color = i == value_ ? Color{0.85f, 0.85f, 0.85f, 1.0f} : Color::White();
        auto* choice = item->AddComponent<DropdownChoice>();
        choice->owner = this;
        choice->index = i;
        GameObject* label = GameObject::Create("Item Label", &item->transform());
        AddRect(*label, {0.05f, 0.0f}, {0.95f, 1.0f});
        Text* text = label->AddComponent<Text>();
        text->text = options[i];
        text->alignment = TextAnchor::kMiddleLeft;
        text->raycastTarget = false;
        if (captionText) {
            text->fontSize = captionText->fontSize;
        }
    }
}

void Dropdown::Hide() {
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* object = part->get()) {
            object->SetActive(false);
            Object::Destroy(object);
        }
        part->reset();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root canvas, not under this object, so it would otherwise stay open
    // when the control is disabled.
    Hide();
}

void Dropdown::Choose(int index) {
    // Closing first means listeners find the dropdown closed and may open it again. The index is a
    // copy, so it does not depend on the row that Hide destroys.
    Hide();
    if (index >= 0) {
        SetValue(index);
    }
}

void DropdownChoice::OnPointerClick(const PointerEvent&) {
    if (Dropdown* dropdown = owner.get()) {
        dropdown->Choose(index);
    }
}

void RegisterDropdown() {
    TypeRegistry::Register<Dropdown, Selectable>("Dropdown", [](auto& type) {
        type.Field("options", &Dropdown::options);
        // Bound to the field itself, so an authored value is not clamped here; RefreshShownValue
        // clamps when it picks the caption.
        type.Field("value", &Dropdown::value_);
        type.Field("captionText", &Dropdown::captionText);
        type.Field("onValueChanged", &Dropdown::onValueChanged);
        type.Field("itemHeight", &Dropdown::itemHeight);
        type.Method("SetValue", &Dropdown::SetValue);
        type.Method("Show", &Dropdown::Show);
        type.Method("Hide", &Dropdown::Hide);
    });
}

}  // namespace tollip

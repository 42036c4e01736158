#pragma once
// Dropdown: a control showing one of its options; clicked, it opens a list of all of them over
// everything else on its canvas, and choosing one sets the value. A click outside the list
// closes it unchanged.

#include <functional>
#include <string>
#include <vector>

#include "engine/meta/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace tollip {

// Listeners that take the new value; authored calls (an EventList) run first, with their own
// argument.
class IntEvent {
  public:
    EventList authored;

    int AddListener(std::function<void(int)> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(int value) const;

  private:
    struct Listener {
        int id = 0;
        std::function<void(int)> call;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

template <>
struct FieldCodec<IntEvent> {
    static std::string TypeName() { return "event list"; }
    static bool Read(const nlohmann::json& value, IntEvent& out, LoadContext& ctx, std::string& error) {
        return FieldCodec<EventList>::Read(value, out.authored, ctx, error);
    }
};

class Dropdown final : public Selectable, public PointerClickHandler {
  public:
    std::vector<std::string> options;
    Ref<Text> captionText;  // shows the chosen option
    IntEvent onValueChanged;
    float itemHeight = 80.0f;  // canvas units per row of the open list

    int value() const { return value_; }
    // Clamped to the options; listeners run when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();

    void Show();
    void Hide();
    bool expanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(const PointerEvent& event) override;
    void Awake() override { RefreshShownValue(); }
    void OnDisable() override;

    int value_ = 0;  // authored as "value"

  private:
    friend class DropdownChoice;
    void Choose(int index);
    int Clamp(int value) const;

    Ref<GameObject> blocker_;
    Ref<GameObject> list_;
};

// One row of an open dropdown list, or (index -1) the blocker that closes it.
class DropdownChoice final : public Behaviour, public PointerClickHandler {
  public:
    Ref<Dropdown> owner;
    int index = -1;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tollip

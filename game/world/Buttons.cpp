/*
 * Turns hits by the drone, steps of the player and crosshair pick-ups into button states, colours
 * and touch commands. A press first passes a test of its state or card, then recolours the
 * button's own material and calls the receiver on its target object. Materials are fetched when a
 * button wakes and have to be there before a state is shown, since recolouring skips a missing
 * material. The levers go a longer way: the throw plays out, the lever turns on, and its
 * controller then looks over the bank before it advances the mission. RegisterButtons ties this to
 * the type registry and the crosshair.
 */
#include "game/world/Buttons.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/missions/Mission.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/CrosshairRows.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

namespace tollip::game {
namespace {

// Slot `index` of the model's mesh renderer as the renderer's own copy; null without one.
MaterialRef OwnMaterial(const Ref<GameObject>& model, int index) {
    if (!model) {
        return nullptr;
    }
    auto* renderer = model->GetComponent<MeshRenderer>();
    return renderer != nullptr ? renderer->GetMaterial(index) : nullptr;
}

}  // namespace

// The size is cast to int so the comparison stays signed. A list too short for the state leaves
// the material as it was: with two colours, index 2 changes nothing.
void ShowColor(const MaterialRef& material, const std::vector<Color>& colors, int index) {
    if (material && index >= 0 && index < static_cast<int>(colors.size())) {
        material->SetColor(colors[static_cast<size_t>(index)]);
    }
}

// --- ButtonTop -----------------------------------------------------------------------------------

void ButtonTop::Awake() {
    // Fetched before SetState below, or the initial colour would be lost.
    centralButtonMaterial = OwnMaterial(CentralButtonObj, 0);
    // Hidden before SetState, so a button authored as on gets its rim back there; such a button
    // also raises onTurnOn during Awake.
    if (borderObj) {
        borderObj->SetActive(false);
    }
    SetState(stateButtonTop);
}

void ButtonTop::SetState(StateButtonTop state) {
    // The event goes out before the new state is stored: a listener still reads the old state, and
    // a state it sets on this button is overwritten below.
    if (state == StateButtonTop::StateOn) {
        onTurnOn.Invoke();
        if (borderObj) {
            borderObj->SetActive(true);
        }
    }
    stateButtonTop = state;
    ShowColor(centralButtonMaterial, colors, static_cast<int>(state));
}

void ButtonTop::OnCollisionEnter(const Collision& collision) {
    // A locked button ignores the drone, and one already on ignores further hits until something
    // arms it again.
    if (stateButtonTop != StateButtonTop::StateOff || !EnteringBody(collision).CompareTag(Tags::Drone)) {
        return;
    }
    // On is stored before the target is told, because the target may arm this button again in the
    // same call, as ButtonOnGround does with its buttonTop. The other way round, that arming would
    // be overwritten.
    SetState(StateButtonTop::StateOn);
    if (auto* receiver = ReceiverOn<ItouchButtonTop>(objectOfButtonTop.get())) {
        receiver->TouchButtonTop();
    }
}

// --- ButtonDown ----------------------------------------------------------------------------------

void ButtonDown::Awake() {
    materialButton = OwnMaterial(ButtonObj, 0);
}

void ButtonDown::Start() {
    SetState(buttonColor);
}

// buttonColor keeps the old colour until the last line, and the green branch depends on it: a slot
// of colour number 1 turning green shows card_colors[1] and hides the others. Storing the new
// colour first would always pick green's own number.
void ButtonDown::SetState(ButtonColor color) {
    ShowColor(materialButton, colors, static_cast<int>(color));
    if (color == ButtonColor::green) {
        const int opener = static_cast<int>(buttonColor);
        for (size_t i = 0; i < card_colors.size(); ++i) {
            // Empty entries are skipped but keep their place, so an index still equals its colour
            // number.
            if (card_colors[i]) {
                card_colors[i]->SetActive(static_cast<int>(i) == opener);
            }
        }
        if (card_anim) {
            card_anim->Play("card_open_door");
        }
    }
    buttonColor = color;
}

bool ButtonDown::CheckButtonIsOpen() const {
    // Without a crosshair there is no list of held cards, which counts as not holding the card.
    if (!ControlCrosshair::instance) {
        return false;
    }
    const std::vector<int>& held = ControlCrosshair::instance->listIdCarPlayer;
    return std::find(held.begin(), held.end(), static_cast<int>(buttonColor)) != held.end();
}

void ButtonDown::IsPickUp() {
    // Has to come before SetState, which changes the very colour this test looks up.
    if (!CheckButtonIsOpen()) {
        return;
    }
    SetState(ButtonColor::green);
    if (auto* receiver = ReceiverOn<ItouchButtonDown>(ObjectOfThisButton.get())) {
        receiver->TouchButtonDown();
    }
    // Louder than every other press; the source clamps it to full volume.
    PlayCue(&SoundControl::pick_item, 5.0f);
}

// --- ButtonDown2 and the switches ----------------------------------------------------------------

void ButtonDown2::OnCreate() {
    centralButtonMaterial = OwnMaterial(CentralButtonObj, 0);
    ShowColor(centralButtonMaterial, colors, static_cast<int>(stateButtonTop));
}

void ButtonDown2::SetState(StateButtonTop state) {
    ShowColor(centralButtonMaterial, colors, static_cast<int>(state));
    stateButtonTop = state;
}

void ButtonDown2::IsPickUp() {
    if (stateButtonTop != StateButtonTop::StateOff) {
        return;
    }
    // Here the target and the listeners run while the button is still armed, and on is stored
    // last. Arming it again therefore has to happen after this call; done inside it, the arming
    // would be overwritten.
    if (auto* receiver = ReceiverOn<ItouchButtonTop>(objectOfButtonTop.get())) {
        receiver->TouchButtonTop();
    }
    onPickUp.Invoke();
    SetState(StateButtonTop::StateOn);
    PlayPickItem();
}

void Switch::OnCreate() {
    // The controller is looked for on the direct parent alone. A lever without one can still be
    // thrown but reports to nobody.
    if (const Transform* parent = transform().parent()) {
        controller = Ref<SwitchBtnController>(parent->gameObject().GetComponent<SwitchBtnController>());
    }
    // The lever's handle is the model's second material; the switch shows no colour until thrown.
    centralButtonMaterial = OwnMaterial(CentralButtonObj, 1);
}

// Replaces the base press entirely: no target is touched and onPickUp is not raised, as a lever
// acts through its controller.
void Switch::IsPickUp() {
    if (stateButtonTop != StateButtonTop::StateOff) {
        return;
    }
    if (animator && on) {
        animator->Play(on->name());
    }
    PlayPickItem();
    // With a clip of 1.5 s the lever turns on 1.5 s after the pick-up; without a clip the delay is
    // 0. The callback holds a Ref and tests it, since the lever may be destroyed during the wait.
    DelayedCall(on ? on->length() : 0.0f, [self = Ref<Switch>(this)] {
        if (self) {
            self->ThrowEnded();
        }
    });
}

void Switch::ThrowEnded() {
    // The state must be on before the controller looks, because the bank includes this lever:
    // asked first, it would find the last lever still armed and not advance.
    SetState(StateButtonTop::StateOn);
    if (controller) {
        controller->CheckSwitch();
    }
}

void SwitchBtnController::CheckSwitch() {
    // Levers that are on, armed and locked hold the mission back; once the armed one is on, the
    // remaining locked one does not. Empty entries are passed over, and an empty list has nothing
    // armed.
    const bool armedLeft = std::any_of(switches.begin(), switches.end(), [](const Ref<Switch>& lever) {
        return lever && lever->stateButtonTop == StateButtonTop::StateOff;
    });
    if (!armedLeft && mission) {
        mission->SetProcessMission();
    }
}

// --- floor plates, fly buttons, tappable colliders -----------------------------------------------

void ButtonOnGround::OnTriggerEnter(Collider& other) {
    // The flag lets one step start one travel: further entries by the player are ignored until an
    // exit clears it.
    if (_isPressed || !EnteringBody(other).CompareTag(Tags::Player) || !ButtonObj) {
        return;
    }
    // Set as the travel starts, so isPressed() is true while the plate is still sinking. The
    // heights are local to the plate's parent, about 0.022 apart.
    _isPressed = true;
    TweenLocalMoveY(ButtonObj->transform(), kPressedHeight, kTravelSeconds);
}

void ButtonOnGround::OnTriggerExit(Collider& other) {
    // Without an earlier accepted entry there is nothing to raise, so a plate lacking its
    // ButtonObj never moves.
    if (!_isPressed || !EnteringBody(other).CompareTag(Tags::Player) || !ButtonObj) {
        return;
    }
    _isPressed = false;
    TweenLocalMoveY(ButtonObj->transform(), kRaisedHeight, kTravelSeconds);
}

void ButtonOnGround::TouchButtonTop() {
    // Arms the button whatever its state, locked included; the plate itself neither moves nor
    // counts as pressed.
    if (buttonTop) {
        buttonTop->SetState(StateButtonTop::StateOff);
    }
}

void TriggerButtonFly::OnTriggerEnter(Collider& other) {
    if (EnteringBody(other).CompareTag(Tags::Player)) {
        // Read by ButtonFly at the moment the drone hits, to tell which end the player is at.
        player_here = true;
    }
}

void TriggerButtonFly::OnTriggerExit(Collider& other) {
    if (EnteringBody(other).CompareTag(Tags::Player)) {
        player_here = false;
    }
}

void ButtonFly::OnCollisionEnter(const Collision& collision) {
    if (!EnteringBody(collision).CompareTag(Tags::Drone) || !p1 || !p2) {
        return;
    }
    // The goal is the zone the player is not in: standing in p1 leads to p2, and standing in p2
    // leads to p1. If both flags are set, p1 is tested first and the jump goes to p2; if neither
    // is set, there is no jump.
    const TriggerButtonFly* to = p1->player_here ? p2.get() : (p2->player_here ? p1.get() : nullptr);
    PlayerController* player = PlayerController::instance.get();
    if (to == nullptr || player == nullptr || !player->playerMovement) {
        return;
    }
    player->playerMovement->JumpToPoint(to->transform().position(), &onComplete);
}

// The strings are the names the registry receives, separate from the C++ identifiers, so renaming
// a member does not change them.
void RegisterButtons() {
    TypeRegistry::Register<ButtonTop>("ButtonTop", [](auto& type) {
        type.Field("stateButtonTop", &ButtonTop::stateButtonTop);
        type.Field("objectOfButtonTop", &ButtonTop::objectOfButtonTop);
        type.Field("colors", &ButtonTop::colors);
        type.Field("CentralButtonObj", &ButtonTop::CentralButtonObj, kRequired);
        type.Field("borderObj", &ButtonTop::borderObj);
        type.Field("onTurnOn", &ButtonTop::onTurnOn);
        type.Method("SetState", &ButtonTop::SetState);
        type.Method("TriggerOn", &ButtonTop::TriggerOn);
        type.Method("TouchButtonTop", &ButtonTop::TouchButtonTop);
        type.Method("TouchButtonDown", &ButtonTop::TouchButtonDown);
    });
    TypeRegistry::Register<ButtonDown>("ButtonDown", [](auto& type) {
        type.Field("buttonColor", &ButtonDown::buttonColor);
        type.Field("ObjectOfThisButton", &ButtonDown::ObjectOfThisButton);
        type.Field("colors", &ButtonDown::colors);
        type.Field("card_colors", &ButtonDown::card_colors);
        type.Field("card_anim", &ButtonDown::card_anim);
        type.Field("ButtonObj", &ButtonDown::ButtonObj, kRequired);
        type.Method("IsPickUp", &ButtonDown::IsPickUp);
        type.Method("SetState", &ButtonDown::SetState);
    });
    TypeRegistry::Register<ButtonDown2>("ButtonDown2", [](auto& type) {
        type.Field("stateButtonTop", &ButtonDown2::stateButtonTop);
        type.Field("objectOfButtonTop", &ButtonDown2::objectOfButtonTop);
        type.Field("colors", &ButtonDown2::colors);
        type.Field("CentralButtonObj", &ButtonDown2::CentralButtonObj, kRequired);
        type.Field("onPickUp", &ButtonDown2::onPickUp);
        type.Method("IsPickUp", &ButtonDown2::IsPickUp);
        type.Method("SetState", &ButtonDown2::SetState);
        type.Method("TriggerOn", &ButtonDown2::TriggerOn);
    });
    // Names ButtonDown2 as its base and lists just what it adds. The controller is left out
    // because OnCreate finds it.
    TypeRegistry::Register<Switch, ButtonDown2>("Switch", [](auto& type) {
        type.Field("animator", &Switch::animator, kRequired);
        type.Field("on", &Switch::on, kRequired);
    });
    TypeRegistry::Register<SwitchBtnController>("SwitchBtnController", [](auto& type) {
        type.Field("switches", &SwitchBtnController::switches);
        type.Field("mission", &SwitchBtnController::mission, kRequired);
        type.Method("CheckSwitch", &SwitchBtnController::CheckSwitch);
    });
    TypeRegistry::Register<ButtonOnGround>("ButtonOnGround", [](auto& type) {
        type.Field("ButtonObj", &ButtonOnGround::ButtonObj, kRequired);
        type.Field("buttonTop", &ButtonOnGround::buttonTop);
        type.Method("TouchButtonTop", &ButtonOnGround::TouchButtonTop);
    });
    // No fields: player_here is set by the trigger callbacks during play.
    TypeRegistry::Register<TriggerButtonFly>("TriggerButtonFly", [](auto&) {});
    TypeRegistry::Register<ButtonFly>("ButtonFly", [](auto& type) {
        type.Field("p1", &ButtonFly::p1, kRequired);
        type.Field("p2", &ButtonFly::p2, kRequired);
        type.Field("onComplete", &ButtonFly::onComplete);
    });
    TypeRegistry::Register<ButtonCollider>(
        "ButtonCollider", [](auto& type) { type.Field("onClick", &ButtonCollider::onClick); });
    CrosshairRows::Add(CrosshairRows::Carrying<ButtonDown>(
        100, "ButtonDown", [](ButtonDown& button, ControlCrosshair&) { button.IsPickUp(); }));
    // IsPickUp is virtual, so a Switch reaching this row as a ButtonDown2 runs its own throw.
    CrosshairRows::Add(CrosshairRows::Carrying<ButtonDown2>(
        200, "ButtonDown2", [](ButtonDown2& button, ControlCrosshair&) { button.IsPickUp(); }));
}

}  // namespace tollip::game

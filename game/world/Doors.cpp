/*
 * Opens and closes doors, opens cabinets through the doors they refer to, and keeps simple open or
 * closed objects. Door::OpenDoor runs the shared steps and hands the movement to the subclass,
 * which slides or swings a leaf by tween or plays an animator clip. A door that slides away
 * deactivates its object afterwards, and that also makes it ignore further openings until it is
 * shown again. Cabinets pass the command on to a Door component and remove a box collider for
 * good.
 */
#include "game/world/Doors.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundCues.h"
#include "game/player/CrosshairRows.h"
#include "game/services/AdsAdapter.h"

namespace tollip::game {
namespace {

void SetColliderEnabled(GameObject& object, bool enabled) {
    if (auto* collider = object.GetComponent<Collider>()) {
        collider->SetEnabled(enabled);
    }
}

void PlayDoorSound() {
    PlayCue(&SoundControl::open_door, 1.0f);
}

// Looks for the base type, so a single or a double door will do. An empty reference or an object
// without a door is passed over.
void OpenDoorOf(const Ref<GameObject>& object) {
    if (!object) {
        return;
    }
    if (auto* door = object->GetComponent<Door>()) {
        door->OpenDoor();
    }
}

// Destroyed rather than disabled: unlike a door's collider, which CloseDoor turns on again, this
// one does not come back.
void DestroyBoxCollider(GameObject& object) {
    if (auto* box = object.GetComponent<BoxCollider>()) {
        Object::Destroy(box);
    }
}

}  // namespace

// --- doors ---------------------------------------------------------------------------------------

void Door::OpenDoor() {
    // A door hidden by an earlier opening stops here, so it gives no second sound and no second
    // onComplete.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // Off before the movement starts, so the way is clear while the leaf is still travelling.
    SetColliderEnabled(gameObject(), false);
    PlayDoorSound();
    if (typeOpenDoor == TypeOpenDoor::Rotate) {
        RotateDoor();
    } else {
        MoveDoor();
    }
    // Raised in the same call that starts the movement, not when the leaf arrives; listeners must
    // not count on the door being fully open.
    onComplete.Invoke();
}

// Restores the collider and plays the sound but moves nothing; DoubleDoors adds the movement in
// its override.
void Door::CloseDoor() {
    SetColliderEnabled(gameObject(), true);
    PlayDoorSound();
}

void SingleDoor::MoveDoor() {
    if (!door) {
        return;
    }
    // The leaf moves, but at the end the whole object is hidden. The callback tests its Ref
    // because the door may be gone before the slide ends.
    TweenLocalMove(*door, disOpen, kSlideSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<SingleDoor>(this)] {
            if (self) {
                self->gameObject().SetActive(false);
            }
        });
}

void SingleDoor::RotateDoor() {
    if (door) {
        // Speed based, so the number is degrees per second and the time follows from the angle: at
        // a speed of 45, a turn of 90 degrees would take 2 s. A swung door stays visible.
        TweenLocalRotate(*door, angle, kSwingDegreesPerSecond).SetEase(Ease::Linear).SetSpeedBased();
    }
}

void DoubleDoors::MoveDoor() {
    if (animator && openDoor) {
        animator->Play(openDoor->name());
    }
    // Started even when no clip is set; the wait is then 0 and the doors still go.
    StartCoroutine(HideAfterOpening(openDoor ? openDoor->length() : 0.0f));
    const int mission = PrefsData::CurrentMission();
    // Missions below kFirstAdMission show no ad. The animation and the hiding are already under
    // way by then, so opening does not depend on the ad service.
    if (mission >= kFirstAdMission && AdsAdapter::Instance) {
        AdsAdapter::Instance->ShowInterstitial(mission, AdsAdapter::where::open_door);
    }
}

Coroutine DoubleDoors::HideAfterOpening(float seconds) {
    // The wait lasts as long as the clip, since hiding the object at once would cut the opening
    // short.
    co_await WaitForSeconds(seconds);
    gameObject().SetActive(false);
}

// Swinging neither hides the doors nor shows an ad.
void DoubleDoors::RotateDoor() {
    if (animator && rotateDoor) {
        animator->Play(rotateDoor->name());
    }
}

// Puts the leaves back at once, without a clip. The collider and the object's active state stay as
// they are.
void DoubleDoors::ResetDoor() {
    if (left) {
        left->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (right) {
        right->SetLocalPosition({kRightLeafX, 0.0f, 0.0f});
    }
}

void DoubleDoors::CloseDoor() {
    Door::CloseDoor();
    // Opening by sliding left the object hidden, so it is shown before the closing clip is played
    // on it.
    gameObject().SetActive(true);
    if (animator && closeDoor) {
        animator->Play(closeDoor->name());
    }
}

// --- cabinets ------------------------------------------------------------------------------------

void Cabinet::TouchButtonTop() {
    _isOpenDoor = true;
    OpenDoorOf(singleDoorObj);
    // Goes after the first touch; on a repeated one there is no box left, and the door itself
    // decides whether to react.
    DestroyBoxCollider(gameObject());
}

void Cabinet::IsPickUp() {
    PlayPickItem();
}

void Cabinet2::Awake() {
    instance = Ref<Cabinet2>(this);
    // Child index 1 exists only with at least two children. The door is found by its position, so
    // reordering the children in the scene would pick another object.
    if (transform().childCount() > 1) {
        singleDoorObj = Ref<GameObject>(&transform().GetChild(1)->gameObject());
    } else {
        Log::Error("Cabinet2 '" + gameObject().name() + "' needs its door as its second child");
    }
}

void Cabinet2::OpenDoor() {
    // The third child is optional: if present, it loses its box collider before the door opens,
    // whereas Cabinet removes its own.
    if (transform().childCount() > 2) {
        DestroyBoxCollider(transform().GetChild(2)->gameObject());
    }
    _isOpenDoor = true;
    OpenDoorOf(singleDoorObj);
}

// Does not open anything; it just logs a hint while the cabinet is closed.
void Cabinet2::IsPickUp() {
    if (!_isOpenDoor) {
        Log::Info("you need to press the button on the top to open the cabinet");
    }
}

// --- two-state objects ---------------------------------------------------------------------------

void ObjectOpened::Toggle() {
    if (_state) {
        Close();
    } else {
        Open();
    }
}

void ObjectOpened::Open() {
    // Stored before the event, so a listener that calls Toggle closes the object again. Opening
    // one that is already open raises onOpen once more; Close works the same way.
    _state = true;
    onOpen.Invoke();
}

void ObjectOpened::Close() {
    _state = false;
    onClose.Invoke();
}

void RegisterDoors() {
    TypeRegistry::RegisterEnum<TypeOpenDoor>("TypeOpenDoor");
    TypeRegistry::Register<Door>("Door", [](auto& type) {
        type.Field("typeOpenDoor", &Door::typeOpenDoor);
        type.Field("onComplete", &Door::onComplete);
        type.Method("OpenDoor", &Door::OpenDoor);
        type.Method("CloseDoor", &Door::CloseDoor);
        type.Method("ResetDoor", &Door::ResetDoor);
        type.Method("TouchButtonTop", &Door::TouchButtonTop);
        type.Method("TouchButtonDown", &Door::TouchButtonDown);
    });
    // Door is named as the base, so this and DoubleDoors list just their own fields.
    TypeRegistry::Register<SingleDoor, Door>("SingleDoor", [](auto& type) {
        type.Field("door", &SingleDoor::door, kRequired);
        type.Field("disOpen", &SingleDoor::disOpen);
        type.Field("angle", &SingleDoor::angle);
    });
    TypeRegistry::Register<DoubleDoors, Door>("DoubleDoors", [](auto& type) {
        type.Field("left", &DoubleDoors::left);
        type.Field("right", &DoubleDoors::right);
        type.Field("animator", &DoubleDoors::animator, kRequired);
        type.Field("openDoor", &DoubleDoors::openDoor, kRequired);
        type.Field("closeDoor", &DoubleDoors::closeDoor);
        type.Field("rotateDoor", &DoubleDoors::rotateDoor);
    });
    TypeRegistry::Register<Cabinet>("Cabinet", [](auto& type) {
        type.Field("singleDoorObj", &Cabinet::singleDoorObj, kRequired);
        type.Method("TouchButtonTop", &Cabinet::TouchButtonTop);
        type.Method("IsPickUp", &Cabinet::IsPickUp);
    });
    TypeRegistry::Register<Cabinet2>("Cabinet2", [](auto& type) {
        type.Method("OpenDoor", &Cabinet2::OpenDoor);
        type.Method("IsPickUp", &Cabinet2::IsPickUp);
    });
    TypeRegistry::Register<ObjectOpened>("ObjectOpened", [](auto& type) {
        type.Field("animator", &ObjectOpened::animator);
        type.Field("onOpen", &ObjectOpened::onOpen);
        type.Field("onClose", &ObjectOpened::onClose);
        type.Method("Open", &ObjectOpened::Open);
        type.Method("Close", &ObjectOpened::Close);
        type.Method("TouchButtonTop", &ObjectOpened::TouchButtonTop);
        type.Method("TouchButtonDown", &ObjectOpened::TouchButtonDown);
    });
    // Plays the cue directly instead of calling Cabinet::IsPickUp, so a change there does not
    // reach the crosshair.
    CrosshairRows::Add(CrosshairRows::Carrying<Cabinet>(700, "Cabinet",
                                                        [](Cabinet&, ControlCrosshair&) { PlayPickItem(); }));
}

}  // namespace tollip::game

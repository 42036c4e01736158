/*
 * Moves the lifts by tweens or animator clips, and lets the end of one step start the next. A
 * press or a trigger enters through a touch command or a named method. Tween callbacks then unlock
 * the platform or run the end lift's next stage, while the two-cab lift is driven by its clips'
 * end events and a check each frame. Contacts feed the same logic: the helpers at the top pick the
 * player out of a collision, parent it to a carrier, and set button colours. Button colour is
 * shared state, because a green card button is left alone by later requests for a card.
 */
#include "game/world/Elevators.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Light.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "game/core/EnemyControllerBase.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/world/Buttons.h"

namespace tollip::game {
namespace {

constexpr float kCueVolume = 1.0f;

// The transform of the player's body when `collision` is a contact with it; null otherwise.
Transform* PlayerIn(const Collision& collision) {
    if (collision.gameObject == nullptr) {
        return nullptr;
    }
    // The contact may name a part of the player, so the tag is read from the body EnteringBody
    // gives. The const_cast is there because callers reparent the transform they get back.
    const GameObject& body = EnteringBody(collision);
    return body.CompareTag(Tags::Player) ? &const_cast<GameObject&>(body).transform() : nullptr;
}

void Carry(const Collision& collision, Transform& carrier) {
    if (Transform* player = PlayerIn(collision)) {
        player->SetParent(&carrier);
    }
}

// Lets the player go, unless something else has taken it meanwhile.
void Release(const Collision& collision, const Transform& carrier) {
    // If the player touches cab 2 before its contact with cab 1 ends, cab 2 is already its parent,
    // so the late exit from cab 1 changes nothing.
    Transform* player = PlayerIn(collision);
    if (player != nullptr && player->parent() == &carrier) {
        player->SetParent(nullptr);
    }
}

// Sets the colour whatever the button shows now, green included, which is how a finished ride
// takes its buttons out of green. AskFor is the variant that respects green.
void SetColor(const Ref<ButtonDown>& button, ButtonColor color) {
    if (button) {
        button->SetState(color);
    }
}

// A card button that has not been opened shows which card it now asks for.
void AskFor(const Ref<ButtonDown>& button, ButtonColor color) {
    if (button && button->buttonColor != ButtonColor::green) {
        button->SetState(color);
    }
}

}  // namespace

// --- ElavatorBase --------------------------------------------------------------------------------

void ElavatorBase::Start() {
    canMove = true;
    _elavator = Ref<Transform>(&transform());
    _speed = kSpeed;
    // A path here only lends its waypoints and settings. Its own tween is stopped, and Move builds
    // a new one on the platform.
    for (const Ref<TweenPath>& path : paths) {
        if (path) {
            path->Kill();
        }
    }
}

// _curPos is the index of the stop to go to next, and it indexes typeMove, posMove and paths
// alike. The lists must therefore line up: with the kinds straight, path, straight, posMove needs
// three entries, the middle one unused, and paths needs at least two, the first unused.
void ElavatorBase::Move() {
    if (!canMove || !_elavator) {
        return;
    }
    const int stops = static_cast<int>(typeMove.size());
    // This also covers an empty typeMove, so a move never starts without stops and OnMoveComplete
    // never takes a remainder by zero.
    if (_curPos >= stops) {
        return;
    }
    const size_t at = static_cast<size_t>(_curPos);
    const TypeMove kind = typeMove[at];
    if (kind == TypeMove::path) {
        if (at >= paths.size() || !paths[at]) {
            Log::Error("ElavatorBase: stop " + std::to_string(_curPos) + " has no path", this);
            return;
        }
    } else if (at >= posMove.size()) {
        Log::Error("ElavatorBase: stop " + std::to_string(_curPos) + " has no position", this);
        return;
    }
    // Cleared only once the stop's data has been checked. After Start, only OnMoveComplete sets it
    // again, so clearing it before an early return would leave the platform ignoring every later
    // press.
    canMove = false;
    Transform& platform = *_elavator;
    auto done = [self = Ref<ElavatorBase>(this)] {
        if (self) {
            self->OnMoveComplete();
        }
    };
    switch (kind) {
        case TypeMove::straight:
            // The tween is speed based, so _speed counts as units per second and not as a
            // duration: 30 units at 10 take 3 seconds.
            TweenLocalMove(platform, posMove[at], _speed)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .OnComplete(done);
            break;
        case TypeMove::x_to_z:
            // The second leg starts from the first one's completion, and only that leg carries
            // done, so the platform stays locked through the corner. From local (0, 0, 0) to (20,
            // 5, 30) it spends 2 seconds on x, then 3 on z; the y of 5 is not used.
            MoveAxis(0, posMove[at].x, [self = Ref<ElavatorBase>(this), z = posMove[at].z, done] {
                if (self) {
                    self->MoveAxis(2, z, done);
                }
            });
            break;
        case TypeMove::z_to_x:
            MoveAxis(2, posMove[at].z, [self = Ref<ElavatorBase>(this), x = posMove[at].x, done] {
                if (self) {
                    self->MoveAxis(0, x, done);
                }
            });
            break;
        case TypeMove::path: {
            const TweenPath& path = *paths[at];
            std::vector<Vec3> waypoints = path.GetWaypoints();
            // The waypoints are read in the space the path was authored in, so isLocal picks
            // between the platform's local position and its world position.
            TweenHandle tween = path.isLocal ? TweenLocalAlongPath(platform, std::move(waypoints), _speed,
                                                                   PathType::Linear, path.resolution)
                                             : TweenAlongPath(platform, std::move(waypoints), _speed,
                                                              PathType::Linear, path.resolution);
            tween.SetSpeedBased().SetEase(Ease::Linear).OnComplete(done);
            break;
        }
    }
}

// Axis 0 means x and any other value means z. `then` runs when this leg ends: either the next leg
// or the end of the move.
void ElavatorBase::MoveAxis(int axis, float to, std::function<void()> then) {
    Transform& platform = *_elavator;
    TweenHandle tween =
        axis == 0 ? TweenLocalMoveX(platform, to, _speed) : TweenLocalMoveZ(platform, to, _speed);
    tween.SetSpeedBased().SetEase(Ease::Linear).OnComplete(std::move(then));
}

// Reached from the last tween of a move. _curPos advances last, so listeners of onMoveComplete
// still read the stop just reached. With three stops it runs 0, 1, 2 and back to 0.
void ElavatorBase::OnMoveComplete() {
    canMove = true;
    onMoveComplete.Invoke();
    if (btn) {
        btn->TriggerOn();
    }
    _curPos = (_curPos + 1) % static_cast<int>(typeMove.size());
}

void ElavatorBase::OnCollisionEnter(const Collision& collision) {
    Carry(collision, transform());
}

void ElavatorBase::OnCollisionExit(const Collision& collision) {
    Release(collision, transform());
}

// --- the two-cab lift ----------------------------------------------------------------------------

void SmalElevator1::OnCollisionEnter(const Collision& collision) {
    // Contacts with anything but the player must not touch player_here, since Elevator1 sends the
    // lift back when it turns false.
    if (PlayerIn(collision) == nullptr) {
        return;
    }
    player_here = true;
    AskForGoldCard();
    Carry(collision, transform());
}

void SmalElevator1::OnCollisionExit(const Collision& collision) {
    if (PlayerIn(collision) == nullptr) {
        return;
    }
    player_here = false;
    // Leaving asks for the card as well as entering. During a ride the button is green, so neither
    // request changes it.
    AskForGoldCard();
    Release(collision, transform());
}

void SmalElevator1::AskForGoldCard() {
    AskFor(controlBtnEle1, ButtonColor::gold);
}

void Elevator1::Awake() {
    _anim = Ref<Animator>(GetComponent<Animator>());
    // The cabs' buttons are copied once here; one assigned to a cab later is not picked up.
    if (smalElevator1) {
        _buttonDown1 = smalElevator1->controlBtnEle1;
    }
    if (smalElevator2) {
        _buttonDown2 = smalElevator2->controlBtnEle1;
    }
}

void Elevator1::Update() {
    // The return waits here until the ride has arrived and cab 1 is empty, however long the player
    // stays inside. The flag is cleared first so that the return starts once and not on every
    // frame.
    if (_completed1 && smalElevator1 && !smalElevator1->player_here) {
        _completed1 = false;
        PlayerExit();
    }
}

void Elevator1::TouchButtonTop() {
    Log::Info("check", this);
}

// The cue is passed as a pointer to a SoundControl member, so a caller names the clip without
// needing the SoundControl object.
void Elevator1::SetStateBtn(ButtonColor color, AudioClipRef SoundControl::*clip) {
    if (_buttonDown1) {
        SetColor(_buttonDown1, color);
        SetColor(_buttonDown2, color);
    }
    PlayCue(clip, kCueVolume);
}

// Runs for a button press and again from OnElevatorAnimComplete2 for the ride that brings the
// bird. Green keeps the cabs' contacts from asking for the gold card until the arrival resets the
// colour.
void Elevator1::PlayerEnter() {
    SetStateBtn(ButtonColor::green, &SoundControl::elevator_move);
    if (_anim && start) {
        _anim->Play(start->name());
    }
}

void Elevator1::PlayerExit() {
    SetStateBtn(ButtonColor::green, &SoundControl::elevator_move);
    if (_anim && back) {
        _anim->Play(back->name());
    }
}

// The bird's own active flag is the record of whether the extra ride has been made, so its object
// has to start hidden for the scare to happen. An empty reference counts as not shown.
bool Elevator1::BirdShown() const {
    return bird && bird->gameObject().activeSelf();
}

void Elevator1::OnElevatorAnimComplete1() {
    // Update acts on this flag. After the ride that brings the bird, cab 1 is normally empty, so
    // the return follows on the next Update while the bird chases.
    _completed1 = true;
    SetStateBtn(ButtonColor::gold, &SoundControl::elevator_stop);
    if (BirdShown()) {
        bird->Chase();
    }
}

void Elevator1::OnElevatorAnimComplete2() {
    // With the bird already out, the cycle ends here. Otherwise the lift would ride, return and
    // ride again without a press.
    if (BirdShown()) {
        return;
    }
    PlayerEnter();
    if (bird) {
        bird->gameObject().SetActive(true);
    }
    SetStateBtn(ButtonColor::gold, &SoundControl::elevator_stop);
}

// --- the shuttle ---------------------------------------------------------------------------------

void Elevator2::Awake() {
    instance = Ref<Elevator2>(this);
    floatTimeMove = kMoveSeconds;
}

void Elevator2::OfElevator() {
    if (EnemyControllerBase::controller) {
        EnemyControllerBase::controller->KillBird();
    }
    SetColor(buttonElevator, ButtonColor::orange);
    MoveTo(kLowZ);
}

void Elevator2::OnElevator() {
    SetColor(buttonElevator, ButtonColor::blue);
    MoveTo(kHighZ);
}

// The time is fixed, unlike the platform's speed: the full 12.39 units between the two depths take
// 2 seconds, and so does any shorter distance.
void Elevator2::MoveTo(float z) {
    TweenLocalMoveZ(transform(), z, floatTimeMove).SetEase(Ease::Linear);
    PlayCue(&SoundControl::elevator_move, kCueVolume);
}

// --- the end lift --------------------------------------------------------------------------------

void ElevatorEndGame::Awake() {
    _timeMove = kTimeMove;
    _animator = Ref<Animator>(GetComponent<Animator>());
    if (pLight) {
        pLight->gameObject().SetActive(false);
    }
}

// The colour tween started by Scare writes through a raw Light pointer, so it is stopped here
// along with the lift's own motion.
void ElevatorEndGame::OnDisable() {
    KillTweens(&transform());
    if (pLight) {
        KillTweens(pLight.get());
    }
}

void ElevatorEndGame::TouchButtonTop() {
    if (!planeHome5Elevator) {
        MoveTop();
        return;
    }
    // The collider goes off before the plate moves, so it no longer blocks anything as it drops.
    // Each stage starts the next on completion: 2 seconds for the plate, 2 for the rise, then 2
    // for the doors.
    if (auto* plate = planeHome5Elevator->gameObject().GetComponent<Collider>()) {
        plate->SetEnabled(false);
    }
    PlayCue(&SoundControl::elevator_move, kCueVolume);
    TweenLocalMoveY(*planeHome5Elevator, kPlateDropY, _timeMove)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<ElevatorEndGame>(this)] {
            if (self) {
                self->MoveTop();
            }
        });
}

// Can also be called on its own, in which case the plate is hidden without dropping first.
void ElevatorEndGame::MoveTop() {
    if (pLight) {
        pLight->gameObject().SetActive(true);
    }
    if (planeHome5Elevator) {
        planeHome5Elevator->gameObject().SetActive(false);
    }
    PlayCue(&SoundControl::elevator_move, kCueVolume);
    TweenLocalMoveY(transform(), kOpenY, _timeMove)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<ElevatorEndGame>(this)] {
            if (self) {
                self->OpenDoor();
            }
        });
}

void ElevatorEndGame::OpenDoor() {
    if (doorLeaf1) {
        TweenLocalRotate(*doorLeaf1, Vec3(0.0f, -90.0f, 0.0f), _timeMove);
    }
    if (doorLeaf2) {
        TweenLocalRotate(*doorLeaf2, Vec3(0.0f, 90.0f, 0.0f), _timeMove);
    }
}

// Closed means zero local rotation, so the leaves have to be authored that way. Closing takes half
// a move time, 1 second, and is done before the scare starts 2 seconds into the descent.
void ElevatorEndGame::CloseDoor() {
    const float seconds = _timeMove / 2.0f;
    if (doorLeaf1) {
        TweenLocalRotate(*doorLeaf1, Vec3(0.0f), seconds);
    }
    if (doorLeaf2) {
        TweenLocalRotate(*doorLeaf2, Vec3(0.0f), seconds);
    }
}

void ElevatorEndGame::OnCollisionStay(const Collision& collision) {
    AskForOrangeCard(collision);
}

void ElevatorEndGame::OnCollisionExit(const Collision& collision) {
    AskForOrangeCard(collision);
}

// Asked again on every contact step, which is harmless because AskFor stops changing the button
// once it is green.
void ElevatorEndGame::AskForOrangeCard(const Collision& collision) {
    if (PlayerIn(collision) != nullptr) {
        AskFor(buttonDownControl, ButtonColor::orange);
    }
}

// The chapter is stored before onMoveDown is raised, so its listeners run with chapter 2 already
// saved. MoveDown called alone neither saves nor raises the event.
void ElevatorEndGame::TouchButtonDown() {
    MoveDown();
    PrefsData::Chapter(2);
    onMoveDown.Invoke();
}

void ElevatorEndGame::MoveDown() {
    PlayCue(&SoundControl::elevator_move, kCueVolume);
    CloseDoor();
    // 5.4 move times of 2 seconds make a descent of 10.8 seconds, long enough for the scare to
    // play out on the way.
    TweenLocalMoveY(transform(), kBottomY, kDescentMoves * _timeMove).SetEase(Ease::Linear);
    DelayedCall(kScareDelay, [self = Ref<ElevatorEndGame>(this)] {
        if (self) {
            self->Scare();
        }
    });
}

void ElevatorEndGame::Scare() {
    if (enemy) {
        enemy->gameObject().SetActive(true);
    }
    if (_animator) {
        _animator->Play("elevator");
    }
    if (pLight) {
        Light* light = pLight.get();
        // Each loop fades to red in half a second and restarts from the first colour, so five
        // flashes last 2.5 seconds and the light ends red.
        TweenColor(
            light, [light] { return light->color; }, [light](Color c) { light->color = c; },
            Color(1, 0, 0, 1), 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(kLightFlashes, LoopType::Restart);
    }
}

// The names are plain strings that repeat the members' spelling, odd ones included, and do not
// follow a rename in the code. State that changes at run time, such as canMove and player_here, is
// not registered.
void RegisterElevators() {
    TypeRegistry::RegisterEnum<TypeMove>("TypeMove");
    TypeRegistry::Register<ElavatorBase>("ElavatorBase", [](auto& type) {
        type.Field("typeMove", &ElavatorBase::typeMove);
        type.Field("onMoveComplete", &ElavatorBase::onMoveComplete);
        type.Field("posMove", &ElavatorBase::posMove);
        type.Field("paths", &ElavatorBase::paths);
        type.Field("btn", &ElavatorBase::btn, kRequired);
        type.Method("Move", &ElavatorBase::Move);
        type.Method("TouchButtonTop", &ElavatorBase::TouchButtonTop);
        type.Method("TouchButtonDown", &ElavatorBase::TouchButtonDown);
    });
    TypeRegistry::Register<SmalElevator1>(
        "SmalElevator1", [](auto& type) { type.Field("controlBtnEle1", &SmalElevator1::controlBtnEle1); });
    TypeRegistry::Register<Elevator1>("Elevator1", [](auto& type) {
        type.Field("smalElevator1", &Elevator1::smalElevator1, kRequired);
        type.Field("smalElevator2", &Elevator1::smalElevator2, kRequired);
        type.Field("start", &Elevator1::start, kRequired);
        type.Field("back", &Elevator1::back, kRequired);
        type.Field("bird", &Elevator1::bird);
        type.Method("PlayerEnter", &Elevator1::PlayerEnter);
        type.Method("PlayerExit", &Elevator1::PlayerExit);
        type.Method("OnElevatorAnimComplete1", &Elevator1::OnElevatorAnimComplete1);
        type.Method("OnElevatorAnimComplete2", &Elevator1::OnElevatorAnimComplete2);
        type.Method("TouchButtonDown", &Elevator1::TouchButtonDown);
        type.Method("TouchButtonTop", &Elevator1::TouchButtonTop);
    });
    TypeRegistry::Register<Elevator2>("Elevator2", [](auto& type) {
        type.Field("buttonElevator", &Elevator2::buttonElevator);
        type.Method("OfElevator", &Elevator2::OfElevator);
        type.Method("OnElevator", &Elevator2::OnElevator);
        type.Method("TouchButtonDown", &Elevator2::TouchButtonDown);
    });
    TypeRegistry::Register<ElevatorEndGame>("ElevatorEndGame", [](auto& type) {
        type.Field("doorLeaf1", &ElevatorEndGame::doorLeaf1, kRequired);
        type.Field("doorLeaf2", &ElevatorEndGame::doorLeaf2, kRequired);
        type.Field("planeHome5Elevator", &ElevatorEndGame::planeHome5Elevator, kRequired);
        type.Field("buttonDownControl", &ElevatorEndGame::buttonDownControl, kRequired);
        type.Field("enemy", &ElevatorEndGame::enemy);
        type.Field("pLight", &ElevatorEndGame::pLight);
        type.Field("onMoveDown", &ElevatorEndGame::onMoveDown);
        type.Method("TouchButtonTop", &ElevatorEndGame::TouchButtonTop);
        type.Method("TouchButtonDown", &ElevatorEndGame::TouchButtonDown);
        type.Method("MoveTop", &ElevatorEndGame::MoveTop);
        type.Method("OpenDoor", &ElevatorEndGame::OpenDoor);
        type.Method("MoveDown", &ElevatorEndGame::MoveDown);
    });
}

}  // namespace tollip::game

#pragma once
// The lifts that carry the player between floors. Every one is a target of the touch commands, so
// a button or a story trigger sends it.
//
//   ElavatorBase     a platform going to the next of its stops on each press, by a straight line,
//                    x then z, z then x, or an authored path, at 10 units a second; it ignores a
//                    press while it moves and re-arms its button when it arrives
//   SmalElevator1    one cab of the two-cab lift; its button asks for the gold card while the
//                    player stands in it
//   Elevator1        the two-cab lift, moved by its own animations: a ride, and a return once the
//                    player has left cab 1; the bird scare comes at its stops
//   Elevator2        the shuttle between two fixed depths; leaving, it kills the chasing bird
//   ElevatorEndGame  the lift at the end of chapter 1: it rises to the player, opens, and its
//                    orange card button sends it down into chapter 2, which is saved at once
//
// The platform and the cabs carry the player: while the player's body touches them the player is
// their child, so it rides with them, and it is let go when the contact ends. The shuttle and the
// end lift do not carry the player; it stands on them as on any floor. Nothing here is saved
// except the chapter.

#include <functional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"
#include "game/core/ButtonState.h"
#include "game/core/TouchCommands.h"

namespace tollip {
class Animator;
class Light;
class TweenPath;
}  // namespace tollip

namespace tollip::game {

class ButtonDown;
class ButtonDown2;
class EnemyControllerBase;
class SoundControl;

enum class TypeMove { straight = 0, x_to_z = 1, z_to_x = 2, path = 3 };

class ElavatorBase : public Behaviour, public ItouchButtonDown, public ItouchButtonTop {
  public:
    static constexpr float kSpeed = 10.0f;  // units per second, on every kind of stop

    std::vector<TypeMove> typeMove;     // one per stop, in order
    EventList onMoveComplete;           // raised at the end of every move
    std::vector<Vec3> posMove;          // local position of each stop (not read for a path stop)
    std::vector<Ref<TweenPath>> paths;  // the waypoints of each path stop; their own tweens are killed
    Ref<ButtonDown2> btn;               // re-armed after every move
    bool canMove = false;               // true from the first frame while no move runs

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void TouchButtonTop() override { Move(); }
    void TouchButtonDown() override { Move(); }

    // Goes to the next stop; ignored while a move runs.
    void Move();

    int curPos() const { return _curPos; }

  private:
    void MoveAxis(int axis, float to, std::function<void()> then);
    void OnMoveComplete();

    int _curPos = 0;
    Ref<Transform> _elavator;
    float _speed = 0.0f;
};

class SmalElevator1 : public Behaviour {
  public:
    Ref<ButtonDown> controlBtnEle1;  // may be empty
    bool player_here = false;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

  private:
    void AskForGoldCard();
};

class Elevator1 : public Behaviour, public ItouchButtonDown, public ItouchButtonTop {
  public:
    Ref<SmalElevator1> smalElevator1, smalElevator2;
    ClipRef start;  // the ride; its name is the state played, its end event OnElevatorAnimComplete1
    ClipRef back;   // the return; its end event OnElevatorAnimComplete2
    Ref<EnemyControllerBase> bird;  // the bird of the scare; its object is shown for the second ride

    void Awake() override;
    void Update() override;

    void TouchButtonDown() override { PlayerEnter(); }
    // Buttons that send the Top command get nothing but a line in the log.
    void TouchButtonTop() override;

    void PlayerEnter();
    void PlayerExit();
    // The ride has arrived: the buttons ask for the card again and a shown bird chases.
    void OnElevatorAnimComplete1();
    // The return has arrived: the first time (no bird yet) the lift rides again, empty, and
    // brings the bird.
    void OnElevatorAnimComplete2();

    bool completed1() const { return _completed1; }

  private:
    void SetStateBtn(ButtonColor color, AudioClipRef SoundControl::*clip);
    bool BirdShown() const;

    Ref<Animator> _anim;
    Ref<ButtonDown> _buttonDown1, _buttonDown2;
    bool _completed1 = false;
};

class Elevator2 : public Behaviour, public ItouchButtonDown {
  public:
    static inline Ref<Elevator2> instance;

    static constexpr float kLowZ = -21.86f;  // where it goes when it leaves
    static constexpr float kHighZ = -9.47f;  // where it comes back to
    static constexpr float kMoveSeconds = 2.0f;

    Ref<ButtonDown> buttonElevator;

    void Awake() override;

    void TouchButtonDown() override { OfElevator(); }
    // Leaves: kills the bird, the button turns orange.
    void OfElevator();
    // Comes back: the button turns blue.
    void OnElevator();

  private:
    void MoveTo(float z);

    float floatTimeMove = 0.0f;
};

class ElevatorEndGame : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    static constexpr float kTimeMove = 2.0f;
    static constexpr float kPlateDropY = -10.0f;
    static constexpr float kOpenY = -0.83f;
    static constexpr float kBottomY = -25.0f;
    static constexpr float kDescentMoves = 5.4f;  // the descent takes this many move times
    static constexpr float kScareDelay = 2.0f;
    static constexpr int kLightFlashes = 5;

    Ref<Transform> doorLeaf1, doorLeaf2;
    Ref<Transform> planeHome5Elevator;  // the plate over the shaft, solid until the lift comes
    Ref<ButtonDown> buttonDownControl;  // asks for the orange card while the player is inside
    Ref<Animator> enemy;                // the creature shown on the way down
    Ref<Light> pLight;                  // hidden until the lift rises
    EventList onMoveDown;               // raised at the press, as the descent starts

    void Awake() override;
    void OnDisable() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    // The player has reached the lift: the plate drops away, the lift rises and opens.
    void TouchButtonTop() override;
    // The button is pressed: down into chapter 2, which is saved at once.
    void TouchButtonDown() override;

    void MoveTop();
    void OpenDoor();
    void CloseDoor();
    void MoveDown();

  private:
    void AskForOrangeCard(const Collision& collision);
    void Scare();

    Ref<Animator> _animator;
    float _timeMove = 0.0f;
};

}  // namespace tollip::game

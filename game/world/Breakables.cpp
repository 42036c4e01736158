/*
 * Breaks objects into falling pieces and connects them to the hammer and the drone.
 * BreakObject::Broken plays a sound and hands each child to Explode, which makes it solid and
 * throws it; BoxBroken and Plenty add collider changes of their own, while Glasses throws the
 * shards of a separate object. Plank works apart from these and drops its boards over two hits.
 * OnFirstFrame has to run before Broken, since it sets the clip or the forces a break uses.
 * RegisterBreakables also adds the crosshair rows through which the hammer reaches Broken and
 * PickUp.
 */
#include "game/world/Breakables.h"

#include "engine/assets/Layers.h"
#include "engine/core/Random.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/GamePlay.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
namespace {

// Takes a pointer to a SoundControl field, so callers can name a cue without first checking that
// the instance exists; without an instance the result is null.
AudioClipRef CueOf(AudioClipRef SoundControl::*cue) {
    return SoundControl::instance ? SoundControl::instance.get()->*cue : nullptr;
}

// Hides `object` after `seconds` of real time, unless it is gone by then.
void HideLater(GameObject& object, float seconds) {
    const Ref<GameObject> later(&object);
    DelayedCall(seconds, [later] {
        if (later) {
            later->SetActive(false);
        }
    });
}

void SetBoxCollider(GameObject& object, bool enabled) {
    if (auto* box = object.GetComponent<BoxCollider>()) {
        box->SetEnabled(enabled);
    }
}

}  // namespace

// --- BreakObject ---------------------------------------------------------------------------------

void BreakObject::OnFirstFrame() {
    // A clip already set is kept; the broken-glass cue is the fallback. If this leaves none,
    // PlayClip stays silent.
    if (!clip) {
        clip = CueOf(&SoundControl::broken_glasses);
    }
}

void BreakObject::PlayClip() const {
    if (SoundControl::instance && clip) {
        SoundControl::instance->PlayShot(clip, 1.0f);
    }
}

void BreakObject::Broken() {
    gameObject().SetActive(true);
    PlayClip();
    // A copy: a piece may be moved out from under the breakable by what it hits.
    const std::vector<Transform*> pieces = transform().children();
    for (Transform* piece : pieces) {
        Explode(piece->gameObject());
    }
}

void BreakObject::Explode(GameObject& piece) const {
    piece.SetLayer(LayerMask::NameToLayer(LayerNames::whatIsGround));
    // A trigger lets other bodies pass, so the piece is made solid before gravity pulls it. A
    // piece without a Rigidbody still gets the layer and the solid collider, but is not thrown.
    if (auto* collider = piece.GetComponent<Collider>()) {
        collider->SetIsTrigger(false);
    }
    auto* body = piece.GetComponent<Rigidbody>();
    if (body == nullptr) {
        return;
    }
    body->SetUseGravity(true);
    // An empty range (nothing authored) throws nothing: the piece only falls.
    const int force = maxRange > minRange ? Random::Range(minRange, maxRange) : minRange;
    // The blast is centred on the piece itself. explosionForce goes in as the radius, not the
    // strength, which is why Glasses fills it with kRadius; the strength is `force`, and equal
    // bounds such as 5 and 5 make it exactly 5.
    body->AddExplosionForce(static_cast<float>(force), piece.transform().position(),
                            static_cast<float>(explosionForce));
}

// --- the kinds -----------------------------------------------------------------------------------

void BoxBroken::OnFirstFrame() {
    BreakObject::OnFirstFrame();
    if (collider3d) {
        collider3d->SetEnabled(false);
    }
    for (const Ref<GameObject>& hidden : deactive) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    // Set after the base step, so the barrier cue replaces whatever clip held, a clip set in the
    // scene included.
    clip = CueOf(&SoundControl::barrier_broken);
}

void BoxBroken::Broken() {
    BreakObject::Broken();
    // Reverses OnFirstFrame: collider3d and the objects in `deactive`, switched off there, come on
    // as the box's own collider goes off. The whole object is hidden kGoneSeconds later.
    SetBoxCollider(gameObject(), false);
    if (collider3d) {
        collider3d->SetEnabled(true);
    }
    for (const Ref<GameObject>& shown : deactive) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    HideLater(gameObject(), kGoneSeconds);
}

void Plenty::OnFirstFrame() {
    BreakObject::OnFirstFrame();
    clip = CueOf(&SoundControl::barrier_broken);
}

void Plenty::Broken() {
    BreakObject::Broken();
    // The broken barrier's own box stops blocking the way; unlike BoxBroken, the object is not
    // hidden afterwards.
    SetBoxCollider(gameObject(), false);
}

void Glasses::OnFirstFrame() {
    // These replace any values set on the component, so authored forces have no effect on glass.
    // The base step, which only fills clip, is not needed: Broken plays its cue directly.
    minRange = kMinForce;
    maxRange = kMaxForce;
    explosionForce = kRadius;
}

void Glasses::OnCollisionEnter(const Collision& collision) {
    if (EnteringBody(collision).CompareTag(Tags::Drone)) {
        Broken();
    }
}

void Glasses::Broken() {
    if (!glass) {
        return;
    }
    glass->gameObject().SetActive(true);
    PlayCue(&SoundControl::broken_glasses, 1.0f);
    const std::vector<Transform*> shards = glass->children();
    for (Transform* shard : shards) {
        Explode(shard->gameObject());
    }
    HideLater(glass->gameObject(), kShardSeconds);
    // The intact pane goes at once while the shards stay for kShardSeconds, so listeners of
    // onBroken run with the pane already off.
    gameObject().SetActive(false);
    onBroken.Invoke();
}

// --- Plank ---------------------------------------------------------------------------------------

void Plank::Awake() {
    countPickUp = 0;
    Instance = Ref<Plank>(this);
}

void Plank::PickUp() {
    if (!IsCheckHammer) {
        return;
    }
    PlayCue(&SoundControl::broken_door, 1.0f);
    countPickUp += 1;
    // The first hit drops plankObj; the second drops plankObj2 and turns the box into a trigger,
    // which no longer blocks the way. Further hits only play the sound and raise the count.
    if (countPickUp == 1 && plankObj) {
        ObjectUseGravity(&plankObj->transform());
    }
    if (countPickUp == 2) {
        if (auto* box = GetComponent<BoxCollider>()) {
            box->SetIsTrigger(true);
        }
        if (plankObj2) {
            ObjectUseGravity(&plankObj2->transform());
        }
    }
}

void Plank::ObjectUseGravity(Transform* board) {
    if (board == nullptr) {
        return;
    }
    GameObject& object = board->gameObject();
    // The board gets a collider of its own so that it can land on things as it falls. WakeUp gets
    // a body moving that physics had put to sleep.
    object.AddComponent<BoxCollider>();
    if (auto* body = object.GetComponent<Rigidbody>()) {
        body->SetUseGravity(true);
        body->WakeUp();
    }
    HideLater(object, kGoneSeconds);
}

// --- registration --------------------------------------------------------------------------------

void RegisterBreakables() {
    TypeRegistry::Register<BreakObject>("BreakObject", [](auto& type) {
        type.Field("minRange", &BreakObject::minRange);
        type.Field("maxRange", &BreakObject::maxRange);
        type.Field("explosionForce", &BreakObject::explosionForce);
        type.Field("clip", &BreakObject::clip);
        type.Method("Broken", &BreakObject::Broken);
    });
    TypeRegistry::Register<BoxBroken, BreakObject>("BoxBroken", [](auto& type) {
        type.Field("collider3d", &BoxBroken::collider3d);
        type.Field("deactive", &BoxBroken::deactive);
    });
    TypeRegistry::Register<Plenty, BreakObject>("Plenty", [](auto&) {});
    TypeRegistry::Register<Glasses, BreakObject>("Glasses", [](auto& type) {
        type.Field("glass", &Glasses::glass, kRequired);
        type.Field("onBroken", &Glasses::onBroken);
    });
    TypeRegistry::Register<Plank>("Plank", [](auto& type) {
        type.Field("plankObj", &Plank::plankObj, kRequired);
        type.Field("plankObj2", &Plank::plankObj2, kRequired);
        type.Field("IsCheckHammer", &Plank::IsCheckHammer);
        type.Method("PickUp", &Plank::PickUp);
    });
    TypeRegistry::Register<Card>("Card", [](auto& type) { type.Field("idCard", &Card::idCard); });
    // The row returns true once it has dealt with the object. It matches by tag and hammer alone,
    // so a tagged object without a BreakObject still plays the pick sound and returns true.
    CrosshairRows::Add({400, "Plenty", [](GameObject& object, ControlCrosshair& crosshair) {
                            if (!object.CompareTag(Tags::Plenty) ||
                                crosshair.current_item != ItemHand::hammer) {
                                return false;
                            }
                            PlayPickItem();
                            if (auto* breakable = object.GetComponent<BreakObject>()) {
                                breakable->Broken();
                            }
                            return true;
                        }});
    // Boarded openings answer the hammer as barriers do.
    CrosshairRows::Add({450, "Plank", [](GameObject& object, ControlCrosshair& crosshair) {
                            auto* plank = object.GetComponent<Plank>();
                            if (plank == nullptr || crosshair.current_item != ItemHand::hammer) {
                                return false;
                            }
                            plank->PickUp();
                            return true;
                        }});
    CrosshairRows::AddPickUp(NameItem::card, [](GameObject& item, ControlCrosshair& crosshair) {
        if (const Card* card = item.GetComponent<Card>()) {
            // Card 0 also switches the drone on. The id of every Card, 0 included, goes on the
            // player's list, and a repeated id is added again.
            if (card->idCard == 0 && GamePlay::Instace && GamePlay::Instace->drone) {
                GamePlay::Instace->drone->gameObject().SetActive(true);
            }
            crosshair.listIdCarPlayer.push_back(card->idCard);
        }
    });
}

}  // namespace tollip::game

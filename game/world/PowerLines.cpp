/*
 * Draws a cable to its plug and moves the plug from the cable to the player's hand and into a
 * socket. Two crosshair rows drive it: one picks a plug up when none is carried, the other hands
 * the carried cable to a socket. The crosshair's electricLine is the shared state between them,
 * set by HoldPlug and cleared by PlugElectric. The socket counts as taken at once, the cable as
 * plugged in after a short delay.
 */
#include "game/world/PowerLines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Utils.h"
#include "game/missions/Mission.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/CrosshairRows.h"
#include "game/player/PlayerController.h"

namespace tollip::game {

void ElectricLine::Awake() {
    line = Ref<LineRenderer>(GetComponent<LineRenderer>());
    if (line) {
        // The line gets its size here and nowhere else, so points added later would have no
        // position in it.
        line->SetPositionCount(static_cast<int>(points.size()));
    }
    hold = true;
    if (end_point) {
        _collider = Ref<Collider>(end_point->gameObject().GetComponent<Collider>());
    }
}

void ElectricLine::Update() {
    if (pluggedIn || points.empty() || !end_point) {
        return;
    }
    // Moved before the frame test, so this point keeps up with the plug even on frames that do not
    // redraw.
    if (points.back()) {
        points.back()->SetPosition(end_point->position());
    }
    // Redraws on frames 0, 3, 6 and so on, and not at all while hold is false.
    if (Time::frameCount() % kRedrawFrames != 0 || !hold) {
        return;
    }
    if (points.front() && start_point) {
        points.front()->SetPosition(start_point->position());
    }
    if (line) {
        for (size_t i = 0; i < points.size(); ++i) {
            if (points[i]) {
                line->SetPosition(static_cast<int>(i), points[i]->position());
            }
        }
    }
}

void ElectricLine::HoldPlug(bool carried) {
    if (pluggedIn) {
        return;
    }
    if (ControlCrosshair::instance) {
        ControlCrosshair::instance->electricLine = Ref<ElectricLine>(this);
    }
    if (_collider) {
        _collider->SetEnabled(false);
    }
    PlayPickItem();
    PlayerController* player = PlayerController::instance.get();
    if (end_point) {
        // Without a player there is no hand to hold the plug, so it goes back under the cable.
        if (carried && player != nullptr) {
            // The parent comes first: the position and angles that follow are local, and so are
            // measured from the player.
            end_point->SetParent(&player->transform());
            end_point->SetLocalPosition(kCarried);
            // The kit's plug points its prongs along -Z: turned round, they lead the player.
            end_point->SetLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
        } else {
            end_point->SetParent(&transform());
        }
    }
    hold = carried;
}

void ElectricLine::SetPlugIn(Transform* plugInit) {
    PlayPickItem();
    if (end_point && plugInit != nullptr) {
        // Back under the cable, so the local adjustments below use the cable's axes and not the
        // player's.
        end_point->SetParent(&transform());
        end_point->SetPosition(plugInit->position());
        end_point->SetRotation(plugInit->rotation());
        // The prong, not the plug's body, goes into the socket.
        if (end_point->childCount() > 0) {
            // The prong's own offset corrects the plug's pose. A prong at local z 0.1 shifts the
            // plug by 0.1 along the cable's y axis, and one tilted 90 degrees about x takes 90 off
            // the plug's x angle.
            const Transform* prong = end_point->GetChild(0);
            end_point->SetLocalPosition(end_point->localPosition() +
                                        Vec3(0.0f, prong->localPosition().z, 0.0f));
            end_point->SetLocalEulerAngles(end_point->localEulerAngles() -
                                           Vec3(prong->localEulerAngles().x, 0.0f, 0.0f));
        }
    }
    StartCoroutine(DelayPlugIn(kPlugInSeconds));
}

Coroutine ElectricLine::DelayPlugIn(float seconds) {
    // Update keeps running during this wait, so the line can catch up with the plug's new place
    // before pluggedIn freezes it.
    co_await WaitForSeconds(seconds);
    // Listeners run before the flags change, so they still see pluggedIn as false.
    onComplete.Invoke();
    hold = false;
    pluggedIn = true;
    // A mission with no steps left in its list is not advanced.
    if (mission && !mission->processMisson.empty()) {
        mission->SetProcessMission();
    }
}

void SocketElectric::PlugElectric(ElectricLine* plug) {
    if (pluggedIn || plug == nullptr) {
        return;
    }
    if (ControlCrosshair::instance) {
        // Empties the player's hand, so another plug can be picked up. The plug pointer was passed
        // by value and is still used below.
        ControlCrosshair::instance->electricLine.reset();
    }
    pluggedIn = true;
    plug->SetPlugIn(plugInit.get());
}

void RegisterPowerLines() {
    TypeRegistry::Register<ElectricLine>("ElectricLine", [](auto& type) {
        type.Field("start_point", &ElectricLine::start_point, kRequired);
        type.Field("end_point", &ElectricLine::end_point, kRequired);
        type.Field("points", &ElectricLine::points);
        type.Field("mission", &ElectricLine::mission);
        type.Field("onComplete", &ElectricLine::onComplete);
        type.Method("HoldPlug", &ElectricLine::HoldPlug);
    });
    TypeRegistry::Register<SocketElectric>("SocketElectric", [](auto& type) {
        type.Field("plugInit", &SocketElectric::plugInit, kRequired);
        type.Field("pluggedIn", &SocketElectric::pluggedIn);
    });
    CrosshairRows::Add({1000, "Plug", [](GameObject& object, ControlCrosshair& crosshair) {
                            if (!object.CompareTag(Tags::Plug) || crosshair.electricLine) {
                                return false;
                            }
                            // The plug is found by its tag, but the cable sits on its direct
                            // parent, which is why a plug that is not carried must hang under its
                            // cable.
                            if (const Transform* parent = object.transform().parent()) {
                                if (auto* cable = parent->gameObject().GetComponent<ElectricLine>()) {
                                    cable->HoldPlug(true);
                                }
                            }
                            return true;
                        }});
    CrosshairRows::Add({1100, "SocketElectric", [](GameObject& object, ControlCrosshair& crosshair) {
                            auto* socket = object.GetComponent<SocketElectric>();
                            if (socket == nullptr || !crosshair.electricLine) {
                                return false;
                            }
                            // A taken socket ignores this call and electricLine stays set, yet the
                            // row still returns true.
                            socket->PlugElectric(crosshair.electricLine.get());
                            return true;
                        }});
}

}  // namespace tollip::game

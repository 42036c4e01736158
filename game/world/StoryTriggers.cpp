/*
 * Turns the player's entry into a volume into touch commands, and plays single sound cues on
 * request. Both triggers first test the tag of the entering body, then look for a receiver on
 * objectOpen and skip the command if there is none. CheckTrigger can fire again and again, while
 * CheckTriggerEndgame ends its own part after one entry. Trailer keeps no state.
 */
#include "game/world/StoryTriggers.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundCues.h"
#include "game/core/TouchCommands.h"
#include "game/core/Utils.h"

namespace tollip::game {

void CheckTrigger::OnTriggerEnter(Collider& other) {
    if (!EnteringBody(other).CompareTag(Tags::Player)) {
        return;
    }
    onTrigger.Invoke();
    if (auto* receiver = ReceiverOn<ItouchButtonDown>(objectOpen.get())) {
        receiver->TouchButtonDown();
    }
}

void CheckTriggerEndgame::OnTriggerEnter(Collider& other) {
    if (!EnteringBody(other).CompareTag(Tags::Player)) {
        return;
    }
    if (auto* receiver = ReceiverOn<ItouchButtonTop>(objectOpen.get())) {
        receiver->TouchButtonTop();
    }
    // Reached only past the tag test, so another body passing through first does not use the
    // trigger up. It is switched off even when no receiver was found.
    if (auto* own = GetComponent<Collider>()) {
        own->SetEnabled(false);
    }
}

void Trailer::StartTrailer() {
    PlayCue(&SoundControl::start_trailer, 1.0f);
}

void Trailer::PlayHorror() {
    PlayCue(&SoundControl::fall, 1.0f);
}

void Trailer::PlayDontDoIt() {
    PlayCue(&SoundControl::dont_do_it, 1.0f);
}

void RegisterStoryTriggers() {
    TypeRegistry::Register<CheckTrigger>("CheckTrigger", [](auto& type) {
        type.Field("onTrigger", &CheckTrigger::onTrigger);
        type.Field("objectOpen", &CheckTrigger::objectOpen);
    });
    TypeRegistry::Register<CheckTriggerEndgame>("CheckTriggerEndgame", [](auto& type) {
        type.Field("objectOpen", &CheckTriggerEndgame::objectOpen, kRequired);
    });
    TypeRegistry::Register<Trailer>("Trailer", [](auto& type) {
        type.Method("StartTrailer", &Trailer::StartTrailer);
        type.Method("PlayHorror", &Trailer::PlayHorror);
        type.Method("PlayDontDoIt", &Trailer::PlayDontDoIt);
    });
}

}  // namespace tollip::game

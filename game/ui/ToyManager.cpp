/*
 * Shows toy counts on a set of slots. Awake publishes the screen through `instance`, Start deals
 * out the ids and reads the stored counts, and later changes arrive through UpdateCountToys, which
 * finds slots by id rather than by position.
 */
#include "game/ui/ToyManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void ToyImg::UpdateToy(int AmountToys) {
    if (countToyTxt) {
        countToyTxt->text = std::to_string(AmountToys);
    }
}

void ToyManager::Awake() {
    instance = Ref<ToyManager>(this);
}

void ToyManager::Start() {
    DisplayinforToys();
}

void ToyManager::DisplayinforToys() {
    if (!dataToys) {
        return;
    }
    const std::vector<int>& ids = dataToys->listToys;
    if (ids.size() > ToyImgList.size()) {
        Log::Error("ToyManager: " + std::to_string(ids.size()) + " toy ids for " +
                       std::to_string(ToyImgList.size()) + " slots; the last ids are not shown",
                   this);
    }
    // Ids are dealt out before the counts are filled, because UpdateCountToys looks slots up by
    // id. With 8 ids and 10 slots, the last two slots keep the id they had.
    for (size_t i = 0; i < ids.size() && i < ToyImgList.size(); ++i) {
        if (ToyImgList[i]) {
            ToyImgList[i]->idToy = ids[i];
        }
    }
    for (size_t i = 0; i < ids.size() && i < ToyImgList.size(); ++i) {
        UpdateCountToys(ids[i], PrefsData::GetAmountToys(ids[i]));
    }
}

void ToyManager::UpdateCountToys(int IdToy, int AmountToys) {
    // The loop does not stop at a match: two slots may carry the same id, and both then get the
    // count. An id on no slot changes nothing.
    for (const Ref<ToyImg>& slot : ToyImgList) {
        if (slot && slot->idToy == IdToy) {
            slot->UpdateToy(AmountToys);
        }
    }
}

void RegisterToyManager() {
    TypeRegistry::Register<ToyImg>("ToyImg", [](auto& type) {
        type.Field("idToy", &ToyImg::idToy);
        type.Field("countToyTxt", &ToyImg::countToyTxt, kRequired);
        type.Method("UpdateToy", &ToyImg::UpdateToy);
    });
    TypeRegistry::Register<ToyManager>("ToyManager", [](auto& type) {
        type.Field("ToyImgList", &ToyManager::ToyImgList);
        type.Field("dataToys", &ToyManager::dataToys, kRequired);
        type.Method("DisplayinforToys", &ToyManager::DisplayinforToys);
    });
}

}  // namespace tollip::game

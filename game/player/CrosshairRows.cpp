/*
 * Keeps two process-wide tables, one of aimed-use rows sorted by slot and one of pick-up handlers
 * keyed by item kind. Registration code fills them through Add and AddPickUp, and lookups read
 * them back through Rows and PickUpOf.
 */
#include "game/player/CrosshairRows.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/core/SoundCues.h"

namespace tollip::game {
namespace {

std::vector<CrosshairRow>& Table() {
    static std::vector<CrosshairRow> rows;
    return rows;
}

std::map<NameItem, CrosshairRows::PickUp>& PickUps() {
    static std::map<NameItem, CrosshairRows::PickUp> pickUps;
    return pickUps;
}

}  // namespace

void CrosshairRows::Add(CrosshairRow row) {
    std::vector<CrosshairRow>& rows = Table();
    // Finds the first row whose slot is not below the new one, so inserting there keeps the order:
    // with 100 and 300 present, 200 lands before 300, while a second 300 meets its equal and is
    // refused.
    const auto place =
        std::lower_bound(rows.begin(), rows.end(), row.slot,
                         [](const CrosshairRow& existing, int slot) { return existing.slot < slot; });
    if (place != rows.end() && place->slot == row.slot) {
        Log::Error("crosshair row '" + row.name + "': slot " + std::to_string(row.slot) + " is taken by '" +
                   place->name + "'");
        return;
    }
    rows.insert(place, std::move(row));
}

const std::vector<CrosshairRow>& CrosshairRows::Rows() {
    return Table();
}

void CrosshairRows::AddPickUp(NameItem kind, PickUp pickUp) {
    // Unlike Add, a second handler for the same kind replaces the first.
    PickUps()[kind] = std::move(pickUp);
}

const CrosshairRows::PickUp* CrosshairRows::PickUpOf(NameItem kind) {
    const auto found = PickUps().find(kind);
    return found == PickUps().end() ? nullptr : &found->second;
}

void PlayPickItem() {
    PlayCue(&SoundControl::pick_item, 0.5f);
}

}  // namespace tollip::game

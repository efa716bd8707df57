/*
 * Each frame first writes unlock records and then draws from them, so an icon earned in this frame
 * changes its look in the same frame. The level, trophy and character passes only choose an index;
 * Record does the writing. No unlock state is cached here, so the looks follow the saved store.
 */
#include "characters/IconPrifab.h"

#include "core/Game.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/PrefStore.h"

namespace game {

HOST_DEFINE_FIELDS(IconPrifab, Icon, Game, IconBlack, Icons)
HOST_DEFINE_NO_HANDLERS(IconPrifab)

namespace {

const host::Node* NodeOf(const std::vector<host::Image*>& icons, size_t index) {
    return index < icons.size() && icons[index] ? icons[index]->node() : nullptr;
}

}  // namespace

void IconPrifab::Record(size_t icon) {
    if (const host::Node* node = NodeOf(Icon, icon)) Store().WriteFloat(node->Name(), 1.0f);
}

void IconPrifab::Update() {
    host::PrefStore& store = Store();
    // The first icon is free; an existing record, whatever its value, is the player's own.
    if (const host::Node* first = NodeOf(Icon, 0); first && !store.Contains(first->Name())) Record(0);

    // The position in the table gives the icon: level 20 is at i = 1 and records icon 2.
    for (size_t i = 0; i < kLevels.size(); ++i)
        if (store.ReadFloat("Lvl") == kLevels[i]) Record(kFirstLevelIcon + i);
    if (Game)
        for (size_t i = 0; i < kTrophies.size(); ++i)
            if (Game->RealTrofei == kTrophies[i]) Record(kFirstTrophyIcon + i);

    const auto& roster = Roster();
    for (size_t i = 0; i < roster.size(); ++i)
        if (store.ReadInt(CharacterKey(roster[i].tier, roster[i].number, "Activate")) >= 1) Record(kCharacterIcons[i]);

    // The first icon keeps the look the tree gave it.
    for (size_t i = 1; i < Icon.size() && i < kIconCount; ++i) {
        const host::Node* node = NodeOf(Icon, i);
        if (!node) continue;
        const bool unlocked = store.ReadFloat(node->Name()) == 1.0f;
        const std::vector<const host::Sprite*>& looks = unlocked ? Icons : IconBlack;
        // A sprite list shorter than Icon leaves the remaining images with the sprite they already
        // show.
        if (i < looks.size()) Icon[i]->sprite = looks[i];
    }
}

}  // namespace game

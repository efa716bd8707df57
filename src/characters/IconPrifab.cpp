#include "characters/IconPrifab.h"

#include "core/Game.h"
#include "host/Bits.h"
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
    if (NodeOf(Icon, icon)) Store().WriteFloat(m_records[icon].In(Store()), 1.0f);
}

void IconPrifab::Update() {
    // Every unlock depends only on the store, the trophy total and the icons: while they stay the
    // same, what was found last frame holds.
    const host::PrefStore& store = Store();
    const uint32_t trophies = host::FloatBits(Game ? Game->RealTrofei : 0.0f);
    if (!m_looked || store.Version() != m_version || trophies != m_trophyBits || m_unlocked.size() != Icon.size())
        Unlock();
    m_trophyBits = trophies;

    // The first icon keeps the look the tree gave it.
    for (size_t i = 1; i < Icon.size() && i < kIconCount; ++i) {
        if (!NodeOf(Icon, i)) continue;
        const std::vector<const host::Sprite*>& looks = m_unlocked[i] ? Icons : IconBlack;
        if (i < looks.size()) Icon[i]->sprite = looks[i];
    }
}

void IconPrifab::Unlock() {
    host::PrefStore& store = Store();
    m_records.resize(Icon.size());
    for (size_t i = 0; i < Icon.size(); ++i)
        if (const host::Node* node = NodeOf(Icon, i)) m_records[i].Name(node->Name());
    // The first icon is free; an existing record, whatever its value, is the player's own.
    if (NodeOf(Icon, 0) && !store.Contains(m_records[0].In(store))) Record(0);

    const float level = store.ReadFloat(m_lvl.In(store));
    for (size_t i = 0; i < kLevels.size(); ++i)
        if (level == kLevels[i]) Record(kFirstLevelIcon + i);
    if (Game)
        for (size_t i = 0; i < kTrophies.size(); ++i)
            if (Game->RealTrofei == kTrophies[i]) Record(kFirstTrophyIcon + i);

    const auto& activate = m_activate.Of(store);
    for (size_t i = 0; i < activate.size(); ++i)
        if (store.ReadInt(activate[i]) >= 1) Record(kCharacterIcons[i]);

    m_unlocked.assign(Icon.size(), 0);
    for (size_t i = 1; i < Icon.size(); ++i)
        if (NodeOf(Icon, i)) m_unlocked[i] = store.ReadFloat(m_records[i].In(store)) == 1.0f;
    m_version = store.Version();
    m_looked = true;
}

}  // namespace game

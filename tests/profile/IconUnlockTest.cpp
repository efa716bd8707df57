/*
 * Checks how the icon collection unlocks and how the character list's entries are shown again.
 * Tests put a level, trophies or owned characters into the save, run a frame, and read back both
 * the icon's record and its picture. Records stay once written, so rules tested one by one need a
 * fresh world each, while a single world taken through the milestones in turn fills the whole
 * collection. The list tests hide entries by hand and let a frame on a given screen decide whether
 * they return, first on a small tree, then in the real scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "characters/IconPrifab.h"
#include "characters/TrueFrays.h"
#include "core/Roster.h"
#include "host/Image.h"
#include "host/Node.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

namespace {

using game::IconPrifab;
using testing_support::SceneWorld;

struct Collection : SceneWorld {
    IconPrifab& icons = Find<IconPrifab>();
    // An icon's record is saved under the name of its node, so an index into Icon is enough to
    // reach both the picture and the record.
    const std::string& Key(size_t icon) { return icons.Icon[icon]->node()->Name(); }
    // Icons whose record is exactly 1.0.
    std::set<size_t> Recorded() {
        std::set<size_t> out;
        for (size_t i = 0; i < icons.Icon.size(); ++i)
            if (store->ReadFloat(Key(i)) == 1.0f) out.insert(i);
        return out;
    }
};

TEST(CollectionIcons, FirstFrameOfANewGameUnlocksTheFreeIconAndTheFirstCharacter) {
    Collection w;
    ASSERT_EQ(w.icons.Icon.size(), IconPrifab::kIconCount);
    // A set drops duplicates, so a smaller count means that two icons share a key and would unlock
    // together.
    std::set<std::string> keys;
    for (size_t i = 0; i < IconPrifab::kIconCount; ++i) keys.insert(w.Key(i));
    EXPECT_EQ(keys.size(), IconPrifab::kIconCount) << "every icon has a key of its own";

    w.Frames(1);
    EXPECT_EQ(w.Recorded(), (std::set<size_t>{0, 16}));
    // Icon 0 has its own check after the loop. Of the rest, 16 alone wears its unlocked picture
    // and the others the black one.
    for (size_t i = 1; i < IconPrifab::kIconCount; ++i) {
        const host::Sprite* look = i == 16 ? w.icons.Icons[i] : w.icons.IconBlack[i];
        EXPECT_EQ(w.icons.Icon[i]->sprite, look) << "icon " << i;
    }
    EXPECT_EQ(w.icons.Icon[0]->sprite, w.icons.Icons[0]);
    EXPECT_NE(w.icons.Icons[5], w.icons.IconBlack[5]) << "the two looks are different pictures";
}

TEST(CollectionIcons, UnlockRules) {
    struct Case {
        const char* what;
        std::function<void(host::PrefStore&)> setup;
        std::set<size_t> unlocked;  // besides 0 and 16, which every new game has
    };
    // These helpers return functions that run later, inside the loop, so they capture their
    // arguments by value; a reference would outlive the argument it points to.
    auto level = [](float lvl) { return [lvl](host::PrefStore& s) { s.WriteFloat("Lvl", lvl); }; };
    auto trophies = [](float n) { return [n](host::PrefStore& s) { s.WriteFloat("РедкийВоин_2Trofei", n); }; };
    auto owns = [](int tier, int number, int state = 1) {
        return [=](host::PrefStore& s) { s.WriteInt(game::CharacterKey(tier, number, "Activate"), state); };
    };
    // Level and trophy rules match a milestone exactly: level 20 gives icon 2 but not icon 1, and
    // 121 gives nothing. Character icons do not strictly follow the tiers: epic 5 is 40, but epic
    // 6 is 51, between legendary 4 at 50 and legendary 5 at 52.
    const Case cases[] = {
        {"level 9", level(9), {}},
        {"level 10", level(10), {1}},
        {"level 20 skips 10", level(20), {2}},
        {"level 40", level(40), {3}},
        {"level 120", level(120), {7}},
        {"level 121", level(121), {}},
        {"499 trophies", trophies(499), {}},
        {"500 trophies", trophies(500), {8}},
        {"501 trophies", trophies(501), {}},
        {"13000 trophies", trophies(13000), {15}},
        {"starting 11", owns(1, 11), {26}},
        {"rare 1", owns(2, 1), {27}},
        {"super rare 5", owns(3, 5), {35}},
        {"epic 5", owns(4, 5), {40}},
        {"epic 6 after legendary 4", owns(4, 6), {51}},
        {"mythic 1", owns(5, 1), {41}},
        {"legendary 4", owns(6, 4), {50}},
        {"legendary 5", owns(6, 5), {52}},
        {"chromatic 4", owns(7, 4), {56}},
        {"any state above 1 counts", owns(5, 6, 3), {46}},
        {"locked", owns(7, 1, 0), {}},
    };
    for (const Case& c : cases) {
        // Each case needs a new world, as a record written for one case would still be there in
        // the next. The setup comes before the first frame, so that frame already sees it.
        Collection w;
        c.setup(*w.store);
        w.Frames(1);
        std::set<size_t> expected = c.unlocked;
        expected.insert({0, 16});
        EXPECT_EQ(w.Recorded(), expected) << c.what;
        for (size_t icon : c.unlocked) EXPECT_EQ(w.icons.Icon[icon]->sprite, w.icons.Icons[icon]) << c.what;
    }
}

TEST(CollectionIcons, EveryCharacterHasItsOwnIconAndAllFiftySevenCanUnlock) {
    Collection w;
    // Each milestone needs a frame of its own, because passing one by unlocks nothing: going
    // straight to 120 would give icon 7 and miss 1 to 6. The whole count is 1 free icon, 7 for
    // levels, 8 for trophies and 41 for characters, 57 together.
    w.store->WriteFloat("Lvl", 10);
    w.Frames(1);
    for (float lvl : {20.f, 40.f, 60.f, 80.f, 100.f, 120.f}) {
        w.store->WriteFloat("Lvl", lvl);
        w.Frames(1);
    }
    for (float n : {500.f, 1000.f, 2000.f, 3000.f, 5000.f, 7000.f, 10000.f, 13000.f}) {
        w.store->WriteFloat("НачалВоин_3Trofei", n);
        w.Frames(1);
    }
    // Characters can all be given at once, since each icon looks at its own character's state and
    // not at a value that has to stop at a milestone.
    for (const game::RosterEntry& who : game::Roster())
        w.store->WriteInt(game::CharacterKey(who.tier, who.number, "Activate"), 1);
    // Level 3 and 0 trophies match no milestone, so the icons earned earlier can now be held up
    // only by their records.
    w.store->WriteFloat("НачалВоин_3Trofei", 0);
    w.store->WriteFloat("Lvl", 3);
    w.Frames(1);
    EXPECT_EQ(w.Recorded().size(), IconPrifab::kIconCount) << "records stay once written";
    for (size_t i = 0; i < IconPrifab::kIconCount; ++i) EXPECT_EQ(w.icons.Icon[i]->sprite, w.icons.Icons[i]) << i;
}

TEST(CollectionIcons, AnExistingRecordOfTheFreeIconIsLeftAlone) {
    Collection w;
    w.Frames(1);
    // The first frame has written the records of 0 and 16; three are now altered. A record of 0
    // counts as present, so the free icon's is not written anew. Icon 16 is restored because its
    // character is still owned. Icon 9 keeps its 2, as no milestone is met to rewrite it.
    w.store->WriteFloat(w.Key(0), 0);
    w.store->WriteFloat(w.Key(16), 0.5f);
    w.store->WriteFloat(w.Key(9), 2);
    w.Frames(2);
    EXPECT_EQ(w.store->ReadFloat(w.Key(0)), 0);
    EXPECT_EQ(w.icons.Icon[0]->sprite, w.icons.Icons[0]) << "the free icon's look is never redrawn";
    EXPECT_EQ(w.store->ReadFloat(w.Key(16)), 1) << "an owned character writes its record again";
    EXPECT_EQ(w.icons.Icon[9]->sprite, w.icons.IconBlack[9]) << "only exactly 1.0 is unlocked";
}

// The list restorer on a tree of its own: entries hidden by the cards come back on every screen
// but the character list and the detail view.
TEST(ListRestorer, ShowsEveryEntryAgainOutsideTheListAndTheDetailView) {
    testing_support::TestWorld w;
    host::Node& shell = w.Root().AddChild("Shell");
    host::Node& switcher = shell.AddChild("Navigation");
    auto& nav = switcher.Add<game::Navigation>();
    switcher.SetActive(false);  // only its screen id is read here
    auto& restorer = shell.AddChild("TrueFrays").Add<game::TrueFrays>();
    restorer.Nav = &nav;
    host::Node& list = shell.AddChild("Content");
    for (size_t i = 0; i < game::kRosterSize; ++i) restorer.Fray[i] = &list.AddChild(game::RosterKeys()[i]);
    // Only the pointer is cleared. The node stays under Content, so the sibling index of every
    // other entry still equals its place in the roster.
    restorer.Fray[7] = nullptr;  // an entry the tree does not provide

    for (int screen = 0; screen <= 10; ++screen) {
        nav.NavigationInt = screen;
        // Hides every odd entry before each screen. The mixed pattern tells the two outcomes
        // apart: entry 3 must stay hidden on the list and the detail view and be shown on other
        // screens, while entry 4 is shown throughout.
        for (host::Node* entry : restorer.Fray)
            if (entry) entry->SetActive(entry->SiblingIndex() % 2 == 0);
        w.Frames(1);
        const bool keeps = screen == game::kCharacterList || screen == game::kCharacterDetail;
        for (host::Node* entry : restorer.Fray) {
            if (!entry) continue;
            EXPECT_EQ(entry->activeSelf(), keeps ? entry->SiblingIndex() % 2 == 0 : true)
                << "screen " << screen << ", " << entry->Name();
        }
    }
}

TEST(ListRestorer, TheSceneTakesEachCardsListEntry) {
    SceneWorld w;
    auto& restorer = w.Find<game::TrueFrays>();
    auto& nav = w.Find<game::Navigation>();
    ASSERT_EQ(restorer.Fray.size(), static_cast<size_t>(game::kRosterSize));
    EXPECT_EQ(restorer.Nav, &nav);
    host::Node* content = nav.ScrollFrayers->Find("Viewport/Content");
    ASSERT_NE(content, nullptr);
    for (size_t i = 0; i < restorer.Fray.size(); ++i)
        EXPECT_EQ(restorer.Fray[i], content->Find(game::RosterKeys()[i] + "/Frays")) << game::RosterKeys()[i];
    // The comparison above would also hold if an entry and its looked-up node were both null, so
    // null is ruled out separately.
    for (host::Node* entry : restorer.Fray) EXPECT_NE(entry, nullptr);

    // A card hides its entry on the list; back on the main menu it is shown again.
    w.store->WriteFloat("StartGame", 1);
    // StartGame is written before this so that the scene starts as for a returning player and does
    // not stop at the name editor.
    w.SkipLogo();
    // Hides all the entries directly instead of through the cards, so each one checked below must
    // have been shown again after this point.
    for (host::Node* entry : restorer.Fray)
        if (entry) entry->SetActive(false);
    nav.NavigatinButton(game::kMainMenu);
    w.Frames(1);
    for (host::Node* entry : restorer.Fray) {
        if (entry) {
            EXPECT_TRUE(entry->activeSelf()) << entry->Name();
        }
    }
}

}  // namespace

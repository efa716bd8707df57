/*
 * Runs the game's scene inside the test and follows a player's choice of name, name colour and
 * icon, then the titles of those screens. A choice is checked in the saved values and by the
 * screen Navigation ends on, since a successful one leaves its screen and a refused one stays.
 * Tests therefore enter the screen again before each attempt. Frames run between an action and its
 * check wherever components have to notice a change. Cases about a new player use the plain scene,
 * which opens on the name editor; the others start from a save that already has a name.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/IconPrifab.h"
#include "core/GlobalLocal.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "profile/ColorName.h"
#include "profile/EditorName.h"
#include "profile/IdIcons.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

namespace {

using game::Navigation;
using testing_support::SceneWorld;

// A scene whose player already has a name. The base class is built first, so the store exists when
// the body writes to it, and both values are written before the logo is skipped: without them the
// game goes on to the name editor, as the new-player tests show.
struct ReturningPlayer : SceneWorld {
    ReturningPlayer() {
        store->WriteFloat("StartGame", 1);
        store->WriteString("PlayerName", "Ника");
        SkipLogo();
    }
    Navigation& nav = Find<Navigation>();
    // Switches the screen and runs one frame, so the components have reacted to the new screen
    // before the test looks at them.
    void Go(int screen) {
        nav.NavigatinButton(screen);
        Frames(1);
    }
};

// A new player types at once, with no tap on the field first, and Enter saves the name; Escape
// cannot leave the editor before a name is saved, and goes back to the profile afterwards.
TEST(NameEditor, KeysAloneNameANewPlayer) {
    SceneWorld w;
    w.SkipLogo();
    auto& nav = w.Find<Navigation>();
    ASSERT_EQ(nav.NavigationInt, game::kNameEditor);
    w.runtime->Key(host::Runtime::EditKey::Escape);
    w.runtime->TextInput("Вася");
    // Takes off one whole letter: "Вася" becomes "Вас", and "ёк" then makes "Васёк". These letters
    // take two bytes each in UTF-8, so removing a single byte would leave a broken string.
    w.runtime->Backspace();
    w.runtime->TextInput("ёк");
    w.Frames(2);
    EXPECT_EQ(nav.NavigationInt, game::kNameEditor) << "no way out before a name is saved";
    w.runtime->Key(host::Runtime::EditKey::Enter);
    w.Frames(1);
    EXPECT_EQ(w.store->ReadString("PlayerName"), "Васёк");
    EXPECT_EQ(nav.NavigationInt, game::kMainMenu);

    // The editor is now opened from the profile with a name already saved, the case in which
    // Escape has somewhere to go back to.
    nav.NavigatinButton(game::kProfile);
    w.Frames(2);
    nav.NavigatinButton(game::kNameEditor);
    w.Frames(2);
    w.runtime->Key(host::Runtime::EditKey::Escape);
    w.Frames(2);
    EXPECT_EQ(nav.NavigationInt, game::kProfile);
}

TEST(NameEditor, FirstSaveGoesToTheMenuLaterSavesReturnToTheProfile) {
    SceneWorld w;
    w.SkipLogo();
    auto& nav = w.Find<Navigation>();
    auto& editor = w.Find<game::EditorName>();
    ASSERT_EQ(nav.NavigationInt, game::kNameEditor);
    // A frame runs between each change of the field and the check of the button, giving the editor
    // the chance to show or hide it.
    w.Frames(1);
    EXPECT_FALSE(editor.But->activeSelf()) << "an empty name cannot be confirmed";

    editor.InFid->SetText("Вася");
    w.Frames(1);
    ASSERT_TRUE(editor.But->activeSelf());
    ASSERT_TRUE(w.Tap(editor.But->Get<host::Button>()));
    EXPECT_EQ(w.store->ReadString("PlayerName"), "Вася");
    EXPECT_EQ(w.store->ReadFloat("StartGame"), 1);
    EXPECT_EQ(nav.NavigationInt, game::kMainMenu);

    nav.NavigatinButton(game::kNameEditor);
    editor.InFid->SetText("Vasya 2");
    w.Frames(1);
    ASSERT_TRUE(w.Tap(editor.But->Get<host::Button>()));
    EXPECT_EQ(w.store->ReadString("PlayerName"), "Vasya 2");
    EXPECT_EQ(nav.NavigationInt, game::kProfile);
    // A name saved earlier does not make an empty field acceptable: the button goes away again.
    nav.NavigatinButton(game::kNameEditor);
    editor.InFid->SetText("");
    w.Frames(1);
    EXPECT_FALSE(editor.But->activeSelf());
}

TEST(NameColour, TwelveColoursChooseAndReturnOthersDoNothing) {
    ReturningPlayer w;
    auto& colours = w.Find<game::ColorName>();
    const std::pair<int, const char*> chosen[] = {
        {1, "ffffff"}, {2, "a2e4fe"}, {3, "4ddba1"}, {4, "ff9726"},  {5, "f9775d"},  {6, "f15638"},
        {7, "f9c907"}, {8, "fecf89"}, {9, "a8e132"}, {10, "1aa6f5"}, {11, "ff8afc"}, {12, "ca5afe"},
    };
    // Each pass goes back to the colour screen first. The previous choice ended on the profile, so
    // without this the screen check would hold even if the new choice did nothing.
    for (auto [id, hex] : chosen) {
        w.Go(game::kNameColour);
        colours.ColorsName(id);
        EXPECT_EQ(w.store->ReadString("ColorName"), hex) << "id " << id;
        EXPECT_EQ(w.nav.NavigationInt, game::kProfile) << "id " << id;
    }
    // 0 and 13 lie just outside the valid ids 1 to 12. The last valid choice was 12, so its
    // "ca5afe" must still be saved after each of these.
    for (int id : {0, 13, -1}) {
        w.Go(game::kNameColour);
        colours.ColorsName(id);
        EXPECT_EQ(w.store->ReadString("ColorName"), "ca5afe") << "id " << id;
        EXPECT_EQ(w.nav.NavigationInt, game::kNameColour) << "id " << id;
    }
}

TEST(NameColour, EachPreviewShowsTheNameInItsColourAndItsTileChoosesIt) {
    ReturningPlayer w;
    w.Go(game::kNameColour);
    auto& colours = w.Find<game::ColorName>();
    // Preview label -> colour: odd ids down the left column, even ids down the right.
    const char* byPreview[12] = {"ffffff", "4ddba1", "f9775d", "f9c907", "a8e132", "ff8afc",
                                 "a2e4fe", "ff9726", "f15638", "fecf89", "1aa6f5", "ca5afe"};
    // Previews 0 to 5 stand for ids 1, 3, 5, 7, 9, 11 and previews 6 to 11 for ids 2, 4, 6, 8, 10,
    // 12. Preview 7, for example, is id 4, "ff9726". The size is asserted because the loop indexes
    // all twelve.
    ASSERT_EQ(colours.Name.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(colours.Name[i]->text, std::string("<COLOR=#") + byPreview[i] + ">Ника</COLOR>") << "preview " << i;
        // The tile around the preview is the button that chooses this colour.
        w.Go(game::kNameColour);
        host::Node* tile = colours.Name[i]->node()->Parent();
        ASSERT_TRUE(w.Tap(tile->Get<host::Button>()));
        EXPECT_EQ(w.store->ReadString("ColorName"), byPreview[i]) << "preview " << i;
    }
}

TEST(IconChoice, OnlyUnlockedIconsCanBeChosen) {
    ReturningPlayer w;
    auto& icons = w.Find<game::IdIcons>();
    ASSERT_EQ(icons.Sprit.size(), game::IconPrifab::kIconCount);
    // The name of an icon's node is also its key in the save; the end of the test writes 1 under
    // it to unlock icon 3.
    const std::string key3 = icons.Sprit[3]->node()->Name();

    struct Case {
        int id;
        bool chosen;
    };
    // 0 is free, 16 is the first character (owned from the start), 3 is locked; ids past either
    // end name no icon.
    const Case cases[] = {{3, false}, {16, true}, {0, true}, {57, false}, {-1, false}, {1000, false}};
    for (const Case& c : cases) {
        w.Go(game::kIconChoice);
        // Empties the list of sounds gathered so far, so what is taken after the call comes from
        // the choice alone.
        w.runtime->TakeSounds();
        // The value to keep changes along the list: once case 0 has been chosen, the refused 57,
        // -1 and 1000 must each leave 0 in place.
        const int before = w.store->ReadInt("IdIconsTaps");
        icons.ButIcons(c.id);
        const auto sounds = w.runtime->TakeSounds();
        if (c.chosen) {
            EXPECT_EQ(w.store->ReadInt("IdIconsTaps"), c.id);
            EXPECT_EQ(w.nav.NavigationInt, game::kProfile) << "id " << c.id;
            EXPECT_EQ(sounds, std::vector<std::string>{"Pop"}) << "id " << c.id;
        } else {
            EXPECT_EQ(w.store->ReadInt("IdIconsTaps"), before) << "id " << c.id;
            EXPECT_EQ(w.nav.NavigationInt, game::kIconChoice) << "id " << c.id;
            EXPECT_TRUE(sounds.empty()) << "id " << c.id;
        }
    }

    w.store->WriteFloat(key3, 1);
    w.Go(game::kIconChoice);
    icons.ButIcons(3);
    EXPECT_EQ(w.store->ReadInt("IdIconsTaps"), 3) << "an icon chooses once its key says it is unlocked";
}

TEST(IconChoice, ChosenPictureShowsOnProfileAndMenuAndFallsBackToTheFirstIcon) {
    ReturningPlayer w;
    auto& icons = w.Find<game::IdIcons>();
    ASSERT_EQ(icons.Global.size(), 2u);
    // If both entries were one image, the loop below would check the same place twice and miss the
    // other.
    ASSERT_NE(icons.Global[0], icons.Global[1]);
    // Saved index -> icon shown. Anything that names no icon shows the first one.
    const std::pair<int, int> cases[] = {{16, 16}, {0, 0}, {-3, 0}, {57, 0}, {1 << 30, 0}};
    for (auto [saved, shown] : cases) {
        // The index goes straight into the save, past the lock check in ButIcons, so it can hold
        // values no tap would store: negative, one past the last icon (57) or far beyond.
        w.store->WriteInt("IdIconsTaps", saved);
        w.Frames(1);
        for (host::Image* image : icons.Global) {
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite, icons.Sprit[static_cast<size_t>(shown)]->sprite) << "saved " << saved;
            // Two missing sprites would compare equal above, so the picture must also exist.
            EXPECT_NE(image->sprite, nullptr) << "saved " << saved;
        }
    }
    w.store->Erase("IdIconsTaps");
    w.Frames(1);
    EXPECT_EQ(icons.Global[1]->sprite, icons.Sprit[0]->sprite) << "absent reads as the first icon";
}

TEST(Titles, EachProfileScreenWritesTheHeaderInBothLanguages) {
    ReturningPlayer w;
    auto& local = w.Find<game::GlobalLocal>();
    struct Case {
        int screen;
        const char* ru;
        const char* en;
    };
    const Case cases[] = {
        {game::kProfile, "ПРОФИЛЬ ИГРОКА", "PLAYER PROFILE"},
        {game::kIconChoice, "ВЫБЕРИ ИКОНКУ", "CHOOSE ICON"},
        {game::kNameEditor, "ИЗМЕНЕНИЕ ИМЕНИ", "CHANGE NAME"},
        {game::kNameColour, "ЦВЕТ ИМЕНИ", "COLOR NAME"},
    };
    for (int language : {1, 2})
        for (const Case& c : cases) {
            local.GlobLoc = language;
            // Clears the header first, so a title left by an earlier screen or language cannot
            // pass for the one this screen writes.
            w.nav.NaimenNavigator->text.clear();
            w.Go(c.screen);
            EXPECT_EQ(w.nav.NaimenNavigator->text, language == 1 ? c.ru : c.en) << "screen " << c.screen;
            EXPECT_TRUE(w.nav.NaimenText->activeSelf()) << "screen " << c.screen;
        }
    // The icon picker runs on every screen but writes its title only on its own.
    w.Go(game::kMainMenu);
    // A planted text shows any writing at all: if a component put its title there during the next
    // two frames, "kept" would be gone.
    w.nav.NaimenNavigator->text = "kept";
    w.Frames(2);
    EXPECT_EQ(w.nav.NaimenNavigator->text, "kept");
}

}  // namespace

/*
 * Builds a game scene for the character tests and wraps the usual steps of moving between screens,
 * finding cards and changing saved progress. Tests set the state through the preference store,
 * then run frames so that the controllers pick it up. Go and Open include one frame after their
 * action, whereas Set, Own and Language do not and need a frame from the caller.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/FrayersID.h"
#include "characters/InforFrayers.h"
#include "core/GlobalLocal.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/PrefStore.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

namespace characters_test {

// A returning player past the logo, on the main menu; the helpers look controllers up afresh, so
// they stay valid across Restart().
struct CharacterWorld : testing_support::SceneWorld {
    CharacterWorld() {
        // Must be written before SkipLogo runs the first frames, since the start of the game
        // depends on it.
        store->WriteFloat("StartGame", 1);
        SkipLogo();
    }

    game::Navigation& Nav() { return Find<game::Navigation>(); }
    game::InforFrayers& Detail() { return Find<game::InforFrayers>(); }
    void Language(int flag) { Find<game::GlobalLocal>().GlobLoc = flag; }

    // Throws when no card matches, so a wrong tier or number fails the test at once. The reference
    // is good only until Restart.
    game::FrayersID& Card(int tier, int number) {
        for (host::Behaviour* b : runtime->Behaviours())
            if (auto* card = dynamic_cast<game::FrayersID*>(b); card && card->Rage == tier && card->FrayID == number)
                return *card;
        throw std::logic_error("no card for that character");
    }

    void Go(int screen) {
        Nav().NavigatinButton(screen);
        Frames(1);
    }

    // The player presses the card on the list; the next frame shows the detail view.
    bool Open(int tier, int number) {
        Go(game::kCharacterList);
        host::Button* press = Card(tier, number).Frays->Get<host::Button>();
        // The card may lie outside the visible part of the list, where a tap would miss it.
        if (press) ScrollTo(*press->node());
        const bool pressed = Tap(press);
        Frames(1);
        return pressed;
    }

    void Set(const std::string& key, float value) { store->WriteFloat(key, value); }
    float Get(const std::string& key) { return store->ReadFloat(key); }
    // Static, so key helpers in the tests can call it without capturing a world.
    static std::string Key(int tier, int number, const char* suffix) { return game::RosterKey(tier, number) + suffix; }

    // Owned, with the given level and rank saved.
    void Own(int tier, int number, float level = 1, float rank = 1) {
        // The activation flag is stored as an integer, the other progress values as floats.
        store->WriteInt(Key(tier, number, "Activate"), 1);
        Set(Key(tier, number, "Lvl"), level);
        Set(Key(tier, number, "Rang"), rank);
    }

    int CountSounds(const std::string& name) {
        // Taking the sounds empties the list, so sounds with other names are lost as well. Tests
        // also call this just to start counting from zero.
        const std::vector<std::string> sounds = runtime->TakeSounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    int CountLog(const std::string& line) {
        // Empties the log in the same way, so two different lines cannot be counted by two calls
        // in a row.
        const std::vector<std::string> lines = log.Take();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// A missing image or sprite gives an empty string, so a comparison fails with a readable message
// instead of crashing.
inline std::string SpriteOf(const host::Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

}  // namespace characters_test

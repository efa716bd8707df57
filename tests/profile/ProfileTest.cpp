/*
 * Runs the statistics and captions of the player's profile in a full scene. A test seeds keys in
 * the store or changes the counters, advances frames, then compares the stored values and the
 * label texts. The frame step sits between the two: totals reach the store and texts reach the
 * labels only when Frames runs. Labels can lag the store by one frame, so the number of frames
 * before a check matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalLocal.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "profile/LocalProfil.h"
#include "profile/ProfilStation.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

namespace {

using game::ProfilStation;
using testing_support::SceneWorld;

// SceneWorld is built before this member, so the lookup finds a finished scene. The reference is
// bound only once; after Restart the station has to be looked up again.
struct Profile : SceneWorld {
    ProfilStation& stats = Find<ProfilStation>();
};

TEST(ProfileStatistics, NewInstallationShowsZerosLevelOneAndTheFirstNeed) {
    Profile w;
    w.Frames(1);
    for (size_t i = 0; i < ProfilStation::kSlots; ++i) {
        // Slots count from 0 but the saved keys from 1, so slot 0 belongs to Statistika_1.
        EXPECT_EQ(w.stats.StatiProgresText[i]->text, "0") << "slot " << i;
        EXPECT_TRUE(w.store->Contains("Statistika_" + std::to_string(i + 1))) << "slot " << i;
    }
    EXPECT_EQ(w.store->ReadFloat("maxOpet"), 26);
    EXPECT_EQ(w.store->ReadFloat("Lvl"), 1);
    EXPECT_FALSE(w.store->Contains("Opet")) << "experience is only written by those who earn it";
    // The first frame is what puts the need of 26 into the store, so the experience label is
    // compared after one more frame.
    w.Frames(1);
    EXPECT_EQ(w.stats.OpetTex->text, "0/26");
    ASSERT_EQ(w.stats.LvlTex.size(), 2u);
    ASSERT_EQ(w.stats.SlidOpet.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(w.stats.LvlTex[k]->text, "1");
        EXPECT_EQ(w.stats.SlidOpet[k]->maxValue, 26);
        EXPECT_EQ(w.stats.SlidOpet[k]->value, 0);
    }
}

TEST(ProfileStatistics, EachNamedSlotIsSavedUnderItsOwnKey) {
    using game::Stat;
    struct Case {
        Stat slot;
        const char* key;
    };
    const Case cases[] = {{Stat::Boxes, "Statistika_1"},        {Stat::BigBoxes, "Statistika_2"},
                          {Stat::MegaBoxes, "Statistika_3"},    {Stat::Capsules, "Statistika_4"},
                          {Stat::CoinsEarned, "Statistika_5"},  {Stat::GemsEarned, "Statistika_6"},
                          {Stat::TokensEarned, "Statistika_7"}, {Stat::StarTokensEarned, "Statistika_8"}};
    Profile w;
    w.Frames(1);
    // The amount doubles from slot to slot (1, 2, 4 up to 128), so a total saved under another
    // slot's key cannot match by chance.
    float amount = 1;
    for (const Case& c : cases) {
        ProfilStation::AddStatistic(&w.stats, c.slot, amount);
        // Adding twice tells accumulation from assignment: Boxes must end at 2, StarTokensEarned
        // at 256.
        ProfilStation::AddStatistic(&w.stats, c.slot, amount);
        ProfilStation::AddStatistic(nullptr, c.slot, 100);  // no station: nothing to add to
        amount *= 2;
    }
    w.Frames(1);
    amount = 1;
    // Checked in a second pass, after all slots have been filled, so an addition that spilled into
    // an earlier slot would show.
    for (const Case& c : cases) {
        EXPECT_EQ(w.store->ReadFloat(c.key), 2 * amount) << c.key;
        amount *= 2;
    }
}

// Each level-up takes the current need from the experience and raises the need by 4. From 60 with
// a need of 26: 60 - 26 leaves 34 at level 2 with need 30, then 34 - 30 leaves 4 at level 3 with
// need 34, and 4 is too little to go on.
TEST(ProfileStatistics, OneLevelPerFrameWithTheNeedGrowingByFour) {
    Profile w;
    w.store->WriteFloat("Opet", 60);
    w.store->WriteFloat("maxOpet", 26);
    w.store->WriteFloat("Lvl", 1);
    // After each frame: the saved state, and what the labels show (written before that frame's
    // level-up, so one frame behind).
    struct Step {
        float lvl, opet, need;
        const char* shownLvl;
        const char* shownOpet;
    };
    const Step steps[] = {
        {2, 34, 30, "1", "60/26"},
        {3, 4, 34, "2", "34/30"},
        {3, 4, 34, "3", "4/34"},
        {3, 4, 34, "3", "4/34"},
    };
    // Frames are run one at a time because 60 covers two levels; running them together would hide
    // that only one is granted per frame. The last two rows repeat to show that the state has
    // settled.
    for (size_t frame = 0; frame < std::size(steps); ++frame) {
        w.Frames(1);
        const Step& s = steps[frame];
        EXPECT_EQ(w.store->ReadFloat("Lvl"), s.lvl) << "frame " << frame;
        EXPECT_EQ(w.store->ReadFloat("Opet"), s.opet) << "frame " << frame;
        EXPECT_EQ(w.store->ReadFloat("maxOpet"), s.need) << "frame " << frame;
        EXPECT_EQ(w.stats.OpetTex->text, s.shownOpet) << "frame " << frame;
        for (host::Text* label : w.stats.LvlTex) EXPECT_EQ(label->text, s.shownLvl) << "frame " << frame;
    }
    // By now the labels and bars have caught up, so the bars hold the remaining 4 of 34.
    for (host::Slider* bar : w.stats.SlidOpet) {
        EXPECT_EQ(bar->maxValue, 34);
        EXPECT_EQ(bar->value, 4);
    }
}

TEST(ProfileStatistics, NeedIsForcedToTheFirstOneOnlyWhileNoExperienceWasEverSaved) {
    Profile w;
    w.store->WriteFloat("maxOpet", 99);
    w.Frames(1);
    EXPECT_EQ(w.store->ReadFloat("maxOpet"), 26);
    w.store->WriteFloat("maxOpet", 50);
    w.Frames(1);
    EXPECT_EQ(w.store->ReadFloat("maxOpet"), 26) << "rewritten every frame while Opet is absent";

    // Saving Opet, even as 5, ends the forcing. 5 is below the need of 50, so no level-up disturbs
    // the two values that must stay.
    w.store->WriteFloat("Opet", 5);
    w.store->WriteFloat("maxOpet", 50);
    w.store->WriteFloat("Lvl", 7);
    w.Frames(3);
    EXPECT_EQ(w.store->ReadFloat("maxOpet"), 50);
    EXPECT_EQ(w.store->ReadFloat("Lvl"), 7) << "a saved level is never reset";
}

TEST(ProfileStatistics, TotalsSurviveARestartAndCoinsGemsTokensShowWholeAmounts) {
    Profile w;
    w.Frames(1);
    // Slots 4 to 6 get fractions to show that their labels are cut and not rounded: 99.9 reads 99
    // and 7.75 reads 7. Slots 1 and 7 keep theirs, as 1.5 and 0.5.
    const float added[ProfilStation::kSlots] = {3, 1.5f, 2, 4, 12.5f, 7.75f, 99.9f, 0.5f};
    for (size_t i = 0; i < ProfilStation::kSlots; ++i) w.stats.StatiProgres[i] += added[i];
    // This frame saves the additions; without it the restart would have nothing new to load.
    w.Frames(1);
    w.Restart();
    ProfilStation& after = w.Find<ProfilStation>();
    w.Frames(1);
    const char* shown[ProfilStation::kSlots] = {"3", "1.5", "2", "4", "12", "7", "99", "0.5"};
    for (size_t i = 0; i < ProfilStation::kSlots; ++i) {
        // The total itself keeps its fraction, 12.5 for slot 4, while only the text is shortened.
        EXPECT_FLOAT_EQ(after.StatiProgres[i], added[i]) << "slot " << i;
        EXPECT_EQ(after.StatiProgresText[i]->text, shown[i]) << "slot " << i;
    }
}

TEST(ProfileStatistics, NameIsShownInItsSavedColour) {
    Profile w;
    w.store->WriteString("PlayerName", "Боря");
    w.Frames(1);
    // A missing ColorName reads as empty text, which leaves the bare # in the tag.
    EXPECT_EQ(w.stats.Name->text, "<COLOR=#>Боря</COLOR>") << "no colour chosen yet";
    w.store->WriteString("ColorName", "ff9726");
    w.Frames(1);
    EXPECT_EQ(w.stats.Name->text, "<COLOR=#ff9726>Боря</COLOR>");
}

TEST(ProfileTexts, CaptionsFollowTheLanguageAndNothingIsWrittenWithoutOne) {
    Profile w;
    w.store->WriteFloat("StartGame", 1);
    w.SkipLogo();
    auto& nav = w.Find<game::Navigation>();
    auto& texts = w.Find<game::LocalProfil>();
    auto& local = w.Find<game::GlobalLocal>();
    nav.NavigatinButton(game::kProfile);

    // Holds a pointer to the member and not the label itself, so one table serves both languages
    // and the final check.
    struct Case {
        host::Text* game::LocalProfil::*label;
        const char* ru;
        const char* en;
    };
    const Case cases[] = {
        {&game::LocalProfil::NicRPG, "Цвет имени", "Name color"},
        {&game::LocalProfil::Box, "ОТКРЫТО ЯЩИКОВ", "OPEN FRAY BOX"},
        {&game::LocalProfil::BigBox, "ОТКРЫТО БОЛЬШИХ ЯЩИКОВ", "OPEN BIG BOX"},
        {&game::LocalProfil::MegaBox, "ОТКРЫТО ГИГАНСКИХ ЯЩИКОВ", "OPEN MEGA BOX"},
        {&game::LocalProfil::Capsul, "ОТКРЫТО КАПСУЛ", "OPEN CAPSUL"},
        {&game::LocalProfil::Mani, "ВСЕГО МОНЕТ", "TOTAL COINS"},
        {&game::LocalProfil::Gem, "ВСЕГО КРИСТАЛЛОВ", "TOTAL GEM"},
        {&game::LocalProfil::Jeton, "ВСЕГО ЖЕТОНОВ", "TOTAL TOKENS"},
        {&game::LocalProfil::StarJeton, "ВСЕГО ЗВЕЗДНЫХ ЖЕТОНОВ", "TOTAL STAR TOKENS"},
        {&game::LocalProfil::Min, "МИН-", "MIN-"},
        {&game::LocalProfil::NameMenu, "ПРОФИЛЬ ИГРОКА", "PLAYER PROFILE"},
    };
    // Language 1 selects the Russian captions and 2 the English ones; one frame after the switch
    // is enough to rewrite them.
    for (int language : {1, 2}) {
        local.GlobLoc = language;
        w.Frames(1);
        for (const Case& c : cases) {
            host::Text* label = texts.*c.label;
            ASSERT_NE(label, nullptr) << c.en;
            EXPECT_EQ(label->text, language == 1 ? c.ru : c.en) << "language " << language;
        }
    }
    EXPECT_EQ(texts.NameMenu, nav.NaimenNavigator) << "the title is the shell's header";

    // Marks the labels first, so that a caption written for the unknown language 3 would replace
    // the dash and be noticed.
    for (const Case& c : cases) (texts.*c.label)->text = "-";
    local.GlobLoc = 3;
    w.Frames(1);
    for (const Case& c : cases) EXPECT_EQ((texts.*c.label)->text, "-") << c.en;
}

}  // namespace

/*
 * Checks the words the box screens show: the chances and descriptions of the info screen, the
 * captions written by OpenBoxerLocal, and the name on the new character's panel. InfoWorld and
 * Captions put their helpers on top of BoxWorld, so those tests run inside the whole game.
 * TheChancesShownAreTheChancesRolled instead wires a few controllers together by hand, so that it
 * can afford thousands of frames. Texts are compared piece by piece, and Values turns a chances
 * text back into numbers. The tests use language 1 for Russian, 2 for English and 0 for none
 * chosen.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "box/BoxWorld.h"
#include "box/CapsuleChances.h"
#include "box/OpenBoxerLocal.h"
#include "box/localBoxInfor.h"
#include "core/GlobalLocal.h"
#include "host/NumberFormat.h"
#include "host/Text.h"
#include "shell/Navigation.h"
#include "support/TestWorld.h"

namespace {

using box_testing::BoxWorld;

// Opens every value in a chances text, so it serves both to build the expected entries and to find
// the numbers again.
const std::string kTag = "<COLOR=#cacfd3>";

// The percent sign stands outside the colour: Entry("Ящик: ", "25") gives "Ящик:
// <COLOR=#cacfd3>25</COLOR>%".
std::string Entry(const std::string& label, const std::string& value) { return label + kTag + value + "</COLOR>%"; }

// The values of a chances text, in order, as numbers.
std::vector<double> Values(const std::string& text) {
    std::vector<double> out;
    // Searching again from at + 1 moves past the tag just read. std::stod stops at the "<" of the
    // closing tag, so "25</COLOR>%" gives 25; a tag with no number behind it makes it throw, which
    // fails the test.
    for (size_t at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at + 1))
        out.push_back(std::stod(text.substr(at + kTag.size())));
    return out;
}

// The references are bound once, to the controllers of the first launch. Restart builds a new tree
// and rebinds only the pointers of BoxWorld, so a test that restarts cannot go on using these.
struct InfoWorld : BoxWorld {
    game::localBoxInfor& info = Find<game::localBoxInfor>();
    game::Navigation& nav = Find<game::Navigation>();
    game::GlobalLocal& local = Find<game::GlobalLocal>();
    void Show(int boxId, int language) {
        // The language goes both into the store and into the live controller, so the saved value
        // and the one in use agree.
        store->WriteInt("Local", language);
        local.GlobLoc = language;
        // The box id is set before navigating, so the screen opens with the right box already
        // chosen.
        nav.BoxId = boxId;
        nav.NavigatinButton(game::kBoxInfo);
        Step(2);
    }
};

TEST(BoxInfo, FreshEnglishBoxChances) {
    InfoWorld w;
    w.Show(1, 2);
    const game::ShansVapodaniy& c = *w.chances;
    const std::string text = w.info.Rrandom->text;
    // The expected numbers come from the live chances controller, so this checks labels, spacing
    // and four-decimal format without fixing the weights here.
    const std::string start = Entry("Power points + Coins: ", host::FormatFixed4(c.PowerPointsProz)) +
                              std::string(22, ' ') + Entry("Rare frayer: ", host::FormatFixed4(c.RareFrayProz)) +
                              std::string(32, ' ') + "Super rare frayer: ";
    EXPECT_EQ(text.substr(0, start.size()), start);
    const std::string end = std::string(22, ' ') + Entry("Star power: ", "0.0000");
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << "a chance of 0, and nothing after the last entry";
    // One value for each outcome of a box, from power points to star power.
    EXPECT_EQ(Values(text).size(), 7u);
    EXPECT_EQ(w.nav.NaimenNavigator->text, "BOX INFO") << "the title goes into the header";
    EXPECT_EQ(w.info.Inform1->text.substr(0, 22), "This is a standard Box");
}

TEST(BoxInfo, RussianCapsuleChances) {
    InfoWorld w;
    w.Show(4, 1);
    const std::string text = w.info.Rrandom->text;
    // The capsule's percentages stand without decimals, unlike those of a box. They match the
    // widths of the roll ranges in the capsule tests: above 75 is 25, 60 to 75 is 15, 56 to 60 is
    // 4.
    const std::string start = Entry("Ящик: ", "25") + std::string(76, ' ') + Entry("Большой ящик: ", "15") +
                              std::string(68, ' ') + Entry("Мегаящик: ", "4");
    EXPECT_EQ(text.substr(0, start.size()), start);
    std::vector<double> expected;
    for (const game::CapsuleBonus& bonus : game::kCapsuleChances) expected.push_back(bonus.percent);
    // Comparing whole vectors checks the order and the count as well as the numbers.
    EXPECT_EQ(Values(text), expected) << "the numbers the capsule rolls with";
    EXPECT_EQ(w.nav.NaimenNavigator->text, "СВЕДЕНИЯ О ЯЩИКЕ");
}

TEST(BoxInfo, TheThreeBoxesShareOneListAndTheTitleWaitsForItsScreen) {
    InfoWorld w;
    w.Show(3, 2);
    const std::string mega = w.info.Rrandom->text;
    w.Show(2, 2);
    // The chances do not depend on the kind of box, while the description below does.
    EXPECT_EQ(w.info.Rrandom->text, mega);
    EXPECT_EQ(w.info.Inform1->text.substr(0, 14), "One Big Box gi");

    // Off its screen the controller still writes the description and the chances, not the title.
    w.info.Navig->NavigationInt = game::kStore;
    // Marker texts make a write visible: the title must keep its marker, and the emptied
    // description must be filled again.
    w.nav.NaimenNavigator->text = "other";
    w.info.Inform1->text.clear();
    w.nav.BoxId = 1;
    // A direct call runs this controller alone, so no other one can touch the title in between.
    w.info.Update();
    EXPECT_EQ(w.nav.NaimenNavigator->text, "other");
    EXPECT_EQ(w.info.Inform1->text.substr(0, 22), "This is a standard Box");

    // With no language chosen nothing is written.
    w.local.GlobLoc = 0;
    w.info.Inform1->text = "kept";
    w.info.Update();
    EXPECT_EQ(w.info.Inform1->text, "kept");
}

// The chances a player reads are the ones a box rolls with: the shares of the outcomes of many
// boxes, each opened in the frame it is shown, against the percentages of the screen's own text.
// Only the controllers between the two take part (the drop chances, the box opener, the screen's
// words), so the many frames stay cheap. A collection with every tier's chance well apart, a fixed
// seed, and 4.5 standard deviations for each outcome.
TEST(BoxInfo, TheChancesShownAreTheChancesRolled) {
    testing_support::TestWorld w;
    // With the totals and ready characters below, the weights are 5000 for power points, 4 * 450,
    // 4 * 150, 4 * 60, 6 * 30 and 5 * 25 for the new characters and 2 * 100 for star power, 8145
    // in all. The smallest share is then 125 / 8145, about 1.5%.
    const std::pair<const char*, float> owned[] = {{"RareFray", 0}, {"SuperFray", 1}, {"EpicFray", 2}};
    for (auto [key, count] : owned) w.store->WriteFloat(key, count);
    // Lifetime totals at the cap bring the power points weight down to its base of 5000. In a
    // fresh game it is 62810, and the rare outcomes would be too seldom to count.
    for (const std::string& key : game::RosterKeys()) w.store->WriteFloat(key + "MAXopet", 1410);
    for (const char* ready : {"НачалВоин_1Star", "СверхВоин_5Star"}) w.store->WriteFloat(ready, 1);

    host::Node& system = w.Root().AddChild("Система");
    auto& box = system.AddChild("OpenBox").Add<game::OpenBox>();
    auto& chances = system.AddChild("ShansVapodaniy").Add<game::ShansVapodaniy>();
    auto& local = system.AddChild("GlobalLocal").Add<game::GlobalLocal>();
    auto& effect = system.AddChild("Sps").Add<game::SpsAnim>();
    host::Node& screen = w.Root().AddChild("ИнформацияЯщиков");
    auto& info = screen.Add<game::localBoxInfor>();
    auto& list = screen.AddChild("Rrandom").Add<host::Text>();
    box.Prochent = &chances;
    box.Spas1 = &effect;
    info.Local = &local;
    info.Proz = &chances;
    info.Rrandom = &list;
    w.store->WriteInt("Local", 2);
    w.Frames(2);
    // The numbers are copied out here, so the rest of the test no longer needs the screen.
    const std::vector<double> shown = Values(list.text);
    ASSERT_EQ(shown.size(), 7u) << list.text;
    for (double p : shown) EXPECT_GT(p, 1.0) << "every outcome is likely enough to be counted";
    screen.SetActive(false);

    constexpr int kBoxes = 12000;
    // Outcomes run from 1 to 7 and index the array directly; entry 0 stays unused.
    std::array<int, 8> counts{};
    for (int i = 0; i < kBoxes; ++i) {
        // Closed, and its opening animation ends in this very frame: the roll of the frame decides.
        box.OpBox = 1;
        box.Taps = box_testing::StartTaps(1);
        effect.Spas = 1;
        w.Frames(1);
        const int outcome = static_cast<int>(box.TipLutta);
        // Both bounds are asserted before the outcome is used as an index.
        ASSERT_GE(outcome, 1);
        ASSERT_LE(outcome, 7);
        ++counts[static_cast<size_t>(outcome)];
    }
    double sum = 0;
    for (size_t k = 0; k < 7; ++k) {
        const double p = shown[k] / 100;
        sum += shown[k];
        const double expected = p * kBoxes;
        const double sigma = std::sqrt(kBoxes * p * (1 - p));
        // The text lists the chances in outcome order, so shown[k] belongs to outcome k + 1. For a
        // chance of 1.5%, 180 of 12000 boxes are expected, sigma is about 13.3, and the count may
        // be off by about 60.
        EXPECT_NEAR(counts[k + 1], expected, 4.5 * sigma) << "outcome " << k + 1 << " shown as " << shown[k] << "%";
    }
    // Rounding to four decimals shifts each value by at most 0.00005, so seven of them stay well
    // inside this tolerance.
    EXPECT_NEAR(sum, 100, 0.001);
}

// Adds caption controllers of its own to the running game, sharing the scene's language and box
// opener.
struct Captions : BoxWorld {
    game::OpenBoxerLocal& Make(int idRars) {
        host::Node& node = Root().AddChild("Надписи");
        auto& words = node.Add<game::OpenBoxerLocal>();
        words.Global = &Find<game::GlobalLocal>();
        words.opBox = box;
        words.IdRars = idRars;
        // Each label starts as "unchanged", so a caption that was not written can be told from one
        // that was. The order of the names must match the assignments below.
        for (const char* name : {"NameRars", "UNLOC", "NameFray", "CapText", "Rewards", "RewardsTOY", "Pokaz"}) {
            auto& label = node.AddChild(name).Add<host::Text>();
            label.text = "unchanged";
            labels.push_back(&label);
        }
        // Labels pile up over several calls of Make, so the newest seven are counted from the end.
        words.NameRars = labels[labels.size() - 7];
        words.UNLOC = labels[labels.size() - 6];
        words.NameFray = labels[labels.size() - 5];
        words.CapText = labels[labels.size() - 4];
        words.Rewards = labels[labels.size() - 3];
        words.RewardsTOY = labels[labels.size() - 2];
        words.PokazRewars = labels[labels.size() - 1];
        return words;
    }
    // Changes only the live language, not the saved one; the captions follow in the next frame.
    void Language(int language) { Find<game::GlobalLocal>().GlobLoc = language; }
    std::vector<host::Text*> labels;
};

TEST(BoxTexts, CaptionsByIdInBothLanguages) {
    struct Case {
        int idRars;
        const char* ru;
        const char* en;
    };
    // Id 6 is absent because its caption depends on a picture; the next test covers it.
    const Case cases[] = {{1, "МОНЕТЫ", "COINS"},           {2, "ОЧКИ СИЛЫ", "POWER POINTS"},
                          {3, "НОВЫЙ БОЕЦ", "NEW FRAYERS"}, {4, "МАКСИМАЛЬНЫЙ УРОВЕНЬ", "MAX LEVEL"},
                          {5, "ТЫ ПОЛУЧИЛ:", "YOU GOT:"},   {7, "unchanged", "unchanged"},
                          {0, "unchanged", "unchanged"}};
    for (const Case& c : cases) {
        // A new world for each case, so no caption is left over from the one before.
        Captions w;
        game::OpenBoxerLocal& words = w.Make(c.idRars);
        w.Language(1);
        w.Step();
        EXPECT_EQ(words.NameRars->text, c.ru) << c.idRars;
        EXPECT_EQ(words.UNLOC->text, c.idRars == 3 ? "РАЗБЛОКИРОВАНА" : "unchanged");
        w.Language(2);
        w.Step();
        EXPECT_EQ(words.NameRars->text, c.en) << "the next frame follows the language";
        EXPECT_EQ(words.UNLOC->text, c.idRars == 3 ? "UNLOCKED" : "unchanged");
        EXPECT_EQ(words.PokazRewars->text, "unchanged") << "its flag is off";
    }
}

TEST(BoxTexts, RewardPictureNameLineAndCapsule) {
    Captions w;
    game::OpenBoxerLocal& reward = w.Make(6);
    host::Image picture;
    reward.RewardIcon = &picture;
    // The order matters: the coin picture has no caption of its own, so it reads "GEM" only
    // because the row before it wrote that.
    const std::pair<const char*, const char*> pictures[] = {
        {"all_38", "TOKEN DOUBLER"}, {"Товар_9", "GEM"}, {"Монеты1", "GEM"}};  // the last leaves it
    w.Language(2);
    for (auto [sprite, caption] : pictures) {
        picture.sprite = w.runtime->Sprites().Get(sprite);
        w.Step();
        EXPECT_EQ(reward.NameRars->text, caption) << sprite;
    }

    game::OpenBoxerLocal& name = w.Make(0);
    name.NameActiv = true;
    host::Image portrait;
    name.FrayIcon = &portrait;
    // The name is found through the sprite's name, which is the character's roster key.
    portrait.sprite = w.runtime->Sprites().Get(game::RosterKey(5, 2));
    w.Step();
    EXPECT_EQ(name.NameFray->text, game::CharacterName(5, 2).en);
    w.Language(1);
    w.Step();
    EXPECT_EQ(name.NameFray->text, game::CharacterName(5, 2).ru);
    portrait.sprite = w.runtime->Sprites().Get("StarLvl");
    w.Step();
    EXPECT_EQ(name.NameFray->text, game::CharacterName(5, 2).ru) << "no match leaves the name";

    game::OpenBoxerLocal& capsule = w.Make(0);
    capsule.CapBool = true;
    capsule.RewardPointActiv = true;
    capsule.PokRewer = true;
    const char* russian[8] = {"unchanged", "Ящик",      "Большой ящик",      "Мегаящик",
                              "Монеты",    "Кристаллы", "Удвоитель жетонов", "Очки силы"};
    for (int shot = 0; shot <= 7; ++shot) {
        capsule.CapText->text = "unchanged";
        // This first call still sees the previous Shot; the second must replace its word. For shot
        // 3 the text goes from "Большой ящик" to "Мегаящик". Calling Update directly also keeps
        // the box opener from acting on the made-up Shot.
        capsule.Update();
        w.box->Shot = static_cast<float>(shot);
        capsule.Update();
        EXPECT_EQ(capsule.CapText->text, russian[shot]) << shot;
    }
    EXPECT_EQ(capsule.Rewards->text, "ОЧКИ СИЛЫ В НАГРАДУ");
    EXPECT_EQ(capsule.RewardsTOY->text, "ВЫБЕРИ БОЙЦА КОТОРЫЙ ПОЛУЧИТ ОЧКИ СИЛЫ");
    EXPECT_EQ(capsule.PokazRewars->text, "Осталось наград:");
    // The opener belongs to the scene, so it gets its resting value back.
    w.box->Shot = 0;
}

// The new character's panel names the character it shows, in the game's language.
TEST(BoxTexts, TheNewCharacterPanelShowsTheName) {
    BoxWorld w;
    w.Find<game::GlobalLocal>().GlobLoc = 2;
    // In a fresh game the star range is empty and the legendary one reaches 125 / 66025 of a
    // million, about 1893, so 1000 falls into it.
    w.OpenWithRoll(1, 1000);  // a roll in the rarest range that can be drawn: a new character
    for (int i = 0; i < 600 && !w.box->LnewFray->activeSelf(); ++i) {
        w.Tap();
        w.Step(3);
    }
    ASSERT_TRUE(w.box->LnewFray->activeSelf());
    w.Step();
    host::Node* line = w.box->LnewFray->Find("NameFray");
    ASSERT_NE(line, nullptr);
    // The test does not assume who was drawn: it takes the portrait's sprite name and looks it up
    // in RosterKeys, whose entries run parallel to Roster.
    const std::string portrait(w.newFray->Icon->sprite->name);
    std::string expected;
    for (size_t i = 0; i < game::RosterKeys().size(); ++i)
        if (game::RosterKeys()[i] == portrait) {
            const auto& who = game::Roster()[i];
            expected = std::string(game::CharacterName(who.tier, who.number).en);
        }
    // Without this check, an unknown portrait and an empty caption would count as a match.
    EXPECT_FALSE(expected.empty()) << portrait;
    EXPECT_EQ(line->Get<host::Text>()->text, expected);
}

}  // namespace

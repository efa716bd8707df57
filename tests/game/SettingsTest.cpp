/*
 * Runs the settings overlay inside the whole game: the sound switches, the opening and closing
 * states, the language choice and the links. SettingsWorld prepares the save, passes the logo and
 * looks up the controllers; its Tap sends a press and release through the runtime, so a covered
 * control fails to react as it would for a player. Results are read from the controllers' fields,
 * from the nodes shown and from the store, whose values outlive a restart. Some steps call a
 * handler directly, for instance where a tap's own frame would already change the value being
 * checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalLocal.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/Text.h"
#include "shell/Links.h"
#include "shell/Navigation.h"
#include "shell/Setings.h"
#include "shell/SetingsLocal.h"
#include "support/SceneWorld.h"

namespace {

using testing_support::SceneWorld;

// The whole game past the logo, with the settings at hand and taps as a player makes them: at the
// centre of a node, through the runtime's pointer queue and hit test.
struct SettingsWorld : SceneWorld {
    // The save is written before the logo is skipped, so the controllers come up with the
    // returning player's state and language; 1 is Russian and 2 is English.
    explicit SettingsWorld(int language = 2) {
        store->WriteFloat("StartGame", 1);
        store->WriteInt("Local", language);
        SkipLogo();
        Bind();
    }
    game::Setings* settings = nullptr;
    game::SetingsLocal* words = nullptr;
    // Run again after a restart, so no pointer from before it is used. References that a test
    // takes itself, such as s in OverlayStates, are not renewed.
    void Bind() {
        settings = &Find<game::Setings>();
        words = &Find<game::SetingsLocal>();
    }
    void Restart() {
        SceneWorld::Restart();
        SkipLogo();
        Bind();
    }
    // Throws on a missing path instead of returning null, so a wrong path ends the test with the
    // path in the message and not at a null dereference.
    host::Node& Node(const std::string& path) {
        host::Node* node = Root().Find(path);
        if (!node) throw std::logic_error("no node " + path);
        return *node;
    }
    void Tap(const std::string& path) {
        // worldRect is read right after a layout pass, since an earlier change may have moved the
        // node. Press and release go to the same point and are taken up by the one frame that
        // follows; a node at x 100 with width 200 is tapped at x 200.
        runtime->Layout();
        const host::Rect r = Node(path).worldRect;
        const host::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        runtime->PointerDown(centre);
        runtime->PointerUp(centre);
        Frames(1);
    }
    // Takes the parents into account, so a node that is active itself but lies under a hidden
    // parent counts as not shown.
    bool Shown(const std::string& path) { return Node(path).activeInHierarchy(); }
    std::string Text(const std::string& path) { return Node(path).Get<host::Text>()->text; }
    float MusicVolume() { return settings->Audio.at(0)->volume; }
    float EffectsVolume() { return settings->Audio.at(1)->volume; }
    // Meant for a closed panel: the press starts the opening clip and thirty frames carry it past
    // its end, where activ is 2. On an open panel the same press would close it.
    void Open() {
        settings->Setion();
        Frames(30);
    }
};

const std::string kPanel = "Canvas/Overlays/Setings/Слайд/Окно/";
const std::string kMusicSwitch = kPanel + "Музыка/Переключатель";
const std::string kEffectsSwitch = kPanel + "Эффекты/Переключатель";

TEST(Settings, SwitchesCycleAndSurviveARestart) {
    struct Case {
        std::string button;
        const char* key;
        int audio;
        std::string on, off;
    };
    const Case cases[] = {
        {kMusicSwitch, "Song", 0, kMusicSwitch + "/Вкл", kMusicSwitch + "/Выкл"},
        {kEffectsSwitch, "SongSfx", 1, kEffectsSwitch + "/Вкл", kEffectsSwitch + "/Выкл"},
    };
    for (const Case& c : cases) {
        SettingsWorld w;
        auto volume = [&] { return w.settings->Audio.at(static_cast<size_t>(c.audio))->volume; };
        EXPECT_FALSE(w.store->Contains(c.key)) << "absent means on";
        EXPECT_EQ(volume(), 1);
        // This holds with the panel still closed: its nodes stay active then, so the switch can be
        // read without opening it.
        EXPECT_TRUE(w.Shown(c.on));
        w.Open();
        w.Tap(c.button);
        EXPECT_EQ(w.store->ReadInt(c.key), 1) << c.key;
        EXPECT_EQ(volume(), 0);
        EXPECT_FALSE(w.Shown(c.on));
        EXPECT_TRUE(w.Shown(c.off));

        w.Restart();
        EXPECT_EQ(volume(), 0) << c.key << " stays off after a restart";
        EXPECT_TRUE(w.Shown(c.off));

        // The second press saves 2 for the one frame until the next frame step wraps it to 0.
        w.Open();
        // Called directly because Tap runs a frame, after which the 2 would already be 0. Songs
        // counts from 1 while Audio counts from 0, hence the added one.
        w.settings->Songs(c.audio + 1);
        EXPECT_EQ(w.store->ReadInt(c.key), 2);
        w.Frames(1);
        EXPECT_EQ(w.store->ReadInt(c.key), 0);
        EXPECT_EQ(volume(), 1);
        EXPECT_TRUE(w.Shown(c.on));
    }
}

TEST(Settings, MusicAndEffectsAreSeparate) {
    SettingsWorld w;
    w.Open();
    w.Tap(kEffectsSwitch);
    EXPECT_EQ(w.MusicVolume(), 1);
    EXPECT_EQ(w.EffectsVolume(), 0);
    EXPECT_EQ(w.store->ReadInt("Song"), 0);
    // Every other voice of the game sounds through the effects source, the music through none.
    const host::AudioSource* box = w.Root().Find("Canvas/Система/OpenBox")->Get<host::AudioSource>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Loudness(), 0);
    EXPECT_EQ(w.settings->Audio[0]->Loudness(), 1);
}

TEST(Settings, ADamagedSwitchValueReadsAsOn) {
    // One value lies above the range and one below; both are read as 0, and 0 is written back over
    // them. The bare SceneWorld is used because SettingsWorld skips the logo in its constructor,
    // too early for a test to put the damaged value in first.
    for (int saved : {7, -3}) {
        SceneWorld w;
        w.store->WriteFloat("StartGame", 1);
        w.store->WriteInt("Song", saved);
        w.SkipLogo();
        auto& settings = w.Find<game::Setings>();
        EXPECT_EQ(settings.Id[0], 0) << saved;
        EXPECT_EQ(w.store->ReadInt("Song"), 0);
        EXPECT_EQ(settings.Audio[0]->volume, 1);
    }
}

// activ runs 0 closed, 1 opening, 2 open, 3 closing and back to 0. A press moves it on from 0 and
// 2, the end of a clip from 1 and 3, so an impatient second press cannot reverse a running clip.
// Bloc is shown in every state but 0.
TEST(Settings, OverlayStates) {
    SettingsWorld w;
    game::Setings& s = *w.settings;
    host::Node& bloc = *s.Bloc->node();
    auto clip = [&](const char* name) { return s.Ani->IsPlaying(name); };
    EXPECT_EQ(s.activ, 0);
    EXPECT_TRUE(clip("SetingsAnimationStation"));
    EXPECT_FALSE(bloc.activeSelf());

    w.Tap("Canvas/Shell/НачальноеМеню/НастройкиКнопка");
    EXPECT_EQ(s.activ, 1);
    // The tap's own frame changes activ; the clip and the backdrop are looked at after one more
    // frame.
    w.Frames(1);
    EXPECT_TRUE(clip("SetingsAnimation"));
    EXPECT_TRUE(bloc.activeSelf());
    s.Setion();
    EXPECT_EQ(s.activ, 1) << "a press while opening does nothing";

    w.Frames(30);
    EXPECT_EQ(s.activ, 2) << "the end of the opening clip";
    EXPECT_TRUE(clip("SetingsAnimationStation2"));
    EXPECT_TRUE(bloc.activeSelf());

    w.Tap(kPanel + "Закрыть");
    EXPECT_EQ(s.activ, 3);
    w.Frames(1);
    EXPECT_TRUE(clip("SetingsAnimationClosed"));
    EXPECT_TRUE(bloc.activeSelf()) << "closing keeps the backdrop";
    s.Setion();
    EXPECT_EQ(s.activ, 3) << "a press while closing does nothing";
    w.Frames(30);
    EXPECT_EQ(s.activ, 0);
    EXPECT_FALSE(bloc.activeSelf());

    // A tap outside the open panel closes it; a tap on the panel's empty part does not.
    w.Open();
    w.Tap(kPanel + "Подложка");
    EXPECT_EQ(s.activ, 2);
    w.runtime->Layout();
    // Tap aims at a node's centre, so a point outside the panel has to be given as canvas
    // coordinates.
    w.runtime->PointerDown({540, 1800});
    w.runtime->PointerUp({540, 1800});
    w.Frames(1);
    EXPECT_EQ(s.activ, 3);
}

TEST(Settings, OpensFromSeveralScreens) {
    struct Case {
        int screen;
        std::string cog;
    };
    const Case cases[] = {{game::kMainMenu, "Canvas/Shell/НачальноеМеню/НастройкиКнопка"},
                          {game::kProfile, "Canvas/Shell/NaimenText/НастройкиКнопка"},
                          {game::kCharacterList, "Canvas/Shell/NaimenText/НастройкиКнопка"},
                          {game::kBoxInfo, "Canvas/Shell/NaimenText/НастройкиКнопка"},
                          {game::kStore, "Canvas/Shell/Магазин/НастройкиКнопка"}};
    for (const Case& c : cases) {
        // A new world for each screen gives a closed panel and an unset music switch, so a single
        // tap must save 1.
        SettingsWorld w;
        w.Find<game::Navigation>().NavigatinButton(c.screen);
        w.Frames(2);
        w.Tap(c.cog);
        w.Frames(30);
        EXPECT_EQ(w.settings->activ, 2) << c.screen;
        w.Tap(kMusicSwitch);
        EXPECT_EQ(w.store->ReadInt("Song"), 1) << "the panel takes taps over screen " << c.screen;
    }
}

TEST(Settings, LanguageFromThePanelReachesEveryScreenInTheNextFrame) {
    SettingsWorld w(1);
    w.Find<game::Navigation>().NavigatinButton(game::kStore);
    w.Frames(2);
    w.Open();
    EXPECT_EQ(w.Text(kPanel + "Музыка/Название"), "МУЗЫКА");
    const std::string languages = "Canvas/Overlays/Setings/Слайд/LocalPanel/";
    w.Tap(kPanel + "Язык/Выбрать");
    w.Frames(1);
    EXPECT_TRUE(w.Shown(languages));
    // LocButton is one behind the language number: index 0 is language 1 and index 1 is language
    // 2.
    EXPECT_EQ(w.settings->LocButton[0]->sprite->name, "LangChosen") << "Russian is chosen";

    // The tap is applied at the start of a frame; every label is English at that frame's end.
    w.Tap(languages + "English");
    EXPECT_EQ(w.store->ReadInt("Local"), 2);
    EXPECT_EQ(w.Find<game::GlobalLocal>().GlobLoc, 2);
    EXPECT_FALSE(w.Shown(languages));
    EXPECT_EQ(w.Text(kPanel + "Музыка/Название"), "MUSIC");
    EXPECT_EQ(w.Text(kPanel + "Заголовок"), "SETTINGS");
    EXPECT_EQ(w.settings->LocButton[1]->sprite->name, "LangChosen");
    EXPECT_EQ(w.settings->LocButton[0]->sprite->name, "LangOther");
    EXPECT_EQ(w.Text("Canvas/Shell/Магазин/Заголовок"), "STORE");

    w.Restart();
    EXPECT_EQ(w.Find<game::GlobalLocal>().GlobLoc, 2) << "the choice is saved";
}

TEST(Settings, LinksOpenTheirSettingsAndThePolicyInTheGamesLanguage) {
    for (int language : {1, 2}) {
        SettingsWorld w(language);
        w.Open();
        w.Tap(kPanel + "ПолитикаКонтента");
        EXPECT_TRUE(w.Shown("Canvas/Overlays/Setings/Слайд/PoliticContent"));
        w.Tap("Canvas/Overlays/Setings/Слайд/PoliticContent/Run");
        w.Tap(kPanel + "Конфиденциальность");  // under the open policy panel: not hit
        w.Tap("Canvas/Overlays/Setings/Слайд/PoliticContent/Закрыть");
        EXPECT_FALSE(w.Shown("Canvas/Overlays/Setings/Слайд/PoliticContent"));
        w.Tap(kPanel + "Конфиденциальность");
        w.Tap(kPanel + "Ошибка/Канал");
        const std::string policy(language == 1 ? game::kLinks.contentPolicyRu : game::kLinks.contentPolicyEn);
        const std::vector<std::string> expected{policy, std::string(game::kLinks.privacy),
                                                std::string(game::kLinks.channel)};
        // The list must match in order and length. The tap on the covered privacy link would add a
        // fourth entry if it went through the open policy panel.
        EXPECT_EQ(w.system.urls, expected) << language;
        // The pointer under the disclaimer names the same page for the player, in the link colour,
        // not by the path of the file the game ships.
        const std::string pointer = w.words->Infor[1]->text;
        const std::string page = language == 1 ? "«Политика контента»" : "“Content policy”";
        EXPECT_NE(pointer.find("<COLOR=#86a6e3>"), std::string::npos) << pointer;
        EXPECT_NE(pointer.find(page), std::string::npos) << pointer;
        EXPECT_EQ(pointer.find(policy), std::string::npos) << pointer;
    }
    // With no language chosen the policy link opens nothing.
    SettingsWorld w;
    w.Find<game::GlobalLocal>().GlobLoc = 5;
    w.words->UrlFanPolitic();
    EXPECT_TRUE(w.system.urls.empty());
}

}  // namespace

// The settings overlay over every screen: a backdrop that takes the taps outside the panel, the
// panel that slides down from above the canvas, and on it the two sound switches, the language
// panel, the content-policy panel and the links. The cog that opens it sits on the main menu, in the
// shell's header and in the store. The music is the logo's source; the effects source lives here,
// and every other voice of the game sounds through it, so the effects switch silences them all.
#include "core/GlobalLocal.h"
#include "effects/Gradient1.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "scene/Parts.h"
#include "shell/Feedback.h"
#include "shell/Links.h"
#include "shell/Logo.h"
#include "shell/MotionSwitch.h"
#include "shell/Navigation.h"
#include "shell/Setings.h"
#include "shell/SetingsLocal.h"
#include "shell/ShellTexts.h"
#include "shell/SongClips.h"

namespace game::scene {

namespace {

constexpr float kSlide = 0.28f;
constexpr float kAway = host::kCanvasHeight;  // the closed panel waits a canvas height above

host::AnimationClip Rest(std::string name, float y) {
    host::AnimationClip clip{std::move(name), 1, true, {}, {}};
    clip.tracks.push_back({host::Property::PositionY, {{0, y}}});
    return clip;
}

host::AnimationClip Move(std::string name, float from, float to, Setings& setings, int endState) {
    host::AnimationClip clip{std::move(name), kSlide, false, {}, {}};
    clip.tracks.push_back(
        {host::Property::PositionY, {{0, from}, {kSlide * 0.8f, to + (to - from) * 0.04f}, {kSlide, to}}});
    host::Bind(clip, kSlide, setings, &Setings::animt, endState);
    return clip;
}

// Every button of the overlay clicks on the effects source before it acts.
std::vector<host::BoundHandler> Clicked(SongClips& clicks, std::vector<host::BoundHandler> handlers) {
    handlers.insert(handlers.begin(), host::Bind(clicks, &SongClips::Clip, "Click"));
    return handlers;
}

host::Node& CloseCross(host::Node& parent, Box box, std::vector<host::BoundHandler> handlers) {
    host::Node& close = Child(parent, "Закрыть", box);
    Panel(close, host::Rgb(0xe8365d), box.h / 2, 6, palette::kInk);
    Press(close, std::move(handlers)).escape = host::Button::Escape::Close;
    Label(Fill(close, "X", 10), "X", Style::Button);
    return close;
}

// A switch: a button with two state looks as children, "on" (knob right, green) and "off".
struct Switch {
    host::Node* on;
    host::Node* off;
    host::Text* onCaption;
    host::Text* offCaption;
};

Switch MakeSwitch(host::Node& row, std::string name, std::vector<host::BoundHandler> handlers) {
    host::Node& button = Child(row, std::move(name), {560, 14, 260, 112});
    Panel(button, host::Rgb(0x000000, 0.001f), 56, 0);
    Press(button, std::move(handlers));
    Switch out{};
    for (int state = 0; state < 2; ++state) {
        const bool on = state == 0;
        host::Node& look = Fill(button, on ? "Вкл" : "Выкл");
        Panel(look, on ? host::Rgb(0x3ddc84) : host::Rgb(0x5a6272), 56, 6, palette::kInk);
        Panel(Child(look, "Ручка", {on ? 156.0f : 8.0f, 8, 96, 96}), palette::kWhite, 48, 5, palette::kInk);
        // Dark on the green, white on the grey: each readable on its ground.
        host::Text& caption = Label(Child(look, "Подпись", {on ? 16.0f : 110.0f, 16, 136, 80}), on ? "ON" : "OFF",
                                    Style::Button, host::Align::Center, on ? palette::kInk : palette::kWhite);
        (on ? out.on : out.off) = &look;
        (on ? out.onCaption : out.offCaption) = &caption;
    }
    return out;
}

host::Node& Row(host::Node& panel, std::string name, float y) {
    host::Node& row = Child(panel, std::move(name), {40, y, 820, 140});
    Panel(row, palette::kCard, 28, 0);
    return row;
}

host::Text& RowLabel(host::Node& row, std::string name) {
    return Label(Child(row, std::move(name), {32, 20, 500, 100}), "", Style::Button, host::Align::Left);
}

// A wide link: a cyan button whose caption is the link's name.
host::Text& LinkButton(host::Node& panel, std::string name, Box box, std::vector<host::BoundHandler> handlers) {
    CaptionButton link = ActionButton(panel, std::move(name), box, "", std::move(handlers), true);
    return *link.caption;
}

// A panel that opens over the settings panel (language, content policy). The settings beneath dim
// and take no taps, so one close button shows at a time; a tap on the dim closes the panel, as a tap
// beside the settings closes them. The panel's look is its first child after the dim, so what the
// builder adds lies on it.
host::Node& SubPanel(host::Node& slide, std::string name, Box box, std::vector<host::BoundHandler> close) {
    host::Node& panel = Child(slide, std::move(name), box);
    // Far past the canvas on every side, for a phone's taller canvas too.
    host::Node& dim = Child(panel, "Затемнение", {-box.x - 200, -box.y - 2000, 1480, 6000});
    Panel(dim, palette::kDim, 0, 0);
    Press(dim, std::move(close));
    host::Node& look = Fill(panel, "Фон");
    Panel(look, palette::kPanel, 32, 8);
    Press(look, {});
    panel.SetActive(false);
    return panel;
}

void AddCog(host::Node& parent, const Art& art, Box box, Setings& setings, SongClips& clicks) {
    host::Node& cog = Child(parent, "НастройкиКнопка", box);
    Picture(cog, art.Sprite("Cog"));
    Press(cog, Clicked(clicks, {host::Bind(setings, &Setings::Setion)}));
}

}  // namespace

void BuildSettings(Parts& parts, const Art& art) {
    host::Node& root = *parts.nav->Setings;
    Setings& setings = root.Add<Setings>();
    SetingsLocal& words = root.Add<SetingsLocal>();
    SongClips& clicks = root.Add<SongClips>();
    host::AudioSource& effects = root.Add<host::AudioSource>();
    clicks.Audio = &effects;
    parts.setings = &setings;
    parts.setingsLocal = &words;
    setings.GlobasLocas = parts.local;
    words.glob = parts.local;
    setings.PrivacyAddress = std::string(kLinks.privacy);
    setings.ChannelAddress = std::string(kLinks.channel);
    words.PolicyAddress = {std::string(kLinks.contentPolicyRu), std::string(kLinks.contentPolicyEn)};

    host::Node& bloc = Fill(root, "Bloc");
    setings.Bloc = &Panel(bloc, palette::kDim, 0, 0);
    Press(bloc, {host::Bind(setings, &Setings::Setion)});
    bloc.SetActive(false);

    host::Node& slide = Fill(root, "Слайд");
    slide.EditLocalPosition().y = kAway;
    auto& ani = slide.Add<host::Animation>();
    ani.AddClip(Rest("SetingsAnimationStation", kAway));
    ani.AddClip(Move("SetingsAnimation", kAway, 0, setings, 2));
    ani.AddClip(Rest("SetingsAnimationStation2", 0));
    ani.AddClip(Move("SetingsAnimationClosed", 0, kAway, setings, 0));
    setings.Ani = &ani;

    host::Node& panel = Child(slide, "Окно", {90, 200, 900, 1560});
    Panel(panel, palette::kPanel, 36, 8);
    // A child box over the panel's own area keeps its taps from reaching the backdrop beneath.
    Press(Fill(panel, "Подложка"), {});
    host::Text& title = Label(Child(panel, "Заголовок", {120, 30, 660, 110}), "SETTINGS", Style::Heading);
    parts.texts->Add(&title, "НАСТРОЙКИ", "SETTINGS");
    auto& shine = title.node()->Add<Gradient1>();
    shine.StartColor = {255, 255, 255, 255};
    shine.EndColor = {255, 201, 40, 255};
    CloseCross(panel, {780, 36, 96, 96}, Clicked(clicks, {host::Bind(setings, &Setings::Setion)}));

    // Music and effects.
    host::Node& music = Row(panel, "Музыка", 170);
    host::Node& sfx = Row(panel, "Эффекты", 330);
    words.Song.assign(6, nullptr);
    words.Song[0] = &RowLabel(music, "Название");
    words.Song[1] = &RowLabel(sfx, "Название");
    Switch musicSwitch = MakeSwitch(music, "Переключатель", Clicked(clicks, {host::Bind(setings, &Setings::Songs, 1)}));
    Switch sfxSwitch = MakeSwitch(sfx, "Переключатель", Clicked(clicks, {host::Bind(setings, &Setings::Songs, 2)}));
    setings.SongSfx = {musicSwitch.on, musicSwitch.off};
    setings.Song = {sfxSwitch.on, sfxSwitch.off};
    words.Song[2] = musicSwitch.onCaption;
    words.Song[3] = musicSwitch.offCaption;
    words.Song[4] = sfxSwitch.onCaption;
    words.Song[5] = sfxSwitch.offCaption;
    setings.Audio = {parts.logo ? parts.logo->Song : nullptr, &effects};

    // Language: the row opens the language panel.
    host::Node& language = Row(panel, "Язык", 490);
    words.Locas = &RowLabel(language, "Название");
    CaptionButton choose = ActionButton(language, "Выбрать", {560, 14, 260, 112}, "",
                                        Clicked(clicks, {host::Bind(setings, &Setings::LocasPanels, 0)}), true);
    parts.texts->Add(choose.caption, "РУССКИЙ", "ENGLISH");

    // Reduced motion: the decorations stand still.
    host::Node& calm = Row(panel, "Движение", 650);
    MotionSwitch& motion = calm.Add<MotionSwitch>();
    motion.Loc = parts.local;
    motion.Caption = &RowLabel(calm, "Название");
    Switch motionSwitch = MakeSwitch(calm, "Переключатель", Clicked(clicks, {host::Bind(motion, &MotionSwitch::Flip)}));
    motion.On = motionSwitch.on;
    motion.Off = motionSwitch.off;
    motion.OnCaption = motionSwitch.onCaption;
    motion.OffCaption = motionSwitch.offCaption;

    words.FanPoli = &LinkButton(panel, "ПолитикаКонтента", {40, 830, 820, 150},
                                Clicked(clicks, {host::Bind(setings, &Setings::polCont, 0)}));
    words.politic = &LinkButton(panel, "Конфиденциальность", {40, 1010, 820, 150},
                                Clicked(clicks, {host::Bind(setings, &Setings::PrivatePolicy)}));
    host::Node& report = Child(panel, "Ошибка", {40, 1200, 820, 300});
    Panel(report, palette::kCard, 28, 0);
    words.TelegaError = &Label(Child(report, "TelegaError", {30, 20, 760, 120}), "", Style::Body);
    CaptionButton send = ActionButton(report, "Канал", {210, 160, 400, 120}, "",
                                      Clicked(clicks, {host::Bind(setings, &Setings::TelegramUrl)}));
    parts.texts->Add(send.caption, "КАНАЛ", "CHANNEL");

    // Moving the save (where the platform can: the settings show it and grow at their foot).
    setings.Window = &panel;
    host::Node& save = Row(panel, "Сохранение", 1560);
    CaptionButton exportSave = ActionButton(save, "Экспорт", {16, 14, 386, 112}, "",
                                            Clicked(clicks, {host::Bind(setings, &Setings::SaveExport)}), true);
    parts.texts->Add(exportSave.caption, "ЭКСПОРТ ИГРЫ", "EXPORT SAVE");
    CaptionButton importSave = ActionButton(save, "Импорт", {418, 14, 386, 112}, "",
                                            Clicked(clicks, {host::Bind(setings, &Setings::SaveImport)}), true);
    parts.texts->Add(importSave.caption, "ИМПОРТ ИГРЫ", "IMPORT SAVE");
    setings.SaveRow = &save;
    save.SetActive(false);

    // The language panel: the two languages, each in its own words.
    host::Node& languages = SubPanel(slide, "LocalPanel", {140, 560, 800, 700},
                                     Clicked(clicks, {host::Bind(setings, &Setings::CloseLanguages)}));
    setings.LocalPanel = &languages;
    words.LocPrub = &Label(Child(languages, "LocPrub", {60, 40, 680, 110}), "", Style::Heading);
    setings.LocButtonSprit = art.Sprites({"LangChosen", "LangOther"});
    const char* names[2] = {"РУССКИЙ", "ENGLISH"};
    const int ids[2] = {2, 1};  // LocasPanels: 2 Russian, 1 English
    ChosenLook& chosen = languages.Add<ChosenLook>();
    chosen.Chosen = "LangChosen";
    for (int i = 0; i < 2; ++i) {
        host::Node& button = Child(languages, i == 0 ? "Русский" : "English", {200, 200 + 220.0f * i, 400, 160});
        host::Image& look = Picture(button, setings.LocButtonSprit[1], false);
        Press(button, Clicked(clicks, {host::Bind(setings, &Setings::LocasPanels, ids[i])}));
        // The caption keeps to the left of the tick's place, chosen or not, so the two stay in line.
        chosen.Captions.push_back(
            &Label(Child(button, "Caption", {24, 20, 264, 120}), names[i], Style::Button, host::Align::Center));
        host::Node& tick = Child(button, "Галочка", {300, 36, 80, 88});
        Picture(tick, art.Sprite("Check"));
        tick.SetActive(false);
        setings.LocButton.push_back(&look);
        chosen.Looks.push_back(&look);
        chosen.Marks.push_back(&tick);
    }
    // Looking is not choosing: the panel closes with the language unchanged.
    CloseCross(languages, {680, 24, 96, 96}, Clicked(clicks, {host::Bind(setings, &Setings::CloseLanguages)}));

    // The content-policy panel: the disclaimer, the pointer to the policy and the link to it.
    host::Node& policy = SubPanel(slide, "PoliticContent", {90, 360, 900, 1200},
                                  Clicked(clicks, {host::Bind(setings, &Setings::polCont, 1)}));
    setings.PoliticContent = &policy;
    words.Name = &Label(Child(policy, "Name", {60, 36, 680, 110}), "", Style::Heading);
    CloseCross(policy, {780, 36, 96, 96}, Clicked(clicks, {host::Bind(setings, &Setings::polCont, 1)}));
    words.Infor.assign(2, nullptr);
    words.Infor[0] = &Label(Child(policy, "Infor0", {50, 180, 800, 440}), "", Style::Body, host::Align::TopLeft);
    words.Infor[1] = &Label(Child(policy, "Infor1", {50, 640, 800, 320}), "", Style::Body, host::Align::TopLeft);
    CaptionButton run = ActionButton(policy, "Run", {250, 1010, 400, 140}, "",
                                     Clicked(clicks, {host::Bind(words, &SetingsLocal::UrlFanPolitic)}));
    words.Run = run.caption;

    // The cogs. On the main menu it takes the back button's corner, which that screen leaves free;
    // in the header it sits at the right end; the store has it beside its heading.
    Navigation& nav = *parts.nav;
    if (nav.НачальноеМеню) AddCog(*nav.НачальноеМеню, art, {48, 64, 112, 112}, setings, clicks);
    if (nav.NaimenText) AddCog(*nav.NaimenText, art, {872, 12, 96, 96}, setings, clicks);
    // The header's title keeps clear of the cog, on both sides so that it stays centred.
    if (host::Text* title = nav.NaimenNavigator) title->node()->EditRect().size = {-2 * 150.0f, -32};
    if (nav.Магазин) AddCog(*nav.Магазин, art, {920, 340, 112, 112}, setings, clicks);
}

// Every voice but the music and the effects source itself sounds through the effects source.
void WireSettings(Parts& parts) {
    Setings* setings = parts.setings;
    if (!setings || setings->Audio.size() < 2) return;
    const host::AudioSource* music = setings->Audio[0];
    const host::AudioSource* effects = setings->Audio[1];
    std::vector<host::Node*> pending{parts.canvas};
    while (!pending.empty()) {
        host::Node* node = pending.back();
        pending.pop_back();
        for (auto& component : node->Components())
            if (auto* source = dynamic_cast<host::AudioSource*>(component.get()))
                if (source != effects && source != music) source->group = effects;
        for (auto& child : node->Children()) pending.push_back(child.get());
    }
}

}  // namespace game::scene

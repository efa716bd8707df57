// The start-up logo: two and a half seconds over everything while every screen starts underneath.
// Its clip calls the logo's handlers: the chime and the music first, the end of the logo phase,
// then hiding itself.
#include "core/Game.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "scene/Parts.h"
#include "shell/Logo.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildLogo(Parts& parts, const Art& art) {
    host::Node& logoNode = Fill(*parts.canvas, "LogoLoad");
    host::Image& backdrop = Picture(logoNode, art.Sprite("BgMain"), false);
    backdrop.color = {1, 1, 1, 1};
    host::Node& emblem = logoNode.AddChild("Эмблема");
    emblem.rect.size = {800, 800};
    emblem.localPosition = {0, 80, 0};
    Picture(emblem, art.Sprite("Logo"));
    // The game's name on a ribbon under the emblem; it fades with the layer.
    host::Node& ribbon = Child(logoNode, "Лента", {140, 1320, 800, 150});
    Panel(ribbon, palette::kPrimary, 40, 8, palette::kInk);
    Label(Fill(ribbon, "Название", 16), "FRAY BOXES", Style::Heading);

    Logo& logo = logoNode.Add<Logo>();
    logo.nav = parts.nav;
    logo.gos = &logoNode;
    logo.Clip = {art.Clip("Music"), art.Clip("Logo")};
    logo.Song = &logoNode.Add<host::AudioSource>();
    logo.Song->clip = logo.Clip[0];
    logo.Song->volume = 0.5f;
    parts.logo = &logo;
    parts.game->LogoLoad = &logoNode;

    // The emblem pops in and breathes; the whole layer fades out at the end.
    host::AnimationClip pop{"LogoPop", 2.5f, false, {}, {}};
    pop.tracks.push_back({host::Property::Scale, {{0, 0.2f}, {0.35f, 1.12f}, {0.5f, 1}, {2.0f, 1.04f}, {2.5f, 1.3f}}});
    pop.tracks.push_back({host::Property::Alpha, {{0, 0}, {0.3f, 1}, {2.1f, 1}, {2.5f, 0}}});
    auto& emblemAnim = emblem.Add<host::Animation>();
    emblemAnim.AddClip(std::move(pop));
    emblemAnim.playAutomatically = true;

    host::AnimationClip phase{"Logo", 2.6f, false, {}, {}};
    phase.tracks.push_back({host::Property::Alpha, {{0, 1}, {2.2f, 1}, {2.6f, 0}}});
    phase.events.push_back({0.1f, host::MakeHandler(logo, "Clips1")});
    phase.events.push_back({0.4f, host::MakeHandler(logo, "Clips")});
    phase.events.push_back({2.2f, host::MakeHandler(logo, "Logos")});
    phase.events.push_back({2.6f, host::MakeHandler(logo, "Logos1")});
    auto& anim = logoNode.Add<host::Animation>();
    anim.AddClip(std::move(phase));
    anim.playAutomatically = true;

    // After the first launch a tap skips the rest of the logo: both clips run to their ends at once,
    // so its events still come, in their order. Never in the first frames, whose start steps the
    // shell needs while the logo still shows every screen.
    host::Node& skip = Fill(logoNode, "Пропуск");
    auto& skipButton = skip.Add<host::Button>();
    skipButton.clickSound = false;
    skipButton.onClick.push_back({nullptr, "skip the logo", {}, [&logoNode, &anim, &emblemAnim] {
                                      host::Runtime* runtime = logoNode.GetRuntime();
                                      host::PrefStore* store = runtime ? runtime->GetServices().store : nullptr;
                                      if (!store || store->ReadFloat("StartGame") != 1.0f || runtime->Frame() < 3)
                                          return;
                                      anim.Advance(10);
                                      emblemAnim.Advance(10);
                                  }});
}

}  // namespace game::scene

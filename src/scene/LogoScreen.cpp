// The start-up logo: under two seconds over everything while every screen starts underneath; on a
// phone the first launch cannot skip it, so it is kept short.
// Its clip calls the logo's handlers: the chime and the music first, the end of the logo phase,
// then hiding itself.
#include "core/Game.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "scene/Parts.h"
#include "shell/Logo.h"
#include "shell/Navigation.h"

namespace game::scene {

void BuildLogo(Parts& parts, const Art& art) {
    host::Node& logoNode = Fill(*parts.canvas, "LogoLoad");
    host::Image& backdrop = Picture(logoNode, art.Sprite("BgMain"), false);
    backdrop.color = {1, 1, 1, 1};
    host::Node& emblem = logoNode.AddChild("Эмблема");
    emblem.EditRect().size = {800, 800};
    emblem.EditLocalPosition() = {0, 80, 0};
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
    host::AnimationClip pop{"LogoPop", 1.7f, false, {}, {}};
    pop.tracks.push_back({host::Property::Scale, {{0, 0.2f}, {0.3f, 1.12f}, {0.42f, 1}, {1.4f, 1.04f}, {1.7f, 1.3f}}});
    pop.tracks.push_back({host::Property::Alpha, {{0, 0}, {0.25f, 1}, {1.4f, 1}, {1.7f, 0}}});
    auto& emblemAnim = emblem.Add<host::Animation>();
    emblemAnim.AddClip(std::move(pop));
    emblemAnim.playAutomatically = true;

    host::AnimationClip phase{"Logo", 1.8f, false, {}, {}};
    phase.tracks.push_back({host::Property::Alpha, {{0, 1}, {1.5f, 1}, {1.8f, 0}}});
    host::Bind(phase, 0.1f, logo, &Logo::Clips1);
    host::Bind(phase, 0.4f, logo, &Logo::Clips);
    host::Bind(phase, 1.5f, logo, &Logo::Logos);
    host::Bind(phase, 1.8f, logo, &Logo::Logos1);
    auto& anim = logoNode.Add<host::Animation>();
    anim.AddClip(std::move(phase));
    anim.playAutomatically = true;

    logo.Phase = &anim;
    logo.Emblem = &emblemAnim;
    host::Node& skip = Fill(logoNode, "Пропуск");
    auto& skipButton = skip.Add<host::Button>();
    skipButton.clickSound = false;
    host::Bind(skipButton, logo, &Logo::Skip);
}

}  // namespace game::scene

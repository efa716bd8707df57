// The drifting wave over the backdrop: every 11 seconds twelve faint clusters of the backdrop's
// pieces are released below and left of the canvas and drift up and to the right across it, their
// pieces turning slowly, until each leaves the visible area and removes itself.
#include "effects/AnimationBg.h"
#include "effects/AnimationSpiral.h"
#include "effects/SpawnSmill.h"
#include "scene/Parts.h"

namespace game::scene {

void BuildBackgroundWave(Parts& parts, const Art& art) {
    host::Node& wave = Fill(*parts.canvas, "Волна");
    SpawnSmill& spawn = wave.Add<SpawnSmill>();

    // The template: a cluster of four pieces. It waits hidden; only its copies are shown.
    host::Node& smill = wave.AddChild("Smill");
    smill.EditRect().size = {240, 240};
    smill.Add<AnimationBg>();
    struct Piece {
        const char* sprite;
        float x, y, size, alpha, speed;
    };
    const Piece pieces[4] = {{"BgPiece_1", -70, 60, 96, 0.16f, 0.7f},
                             {"BgPiece_2", 60, 40, 80, 0.12f, -0.9f},
                             {"BgPiece_3", -20, -70, 88, 0.12f, 0.5f},
                             {"BgPiece_4", 84, -60, 72, 0.10f, -0.6f}};
    for (const Piece& p : pieces) {
        host::Node& piece = smill.AddChild(p.sprite);
        piece.EditRect().size = {p.size, p.size};
        piece.EditLocalPosition() = {p.x, p.y, 0};
        host::Image& image = Picture(piece, art.Sprite(p.sprite));
        image.color.a = p.alpha;
        piece.Add<AnimationSpiral>().Speed = p.speed;
    }
    smill.SetActive(false);

    spawn.Smill = &smill;
    spawn.SmillRoditell = &wave;
    // Along two rows below the canvas, from far left to the middle: the drift (up 1.8 units for
    // every unit right) carries each across the canvas before it leaves at the top or the right.
    for (int k = 0; k < 12; ++k)
        spawn.PositionSmil.push_back({-7.6f + 0.95f * static_cast<float>(k), -6.8f - 0.7f * static_cast<float>(k % 2)});
}

}  // namespace game::scene

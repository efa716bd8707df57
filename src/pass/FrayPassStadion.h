#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "pass/TrackGeometry.h"

namespace host {
class Animation;
class AudioSource;
class Image;
class Node;
class ScrollView;
class Slider;
class Text;
struct AudioClip;
struct Sprite;
}  // namespace host

namespace game {

// The season pass screen (screen 9): the level, the pass coins and the season, the purchases with
// gems and tokens, the progress bar along the track and the track's automatic glides. Everything
// durable lives in the store and is read back every frame; the fields are caches and the glides'
// state. It runs only while the pass screen is shown.
//
// Ordering: the cells of the track sit below this controller, so they see the level this frame
// step has just raised; a level gained here reaches the cells' states in the same frame, and
// ScrollBollDefault, set by a cell or by Navigation.FrayPassStad, is consumed by step 19 of the
// next frame step. The season and the level are brought inside their ranges when they are read,
// and saved back repaired, so a hand-edited store never indexes a picture list out of range.
class FrayPassStadion final : public host::Behaviour {
public:
    HOST_REFLECTED(FrayPassStadion)

    host::Text* NizSkollTxt = nullptr;
    host::Text* TopSkollTxt = nullptr;
    host::Text* PassCoinTxt = nullptr;
    float vectoresActiv = pass::BarLength(0);
    float vectoresBg = pass::ShadeHeight(0);
    float TopSckrollsNumber = 0;
    float NizSckrollsNumber = 0;
    host::Node* AtivPols = nullptr;
    host::Node* AtiBg = nullptr;
    host::Node* ScrollContent = nullptr;
    host::Node* NizSkollObj = nullptr;
    host::Node* NizSkollTxtObj = nullptr;
    host::Node* TopSkollObj = nullptr;
    host::Node* PanelNextLvlObj = nullptr;
    host::Node* PanelBuyFpObj = nullptr;
    host::Node* WarbingObj = nullptr;
    host::Node* activObj = nullptr;
    std::vector<host::Node*> ButtonNextLvlObj;
    host::Image* NizSkollImg = nullptr;
    host::Image* FrayInPassImg = nullptr;
    host::Image* ShapcaPass = nullptr;
    std::vector<host::Image*> PassCoinImg;
    std::vector<const host::Sprite*> SpritFrayUkaz;  // [0] "ПунктНаграды", [S + 1] "FP" + (S + 1)
    std::vector<const host::Sprite*> FrayinPass;
    std::vector<const host::Sprite*> PassCoinSprite;  // [0] without, [1] with the paid pass
    std::vector<const host::Sprite*> ShapcaPassSprite;
    host::ScrollView* ScrollBarr = nullptr;
    host::Slider* SliderCoin = nullptr;
    std::vector<host::Animation*> AniPassCoin;
    int IdNizScroll = 0;   // bottom indicator's target: 0 the current level, 1 the featured reward
    int PanelBlocInt = 0;  // frames left for the input blocker
    int idscrolrewards = 0;
    float idscrolrewardsPozition = 0;
    std::string FpString;
    bool ScrollBollTop = false;
    bool ScrollBollNiz = false;
    bool ScrollBollNizDef = false;
    bool ScrollBollDefault = false;  // one-frame request: scroll to the current level
    bool ScrollBollRewards = false;
    std::vector<const host::AudioClip*> Clips;  // [0] level, [1] pass coin, [2] pass, [3] bundle
    host::AudioSource* Sources = nullptr;

    void Update() override;

    void ScrollTaps(int Id);
    void GemNextLvlPanel(int Id);
    void PanelBuyFrayPass(int Id);
    void GemNextLvl();
    void PassCoinAdd();
    void BuyFrayPass(int Id);
    void Warning(int Id);

    // The season ends: the next one starts at level 0 with its own cells and purchase. The last
    // season has no next one, so in it this does nothing.
    void StartNextSeason();

    static constexpr float kSkipPrice = 25;
    static constexpr float kPassPrice = 169;
    static constexpr float kBundlePrice = 249;
    static constexpr float kCoinPrice = 2;

private:
    void UpdateProgress(int level);
    // A glide's speed towards a scroll offset, and a frame of gliding at that speed.
    float GlideSpeed(float target) const;
    void Glide(float speed);
    void Calm(float deceleration, float elasticity);
    void UpdateIndicators(float y, int level, int season);
    void Stops(float y, int level);
    void Play(size_t clip);
    float ContentY() const;
    void PlaceContent(float y);
};

// Returns the pass-coin animation to its idle clip at the end of the level-gained clip.
class AnimationScript final : public host::Behaviour {
public:
    HOST_REFLECTED(AnimationScript)

    std::vector<host::Animation*> Animations;

    void EndAnimation(int Id);
};

}  // namespace game

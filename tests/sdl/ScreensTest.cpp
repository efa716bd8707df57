// Every screen of the game drawn offscreen in both languages, with a long name and large numbers:
// no label may overflow its box or shrink below a readable size, no picture may be missing, no
// label's letters may touch a picture or cross a panel's edge, every label stands out from what
// lies under it, and only one close button shows at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "box/OpenBox.h"
#include "box/OpenBoxerLocal.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Markup.h"
#include "host/MeshModifier.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "pass/FrayPassStadion.h"
#include "platform/assets/Manifest.h"
#include "platform/core/DrawKit.h"
#include "platform/core/TextLayout.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "shell/Feedback.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"
#include "trophy/RewardTrofei.h"

namespace {

using platform::sdl::DrawAudit;

// A player far into the game: a name as long as the editor takes and as wide as any (one word of
// the widest letter, which no line can break at a space), six-digit currencies and statistics in
// the millions.
struct GrownPlayer : testing_support::SceneWorld {
    explicit GrownPlayer(int language) {
        store->WriteInt("Local", language);
        store->WriteFloat("StartGame", 1);
        store->WriteString("PlayerName", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
        for (const char* key : {"RealMani", "RealGems", "RealJeton", "RealStarJeton"}) store->WriteFloat(key, 987654);
        for (int i = 1; i <= 8; ++i) store->WriteFloat("Statistika_" + std::to_string(i), 9876543);
        store->WriteFloat("Lvl", 99);
        store->WriteFloat("Opet", 123);
        store->WriteFloat("2xJeton", 200);
        store->WriteFloat("maxOpet", 418);
        for (const std::string& key : game::RosterKeys()) {
            store->WriteInt(key + "Activate", 1);
            store->WriteFloat(key + "Lvl", 9);
            store->WriteFloat(key + "Trofei", 1999);
        }
        Restart();
        SkipLogo();
    }
};

struct Screen {
    const char* name;
    int id;
};

const Screen kScreens[] = {{"main menu", game::kMainMenu},
                           {"character list", game::kCharacterList},
                           {"profile", game::kProfile},
                           {"icon choice", game::kIconChoice},
                           {"character detail", game::kCharacterDetail},
                           {"name editor", game::kNameEditor},
                           {"box information", game::kBoxInfo},
                           {"store", game::kStore},
                           {"name colour", game::kNameColour},
                           {"season pass", game::kSeasonPass}};

bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const host::Rect& outer, const host::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

host::Rect Intersect(const host::Rect& a, const host::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

host::Rect Grown(const host::Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(float r, float g, float b) { return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b); }
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// What a frame shows, in drawing order: the labels with where their letters go, and the pictures.
// A picture over the whole canvas (a dim backdrop, a full-screen panel) starts a new layer: what
// lies under it is not read together with what lies on it.
struct Shown {
    host::Node* node;
    host::Rect rect;  // the letters of a label (with their rim), the drawn area of a picture
    int layer;
    size_t order;                   // in drawing order
    float size = 0;                 // a label's letters, in canvas pixels
    std::vector<host::Rect> lines;  // a label's lines of letters

    // Whether any line of a label (or a picture's area) overlaps a rectangle.
    bool Meets(const host::Rect& r) const {
        if (lines.empty()) return Overlap(rect, r);
        return std::any_of(lines.begin(), lines.end(), [&](const host::Rect& line) { return Overlap(line, r); });
    }
};
struct Frame {
    std::vector<Shown> labels, pictures;
    size_t drawn = 0;
    size_t lastCover = 0;  // the order of the last picture over the whole canvas

    // Whether a picture drawn after `below` and before the label holds all its letters.
    bool OnTopOf(const Shown& label, const Shown& below) const {
        for (const Shown& picture : pictures)
            if (picture.order > below.order && picture.order <= label.order && Contains(picture.rect, label.rect))
                return true;
        return false;
    }

    // A label a later picture lies over entirely is not seen.
    bool Hidden(const Shown& label) const {
        if (lastCover > label.order) return true;
        for (const Shown& picture : pictures)
            if (picture.order > label.order && picture.node->Get<host::Image>()->color.a >= 0.5f &&
                Contains(picture.rect, label.rect))
                return true;
        return false;
    }
};

// Gap a label's letters keep from a picture that is not under them all, in canvas pixels.
constexpr float kClearance = 12;
// Text against what lies under it: large bold letters need 3:1.
constexpr float kMinContrast = 3;

// Where a label's letters go: its size as the renderer picks it, its lines, their block placed in
// the box as aligned.
host::Rect LettersOf(host::Node& node, const host::Text& text, float scale, platform::sdl::TextRenderer& fonts,
                     float& canvasSize, std::vector<host::Rect>& lineRects) {
    const float k = node.worldScale * scale;
    const std::string plain = host::StripMarkup(text.text);
    const host::Rect box{node.worldRect.x * scale, node.worldRect.y * scale, node.worldRect.w * scale,
                         node.worldRect.h * scale};
    const int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    int size = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
    if (text.bestFit) {
        int maxPx = std::max(1, static_cast<int>(std::floor(text.bestFitMax * k)));
        int minPx = std::clamp(static_cast<int>(std::lround(text.bestFitMin * k)), 1, maxPx);
        size = fonts.FitSize(text.text, boxW, boxH, minPx, maxPx, text.wrap);
    }
    canvasSize = static_cast<float>(size) / k;
    auto lines = platform::core::TextLayout::Wrap(plain, size, text.wrap ? boxW : 0, fonts);
    int width = 0;
    for (const auto& line : lines) width = std::max(width, line.width);
    const int height = platform::core::TextLayout::BlockHeight(lines.size(), size, fonts);
    host::Vec2 at =
        platform::core::draw::Place(box, static_cast<float>(width), static_cast<float>(height), text.alignment);
    host::Rect letters{at.x / scale, at.y / scale, static_cast<float>(width) / scale,
                       static_cast<float>(height) / scale};
    const auto* rim = node.Get<host::Outline>();
    const float rimWidth = rim && !rim->shadow ? rim->distance * node.worldScale : 0;
    const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    const float skip = static_cast<float>(fonts.LineSkip(size)), tall = static_cast<float>(fonts.Height(size));
    for (size_t i = 0; i < lines.size(); ++i) {
        const float w = static_cast<float>(lines[i].width);
        const float x = at.x + (column == 0 ? 0 : column == 1 ? (static_cast<float>(width) - w) / 2 : width - w);
        lineRects.push_back(
            Grown({x / scale, (at.y + skip * static_cast<float>(i)) / scale, w / scale, tall / scale}, rimWidth));
    }
    return Grown(letters, rimWidth);
}

// The area a picture covers: a sprite kept in proportion fills only part of its node.
host::Rect PictureOf(host::Node& node, const host::Image& image, platform::sdl::SpriteCache& sprites) {
    host::Rect r = node.worldRect;
    if (!image.sprite || !image.preserveAspect) return r;
    int tw = 0, th = 0;
    if (SDL_Texture* texture = sprites.Get(image.sprite->name)) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return r;
    float fit = std::min(r.w / static_cast<float>(tw), r.h / static_cast<float>(th));
    float w = static_cast<float>(tw) * fit, h = static_cast<float>(th) * fit;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

// Soft light and the drifting decorations are no pictures a label can touch.
bool Decoration(const host::Image& image) {
    if (!image.sprite) return false;
    const std::string& name = image.sprite->name;
    return name == "Glow" || name.rfind("BgPiece", 0) == 0 || name == "BgMain" || name == "BgPass";
}

void Collect(host::Node& node, host::Rect clip, int& layer, Frame& frame, float scale, platform::sdl::Offscreen& shot) {
    if (!node.activeInHierarchy()) return;
    const size_t order = ++frame.drawn;
    const host::Rect canvas{0, 0, 1080, 1920};
    if (const auto* image = node.Get<host::Image>(); image && image->enabled && image->color.a > 0.1f) {
        host::Rect area = PictureOf(node, *image, shot.Drawing().Sprites());
        if (Contains(Grown(area, 1), canvas) && image->color.a > 0.5f) {
            ++layer;
            frame.lastCover = order;
        }
        host::Rect seen = Intersect(area, clip);
        if (seen.w > 0 && seen.h > 0 && !Decoration(*image) && !Contains(Grown(area, 1), canvas))
            frame.pictures.push_back({&node, area, layer, order, 0, {}});
    }
    if (const auto* text = node.Get<host::Text>(); text && text->enabled && text->color.a > 0.1f) {
        const std::string plain = host::StripMarkup(text->text);
        if (plain.find_first_not_of(" \n") != std::string::npos) {
            float size = 0;
            std::vector<host::Rect> lines;
            host::Rect letters = LettersOf(node, *text, scale, shot.Drawing().Texts(), size, lines);
            host::Rect seen = Intersect(letters, clip);
            if (seen.w > 0 && seen.h > 0)
                frame.labels.push_back({&node, letters, layer, order, size, std::move(lines)});
        }
    }
    if (node.Get<host::ScrollView>()) clip = Intersect(clip, node.worldRect);
    for (const std::unique_ptr<host::Node>& child : node.Children()) Collect(*child, clip, layer, frame, scale, shot);
}

bool Wordy(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool Under(const host::Node* node, const host::Node* ancestor) {
    for (; node; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

// The closest panel (a picture without a sprite, with a border) holding a node.
const host::Node* NearestPanel(const host::Node* node) {
    for (node = node->Parent(); node; node = node->Parent())
        if (const auto* image = node->Get<host::Image>(); image && !image->sprite && image->borderWidth > 0)
            return node;
    return nullptr;
}

const host::Node* Common(const host::Node* a, const host::Node* b) {
    for (; a; a = a->Parent())
        if (Under(b, a)) return a;
    return nullptr;
}

// Draws the frame and notes what the audit found under the name of the view, then what a player
// would see go wrong: letters touching a picture or crossing a panel's edge, a label that fades
// into what lies under it, a caption left dangling on a hyphen, two ways to close at once.
struct Auditor {
    platform::sdl::Offscreen& shot;
    std::string report;
    Frame last;  // what the last check saw

    // The size a shown label was drawn at in the last check; 0 when it was not seen.
    float SizeOf(const host::Node* node) const {
        for (const Shown& label : last.labels)
            if (label.node == node && !last.Hidden(label)) return label.size;
        return 0;
    }
    // The largest size of the shown labels under a node in the last check.
    float LargestUnder(const host::Node* node) const {
        float largest = 0;
        for (const Shown& label : last.labels)
            if (Under(label.node, node) && !last.Hidden(label)) largest = std::max(largest, label.size);
        return largest;
    }
    void Check(host::Runtime& runtime, const std::string& view) {
        DrawAudit audit;
        shot.Drawing().SetAudit(&audit);
        ASSERT_TRUE(shot.Render(runtime));
        shot.Drawing().SetAudit(nullptr);
        for (const auto& problem : audit.problems) report += view + ": " + problem.path + " " + problem.what + "\n";

        const float scale = shot.Drawing().Mapping().Scale();
        Frame frame;
        int layer = 0;
        Collect(runtime.Root(), {0, 0, 1080, 1920}, layer, frame, scale, shot);
        for (const Shown& label : frame.labels) {
            if (frame.Hidden(label)) continue;
            const std::string plain = host::StripMarkup(label.node->Get<host::Text>()->text);
            if (plain.size() > 1 && plain.back() == '-')
                report += view + ": " + label.node->Path() + " dangles on a hyphen\n";
            for (const Shown& picture : frame.pictures) {
                if (picture.layer != label.layer || picture.node == label.node || Under(picture.node, label.node))
                    continue;
                const host::Image& image = *picture.node->Get<host::Image>();
                const bool panel = !image.sprite && image.borderWidth > 0;
                std::string fault;
                if (Under(label.node, picture.node)) {
                    // The letters stay on the panel they belong to.
                    if (panel && picture.node == NearestPanel(label.node) && !Contains(picture.rect, label.rect))
                        fault = "sticks out of ";
                } else if (picture.order > label.order) {
                    // Drawn over the letters on the same panel: a picture there hides part of them.
                    const host::Node* common = Common(label.node, picture.node);
                    if (image.color.a >= 0.5f && common && common->Get<host::Image>() && label.Meets(picture.rect))
                        fault = "lies partly under ";
                } else if (panel) {
                    // A panel beneath: on it, inside its border, or clear of it, unless the letters lie on
                    // something drawn over it (a badge on a disc's rim).
                    host::Rect inside = Grown(picture.rect, -image.borderWidth * picture.node->worldScale);
                    if (label.Meets(picture.rect) && !Contains(inside, label.rect) && !frame.OnTopOf(label, picture))
                        fault = "crosses the edge of ";
                } else if (const host::Node* common = Common(label.node, picture.node);
                           image.sprite && image.preserveAspect && common && common->Get<host::Image>() &&
                           !Contains(picture.rect, label.rect) && !frame.OnTopOf(label, picture)) {
                    // An icon beside a line of letters, on the same panel, keeps a gap.
                    for (const host::Rect& line : label.lines) {
                        const float rows = std::min(line.y + line.h, picture.rect.y + picture.rect.h) -
                                           std::max(line.y, picture.rect.y);
                        const float gap =
                            std::max(picture.rect.x - (line.x + line.w), line.x - (picture.rect.x + picture.rect.w));
                        if (rows > line.h / 2 && gap < kClearance) fault = "touches ";
                    }
                }
                if (!fault.empty())
                    report +=
                        view + ": " + label.node->Path() + " \"" + plain + "\" " + fault + picture.node->Path() + "\n";
            }
        }
        CheckRows(view, frame);
        CheckContrast(runtime, view, frame, scale);
        CheckOneClose(runtime, view);
        last = frame;
        ASSERT_TRUE(shot.Render(runtime));
    }

    // Labels of one kind side by side (a row of headings, the names of a row of tiles) read as one
    // row only at one size: one squeezed smaller than its neighbours stands out.
    void CheckRows(const std::string& view, const Frame& frame) {
        auto peers = [](const host::Node& a, const host::Node& b) {
            const host::Rect &ra = a.worldRect, &rb = b.worldRect;
            if (std::fabs(ra.y - rb.y) > 1 || std::fabs(ra.h - rb.h) > 1) return false;
            if (a.Get<host::Text>()->bestFitMax != b.Get<host::Text>()->bestFitMax) return false;
            return a.Parent() == b.Parent() ||
                   (a.Name() == b.Name() && a.Parent() && b.Parent() && a.Parent()->Parent() == b.Parent()->Parent());
        };
        for (size_t i = 0; i < frame.labels.size(); ++i)
            for (size_t j = i + 1; j < frame.labels.size(); ++j) {
                const Shown &a = frame.labels[i], &b = frame.labels[j];
                if (frame.Hidden(a) || frame.Hidden(b) || !peers(*a.node, *b.node)) continue;
                // Numbers shrink with their digits; words of one kind should not.
                if (!Wordy(a.node->Get<host::Text>()->text) || !Wordy(b.node->Get<host::Text>()->text)) continue;
                if (std::min(a.size, b.size) < 0.85f * std::max(a.size, b.size))
                    report += view + ": " + a.node->Path() + " (" + std::to_string(std::lround(a.size)) +
                              " px) is out of line with " + b.node->Path() + " (" +
                              std::to_string(std::lround(b.size)) + " px)\n";
            }
    }

    // Draws the frame without its labels and compares each label's colour with what lies under its
    // letters; a rim of a contrasting colour carries a label on any ground.
    void CheckContrast(host::Runtime& runtime, const std::string& view, const Frame& frame, float scale) {
        std::vector<std::pair<host::Text*, float>> hidden;
        for (const Shown& label : frame.labels) {
            host::Text* text = label.node->Get<host::Text>();
            hidden.emplace_back(text, text->color.a);
            text->color.a = 0;
        }
        ASSERT_TRUE(shot.Render(runtime));
        for (auto& [text, alpha] : hidden) text->color.a = alpha;
        for (const Shown& label : frame.labels) {
            if (frame.Hidden(label)) continue;
            const host::Text& text = *label.node->Get<host::Text>();
            const float ink = Luminance(text.color.r, text.color.g, text.color.b);
            if (const auto* rim = label.node->Get<host::Outline>();
                rim && rim->color.a >= 0.5f &&
                Contrast(ink, Luminance(rim->color.r, rim->color.g, rim->color.b)) >= kMinContrast)
                continue;
            bool shaded = false;
            for (const auto& component : label.node->Components())
                if (dynamic_cast<const host::MeshModifier*>(component.get())) shaded = true;
            if (shaded) continue;
            float sum = 0;
            int count = 0;
            const host::Rect r = Intersect(label.rect, {0, 0, 1080, 1920});
            for (int y = static_cast<int>(r.y * scale); y < static_cast<int>((r.y + r.h) * scale); y += 2)
                for (int x = static_cast<int>(r.x * scale); x < static_cast<int>((r.x + r.w) * scale); x += 2) {
                    SDL_Color c = shot.Pixel(x, y);
                    sum += Luminance(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
                    ++count;
                }
            if (count == 0) continue;
            const float ground = sum / static_cast<float>(count);
            if (Contrast(ink, ground) < kMinContrast)
                report += view + ": " + label.node->Path() + " \"" + host::StripMarkup(text.text) +
                          "\" is hard to read on what lies under it (" +
                          std::to_string(Contrast(ink, ground)).substr(0, 4) + ":1)\n";
        }
    }

    // Close buttons a finger could press now: one at most, or the player does not know which.
    void CheckOneClose(host::Runtime& runtime, const std::string& view) {
        std::vector<host::Node*> open{&runtime.Root()}, closes;
        while (!open.empty()) {
            host::Node* node = open.back();
            open.pop_back();
            if (!node->activeInHierarchy()) continue;
            if (auto* button = node->Get<host::Button>();
                button && button->escape == host::Button::Escape::Close &&
                runtime.Reach(*button).result == host::Runtime::TapResult::Pressed)
                closes.push_back(node);
            for (const std::unique_ptr<host::Node>& child : node->Children()) open.push_back(child.get());
        }
        if (closes.size() > 1) {
            report += view + ": " + std::to_string(closes.size()) + " close buttons at once:";
            for (host::Node* node : closes) report += " " + node->Path();
            report += "\n";
        }
    }
};

// A tap on the button at a path from the root, as a player's finger.
void TapAt(GrownPlayer& w, const char* path) {
    host::Node* node = w.Root().Find(path);
    ASSERT_NE(node, nullptr) << path;
    EXPECT_TRUE(w.Tap(node->Get<host::Button>())) << path;
}

// A tap on a button calling that handler, the first a player's finger reaches (shown, in view, not
// covered), as the driver's `press C.Handler`.
void Press(GrownPlayer& w, const std::string& handler) {
    std::vector<host::Node*> open{&w.Root()};
    while (!open.empty()) {
        host::Node* node = open.back();
        open.pop_back();
        if (!node->activeInHierarchy()) continue;
        if (auto* button = node->Get<host::Button>())
            for (const host::BoundHandler& bound : button->onClick)
                if (bound.name == handler && w.Tap(button)) return;
        for (const std::unique_ptr<host::Node>& child : node->Children()) open.push_back(child.get());
    }
    ADD_FAILURE() << "no button calling " << handler << " could be tapped";
}

// No shown label under `within` lies under `cover` (drawn over them), which would hide part of it.
void CheckUncovered(host::Runtime& runtime, host::Node* within, host::Node* cover, const std::string& view,
                    std::string& report) {
    ASSERT_NE(within, nullptr) << view;
    ASSERT_NE(cover, nullptr) << view;
    runtime.Layout();
    std::vector<host::Node*> open{within};
    while (!open.empty()) {
        host::Node* node = open.back();
        open.pop_back();
        if (node == cover || !node->activeInHierarchy()) continue;
        if (node->Get<host::Text>() && Overlap(node->worldRect, cover->worldRect))
            report += view + ": " + node->Path() + " lies under " + cover->Name() + "\n";
        for (const std::unique_ptr<host::Node>& child : node->Children()) open.push_back(child.get());
    }
}

// A pass panel's card and its close button.
void CheckClearOfClose(host::Runtime& runtime, host::Node* modal, const std::string& view, std::string& report) {
    ASSERT_NE(modal, nullptr) << view;
    host::Node* card = modal->Find("Карточка");
    ASSERT_NE(card, nullptr) << view;
    CheckUncovered(runtime, card, card->Find("Закрыть"), view, report);
}

TEST(Screens, EveryLabelFitsAndEveryPictureIsThereInBothLanguages) {
    platform::Manifest manifest = platform::Manifest::Load(platform::Manifest::DefaultAssetDir());
    ASSERT_GT(manifest.Size(), 0u);
    host::MemoryLog log;
    platform::sdl::Offscreen shot(manifest, &log);
    ASSERT_TRUE(shot.Ok());
    Auditor auditor{shot, {}, {}};
    for (int language : {1, 2}) {
        const std::string lang = language == 1 ? "ru " : "en ";
        GrownPlayer w(language);
        auto& nav = w.Find<game::Navigation>();
        for (const Screen& screen : kScreens) {
            nav.NavigatinButton(screen.id);
            w.Frames(30);  // transitions and counters have settled
            auditor.Check(*w.runtime, lang + screen.name);
            // A box's chances show each tier's mark beside its line; the capsule's name no tiers.
            if (screen.id == game::kBoxInfo) {
                host::Node* marks = nav.ИнформацияЯщиков->Find("Панель/Шансы/Метки");
                ASSERT_NE(marks, nullptr);
                EXPECT_TRUE(marks->activeInHierarchy()) << lang;
                EXPECT_EQ(marks->Children().size(), 5u);
                nav.BoxId = 4;
                w.Frames(2);
                EXPECT_FALSE(marks->activeInHierarchy()) << lang << "the capsule";
                nav.BoxId = 1;
                w.Frames(2);
            }
            // The doubler's tag hangs under the token pill, clear of the player's panel.
            if (screen.id == game::kMainMenu) {
                host::Node* tag = w.Root().Find("Canvas/Shell/ПоказательЖетонов/JetonX2");
                host::Node* player = nav.НачальноеМеню->Find("Игрок");
                ASSERT_TRUE(tag && player && tag->activeInHierarchy());
                if (Overlap(tag->worldRect, player->worldRect))
                    auditor.report += lang + screen.name + ": the doubler's tag lies over the player's panel\n";
            }
            // The gem counter beside the gem packs' heading stays clear of their ribbons.
            if (screen.id == game::kStore) {
                host::Node* shelf = nav.Магазин->Find("Витрина/Content");
                CheckUncovered(*w.runtime, shelf, shelf ? shelf->Find("Кристаллы") : nullptr, lang + screen.name,
                               auditor.report);
            }
        }
        // The store of a player who can pay for nothing: every price says so.
        {
            GrownPlayer poor(language);
            for (const char* key : {"RealMani", "RealGems", "RealJeton", "RealStarJeton"})
                poor.store->WriteFloat(key, 0);
            poor.Restart();
            poor.SkipLogo();
            poor.Find<game::Navigation>().NavigatinButton(game::kStore);
            poor.Frames(30);
            auditor.Check(*poor.runtime, lang + "store, nothing affordable");
        }
        // The settings over a screen, and their language list.
        nav.NavigatinButton(game::kProfile);
        w.Frames(30);
        TapAt(w, "Canvas/Shell/NaimenText/НастройкиКнопка");
        w.Frames(40);
        auditor.Check(*w.runtime, lang + "settings");
        TapAt(w, "Canvas/Overlays/Setings/Слайд/Окно/ПолитикаКонтента");
        w.Frames(20);
        auditor.Check(*w.runtime, lang + "content policy");
        TapAt(w, "Canvas/Overlays/Setings/Слайд/PoliticContent/Закрыть");
        w.Frames(10);
        TapAt(w, "Canvas/Overlays/Setings/Слайд/Окно/Язык/Выбрать");
        w.Frames(20);
        auditor.Check(*w.runtime, lang + "languages");
        // A box opened: closed, then its summary.
        GrownPlayer box(language);
        auto& opener = box.Find<game::OpenBox>();
        opener.OpBox = 3;
        opener.Taps = 10;
        box.Frames(30);
        auditor.Check(*box.runtime, lang + "closed box");
        // The gift counter stays up over the panels of a new frayer and of a star power.
        for (host::Node* panel : {opener.LnewFray, opener.Lstar}) {
            ASSERT_NE(panel, nullptr);
            panel->SetActive(true);
            opener.BoxPodaroc->SetActive(true);
            CheckUncovered(*box.runtime, panel, opener.BoxPodaroc, lang + "box gift", auditor.report);
            panel->SetActive(false);
        }
        opener.BoxPodaroc->SetActive(false);
        for (int frame = 0; frame < 3000 && opener.Taps != 0; ++frame) {
            box.Tap(opener.But ? opener.But->Get<host::Button>() : nullptr);
            box.Frames(1);
            if (frame == 40) auditor.Check(*box.runtime, lang + "gift");
        }
        box.Frames(200);
        auditor.Check(*box.runtime, lang + "summary");
        // A summary card shows the mark of the tier its frame shows, large enough to count its
        // pips (a super rare frame: three), and none while it shows no tier's frame.
        {
            host::Node* card = opener.Final ? opener.Final->Find("OpFinal (0)") : nullptr;
            ASSERT_NE(card, nullptr);
            auto* mark = card->Get<game::FrameMark>();
            ASSERT_TRUE(mark && mark->Frame && mark->Mark);
            EXPECT_GE(mark->Mark->node()->rect().size.y, 36) << lang;
            host::Node& probe = box.Root().AddChild("Проба");
            auto& frame = probe.AddChild("Рамка").Add<host::Image>();
            auto& shown = probe.AddChild("Метка").Add<host::Image>();
            auto& marks = probe.Add<game::FrameMark>();
            marks.Frame = &frame;
            marks.Mark = &shown;
            for (auto [sprite, expected] : {std::pair<std::string, std::string>{"СверФрейер", "МеткаРедкости_3"},
                                            {"ХромФрейер", "МеткаРедкости_7"},
                                            {"Монеты2", ""}}) {
                frame.sprite = box.runtime->Sprites().Get(sprite);
                box.Frames(1);
                EXPECT_EQ(shown.node()->activeInHierarchy(), !expected.empty()) << sprite;
                if (!expected.empty()) {
                    EXPECT_EQ(shown.sprite ? shown.sprite->name : "", expected) << sprite;
                }
            }
            probe.SetActive(false);
        }
        // The store's capsule, closed and opened.
        opener.OpBox = 4;
        opener.Taps = 2;
        box.Frames(30);
        auditor.Check(*box.runtime, lang + "capsule");
        box.Tap(opener.But ? opener.But->Get<host::Button>() : nullptr);
        box.Frames(120);
        auditor.Check(*box.runtime, lang + "capsule result");
        // The prize is named in the card's largest words, not in a line under its title.
        {
            host::Node* card = opener.ShotReward ? opener.ShotReward->Find("Карта") : nullptr;
            ASSERT_NE(card, nullptr);
            const auto* words = card->Get<game::OpenBoxerLocal>();
            ASSERT_TRUE(words && words->CapText);
            EXPECT_GT(auditor.SizeOf(words->CapText->node()), 0) << lang << "the prize is named";
            EXPECT_EQ(auditor.SizeOf(words->CapText->node()), auditor.LargestUnder(card)) << lang;
        }

        // The trophy road's reward screens, each collected before the next, for a player who has
        // yet to meet the road's character.
        GrownPlayer road(language);
        road.store->WriteInt("НачалВоин_2Activate", 0);
        road.Restart();
        road.SkipLogo();
        auto& trophies = road.Find<game::RewardTrofei>();
        struct Reward {
            int level;  // 0: the screen the last one led to
            const char* view;
            const char* collect;
        };
        for (const Reward& reward : {Reward{2, "new character", "Activs"}, Reward{4, "road coins", "RewardMonet"},
                                     Reward{7, "road bonus", "Botreward"}, Reward{9, "power point pick", "ActivPower"},
                                     Reward{0, "power points counted", "Continue"}}) {
            if (reward.level != 0) {
                trophies.LvlReawerd = reward.level;
                road.Frames(2);
                Press(road, "ActivReward");
            }
            road.Frames(60);
            auditor.Check(*road.runtime, lang + reward.view);
            Press(road, reward.collect);
            road.Frames(120);
        }

        // The pass's panels: the purchase, a level skipped for gems, the season end's warning.
        Press(road, "FrayPassStad");
        road.Frames(30);
        auto& pass = road.Find<game::FrayPassStadion>();
        struct Panel {
            const char* view;
            host::Node* game::FrayPassStadion::*modal;
            const char* open;
            const char* close;
        };
        for (const Panel& panel :
             {Panel{"pass purchase", &game::FrayPassStadion::PanelBuyFpObj, "PanelBuyFrayPass", "PanelBuyFrayPass"},
              Panel{"pass level skip", &game::FrayPassStadion::PanelNextLvlObj, "GemNextLvlPanel",
                    "GemNextLvlPanel"}}) {
            Press(road, panel.open);
            road.Frames(30);
            auditor.Check(*road.runtime, lang + panel.view);
            CheckClearOfClose(*road.runtime, pass.*panel.modal, lang + panel.view, auditor.report);
            host::Node* card = (pass.*panel.modal)->Find("Карточка");
            road.Tap(card->Find("Закрыть")->Get<host::Button>());
            road.Frames(10);
        }
        pass.WarbingObj->SetActive(true);
        road.Frames(5);
        CheckClearOfClose(*road.runtime, pass.WarbingObj, lang + "season end", auditor.report);
    }
    EXPECT_TRUE(auditor.report.empty()) << auditor.report;
}

}  // namespace

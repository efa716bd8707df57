/*
 * Walks small node trees with a painter that records what it is asked to do instead of drawing,
 * then compares the order, rectangles, colours, clips and text sizes with what the tree should
 * give. The tree drawer asks the recorder for pictures, fitted sizes, text runs and layers, and
 * the recorder logs the requests and gives simple, predictable answers. The recorder's logs must
 * be cleared before each draw, while the drawer keeps its state from one draw to the next, so
 * tests of fades, layers and counters step through several frames with rising times.
 */
#include "platform/core/TreeDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/Button.h"
#include "host/FadeIn.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "platform/core/TextLayout.h"

namespace platform::core::draw {
namespace {

// Every letter as wide as half its size, lines as tall as the size.
class HalfWidth final : public TextMeasure {
public:
    // This counts bytes, so the labels here have to be ASCII. It multiplies before halving: 11
    // letters at size 17 are 187 / 2 = 93 px, not 88.
    int Width(std::string_view utf8, int sizePx) override { return static_cast<int>(utf8.size()) * sizePx / 2; }
    int LineSkip(int sizePx) override { return sizePx; }
    int Height(int sizePx) override { return sizePx; }
};

// What the walk asked for, in order, with the clip and alpha each was drawn under.
struct Op {
    // Layers add "begin", "end" and "layer", so the list also shows which drawing went into a
    // layer and where the layer was laid down.
    std::string what;  // "rect", "mesh", "copy", "text"
    std::string name;  // the picture or the text
    host::Rect rect;   // output pixels; for a mesh its bounds
    host::Color color;
    std::optional<host::Rect> clip;
    int sizePx = 0;
};

class Recorder final : public Painter {
public:
    std::vector<Op> ops;
    std::vector<std::string> asked;  // pictures looked up
    struct Fit {
        int boxWidth, boxHeight, minPx, maxPx;
        bool wrap;
    };
    std::vector<Fit> fits;
    std::vector<RunStyle> runs;
    // A fixed answer that differs from the sizes asked about in the label test, so a run of size
    // 17 shows that the fit's answer was used.
    int fitAnswer = 17;
    bool keepLines = false;  // runs carry their laid-out lines, as the backends' do

    // Clears the logs of the last frame but leaves the held layers, picture names and text shapes
    // alone: a layer made in one frame must still be there in the next.
    void Begin(const Letterbox& box) {
        ops.clear();
        asked.clear();
        fits.clear();
        runs.clear();
        Start(box);
    }
    // The names of what was drawn, in order, leaving out the canvas's own black.
    std::vector<std::string> Drawn() const {
        // Flat rectangles are recorded without a name and drop out as well, while the marks for
        // layers have names and stay in.
        std::vector<std::string> names;
        for (const Op& op : ops)
            if (!op.name.empty()) names.push_back(op.name);
        return names;
    }
    // Gives the first match, or null if nothing of that name was drawn. The pointer is into the
    // log, so it is good only until the next draw.
    const Op* Find(const std::string& name) const {
        for (const Op& op : ops)
            if (op.name == name) return &op;
        return nullptr;
    }

    void Fill(const Mesh& mesh, Texture texture) override {
        // The bounds start inside out, so the first vertex sets all four. The mesh must have at
        // least one vertex, since the first one's colour stands for the whole mesh.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const host::Vertex& v : mesh.vertices) {
            host::Vec2 p = ToOutput(v.position);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        Record("mesh", texture, {x0, y0, x1 - x0, y1 - y0}, mesh.vertices.front().color);
    }
    void Copy(Texture texture, const host::Rect&, const host::Rect& canvas, host::Color tint, float,
              host::Vec2) override {
        Record("copy", texture, ToOutput(canvas), tint);
    }
    void CopyOutput(Texture texture, const host::Rect& output, host::Color tint) override {
        Record("copy", texture, output, tint);
    }
    void FillOutputRect(const host::Rect& output, host::Color color) override { Record("rect", 0, output, color); }

    Texture Picture(std::string_view name, int, int) override {
        asked.emplace_back(name);
        return Handle(std::string(name));
    }
    bool IsPlaceholder(Texture) const override { return false; }
    float Aspect(std::string_view) override { return 1; }
    // The name "logo" is how a test makes a picture count as an opaque cover; the others let what
    // lies beneath them show.
    bool Opaque(std::string_view name) override { return name == "logo"; }

    TextMeasure& Measure() override { return m_measure; }
    int FitText(std::string_view, int boxWidth, int boxHeight, int minPx, int maxPx, bool wrap) override {
        fits.push_back({boxWidth, boxHeight, minPx, maxPx, wrap});
        return fitAnswer;
    }
    bool BeginLayer(size_t index) override {
        // Refusing the layer tells the walk to draw its contents directly. An accepted one is
        // remembered in held, which is what HasLayer answers from, so clearing held acts as a
        // painter that lost its pictures.
        if (!layers) return false;
        ops.push_back({"begin", "layer " + std::to_string(index), {}, {}, m_clip});
        held.insert(index);
        return true;
    }
    bool HasLayer(size_t index) const override { return held.contains(index); }
    void ReleaseLayer(size_t index) override { held.erase(index); }
    std::set<size_t> held;  // the layers it keeps a picture of
    void EndLayer() override { ops.push_back({"end", "end", {}, {}, m_clip}); }
    void DrawLayer(size_t index) override {
        ops.push_back({"layer", "layer " + std::to_string(index), {}, {}, m_clip});
    }
    bool layers = true;

    bool Text(std::string_view text, const RunStyle& style, TextRun& run) override {
        // Empty text gives no run, so nothing is recorded for it. This is the case an empty input
        // field meets.
        if (text.empty()) return false;
        runs.push_back(style);
        // The width is that of the whole text on one line, even if the style asks for wrapping.
        int w = m_measure.Width(text, style.sizePx);
        run = {Handle(std::string(text)), w, style.sizePx, w, 0, style.sizePx};
        if (keepLines) {
            std::vector<GlyphRun> glyphs;
            LayOut(text, style, m_measure, m_shapes.emplace_back(), glyphs);
            run.shape = &m_shapes.back();
        }
        return true;
    }

private:
    // A null clip means that drawing is not limited, recorded as an empty optional.
    void ApplyClip(const Clip* clip) override {
        m_clip.reset();
        if (clip)
            m_clip = host::Rect{static_cast<float>(clip->x0), static_cast<float>(clip->y0),
                                static_cast<float>(clip->x1 - clip->x0), static_cast<float>(clip->y1 - clip->y0)};
    }
    Texture Handle(std::string name) {
        m_names.push_back(std::move(name));
        // The size after adding is the index plus one, so handle 0 stays free to mean no texture;
        // Record gives such drawing an empty name.
        return m_names.size();
    }
    void Record(const char* what, Texture texture, host::Rect rect, host::Color color) {
        // The painter's current alpha is worked into the recorded colour, so tests compare the
        // strength that would reach the screen.
        color.a *= Alpha();
        ops.push_back({what, texture ? m_names.at(texture - 1) : "", rect, color, m_clip});
    }

    HalfWidth m_measure;
    // Runs point at these shapes, and adding at the end of a deque leaves the earlier elements
    // where they are. In a vector, growth would leave those pointers dangling.
    std::deque<TextShape> m_shapes;
    std::vector<std::string> m_names;  // texture t is m_names[t - 1]
    std::optional<host::Rect> m_clip;
};

constexpr host::Rect kCanvas{0, 0, host::kCanvasWidth, host::kCanvasHeight};

// A tree drawn through a recorder at the canvas's own size (one output pixel a canvas pixel).
class TreeDrawTest : public ::testing::Test {
protected:
    // The world rect is set by hand in canvas pixels and is not relative to the parent: a star at
    // {110, 110} in a panel at {100, 100} is 10 px in from its corner.
    host::Node& Add(host::Node& parent, const char* name, host::Rect world) {
        host::Node& n = parent.AddChild(name);
        n.worldRect = world;
        return n;
    }
    host::Image& Picture(host::Node& node, const char* sprite) {
        // The image keeps a plain pointer to its sprite. Each sprite is allocated on its own, so
        // its address stays the same as the list grows.
        m_sprites.push_back(std::make_unique<host::Sprite>(host::Sprite{sprite, false}));
        auto& image = node.Add<host::Image>();
        image.sprite = m_sprites.back().get();
        image.color = {1, 1, 1, 1};
        return image;
    }
    host::Text& Label(host::Node& node, const char* text) {
        auto& label = node.Add<host::Text>();
        label.text = text;
        label.color = {1, 1, 1, 1};
        return label;
    }
    void Draw(double time = 0) {
        painter.Begin(box);
        tree.Draw(root, box, time);
    }

    Letterbox box{host::kCanvasWidth, host::kCanvasHeight};
    Recorder painter;
    // Built from the painter, so it has to be declared after it.
    TreeDraw tree{painter};
    host::Node root{"root"};
    std::vector<std::unique_ptr<host::Sprite>> m_sprites;
};

void ExpectRect(const host::Rect& got, const host::Rect& want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.w, want.w) << what;
    EXPECT_FLOAT_EQ(got.h, want.h) << what;
}

TEST_F(TreeDrawTest, ParentsBeforeChildrenSiblingsInOrderHiddenAndDisabledLeftOut) {
    root.worldRect = kCanvas;
    host::Node& panel = Add(root, "panel", {100, 100, 200, 200});
    // An image without a sprite is a plain coloured rectangle: it asks for no picture and leaves
    // no name in the log.
    panel.Add<host::Image>().color = {1, 0, 0, 1};
    Picture(Add(panel, "star", {110, 110, 50, 50}), "star");
    Label(Add(panel, "hi", {110, 200, 100, 50}), "Hi");
    host::Node& hidden = Add(root, "hidden", {0, 0, 100, 100});
    Picture(hidden, "gone");
    Picture(Add(hidden, "under", {0, 0, 10, 10}), "under");
    hidden.SetActive(false);
    host::Node& moon = Add(root, "moon", {400, 400, 100, 100});
    Picture(moon, "moon");
    // Disabling the label takes away just that component; the picture on the same node is still
    // drawn.
    Label(moon, "off").enabled = false;

    Draw();
    ASSERT_GE(painter.ops.size(), 2u);
    EXPECT_EQ(painter.ops[0].what, "rect") << "the canvas first";
    ExpectRect(painter.ops[0].rect, kCanvas, "the canvas");
    EXPECT_EQ(painter.ops[1].what, "rect") << "the panel, flat: no triangles";
    ExpectRect(painter.ops[1].rect, {100, 100, 200, 200}, "the panel");
    EXPECT_EQ(painter.Drawn(), (std::vector<std::string>{"star", "Hi", "moon"}));
    EXPECT_EQ(painter.asked, (std::vector<std::string>{"star", "moon"})) << "hidden pictures are not even loaded";
}

TEST_F(TreeDrawTest, RimsAndShadowsLieUnderTheirLabelShadowsFirst) {
    host::Node& title = Add(root, "title", {0, 0, 400, 100});
    Label(title, "Go");
    title.Add<host::Outline>().distance = 2;
    // Added after the rim yet drawn before it: the order comes from the kind of outline and not
    // from the order of the components.
    title.Add<host::Outline>().shadow = true;
    Draw();
    std::vector<std::string> runs;
    for (const Op& op : painter.ops)
        if (op.name == "Go") runs.push_back(op.color.a < 1 ? "rim" : "label");
    ASSERT_EQ(runs.size(), 10u) << "a shadow, eight rims, the label";
    EXPECT_EQ(runs.back(), "label");
    // Three runs serve ten copies, since the eight rims reuse one rendered text at different
    // offsets.
    ASSERT_EQ(painter.runs.size(), 3u);
    EXPECT_TRUE(painter.runs[0].plain && painter.runs[1].plain) << "rims and shadows in their own colour";
    EXPECT_FALSE(painter.runs[2].plain);
    // The shadow goes down-right by its distance, before any rim.
    const Op& label = painter.ops.back();
    const Op& shadow = painter.ops[1];
    EXPECT_FLOAT_EQ(shadow.rect.x, label.rect.x + 4);
    EXPECT_FLOAT_EQ(shadow.rect.y, label.rect.y + 4);
}

TEST_F(TreeDrawTest, ScrollViewsClipWhatTheyHoldAndSkipWhatLiesOutside) {
    host::Node& list = Add(root, "list", {100, 500, 400, 300});
    list.Add<host::ScrollView>();
    Picture(Add(list, "inside", {150, 550, 50, 50}), "inside");
    Picture(Add(list, "across", {450, 750, 100, 100}), "across");
    Picture(Add(list, "outside", {100, 900, 50, 50}), "outside");
    // This view reaches past its parent on the right and below. The list covers x 100 to 500 and y
    // 500 to 800, this one x 400 to 700 and y 600 to 900, so what it holds is clipped to x 400 to
    // 500 and y 600 to 800.
    host::Node& inner = Add(list, "inner", {400, 600, 300, 300});
    inner.Add<host::ScrollView>();
    Picture(Add(inner, "deep", {420, 620, 200, 200}), "deep");
    host::Node& away = Add(list, "away", {100, 1000, 100, 100});  // a nested view wholly outside
    away.Add<host::ScrollView>();
    Picture(Add(away, "lost", {100, 1000, 10, 10}), "lost");
    Picture(Add(root, "after", {0, 1500, 50, 50}), "after");

    Draw();
    struct Case {
        const char* name;
        host::Rect clip;
    };
    const Case cases[] = {
        {"inside", {100, 500, 400, 300}},
        {"across", {100, 500, 400, 300}},
        {"deep", {400, 600, 100, 200}},  // both viewports
        {"after", kCanvas},              // the canvas's clip again
    };
    // Each clip is the whole viewport in force, not the part of the picture that shows: "across"
    // sticks out of the list and is still drawn with its full rect.
    for (const Case& c : cases) {
        const Op* op = painter.Find(c.name);
        ASSERT_NE(op, nullptr) << c.name;
        ASSERT_TRUE(op->clip.has_value()) << c.name;
        ExpectRect(*op->clip, c.clip, c.name);
    }
    for (const char* name : {"outside", "lost"}) EXPECT_EQ(painter.Find(name), nullptr) << name;
    EXPECT_EQ(std::count(painter.asked.begin(), painter.asked.end(), "lost"), 0) << "nor loaded";
}

TEST_F(TreeDrawTest, WhatAnOpaqueCoverHidesIsNeitherDrawnNorLoaded) {
    root.worldRect = kCanvas;
    Picture(Add(root, "menu", kCanvas), "menu");
    Label(Add(root, "hello", {0, 0, 500, 100}), "Hello");
    host::Node& splash = Add(root, "splash", kCanvas);
    Picture(splash, "logo");
    Label(Add(splash, "wait", {0, 0, 500, 100}), "Wait");
    Picture(Add(root, "tip", {0, 1800, 100, 100}), "tip");

    Draw();
    // The menu and the greeting come before the cover in the tree, so the walk has to know of the
    // cover before it draws them. The cover's own children and later siblings lie on top of it and
    // stay.
    EXPECT_EQ(painter.Drawn(), (std::vector<std::string>{"logo", "Wait", "tip"}));
    EXPECT_EQ(painter.asked, (std::vector<std::string>{"logo", "tip"}));
    EXPECT_TRUE(painter.runs.size() == 1u) << "the hidden label was not rendered either";

    // With the cover hidden, what lay under it has to come back on the very next draw.
    splash.SetActive(false);
    Draw();
    EXPECT_EQ(painter.Drawn(), (std::vector<std::string>{"menu", "Hello", "tip"}));
}

TEST_F(TreeDrawTest, AShownScreenFadesInWithMotionOnAndMovesTheFingerprintMeanwhile) {
    host::Node& screen = Add(root, "screen", {0, 0, 500, 500});
    screen.Add<host::FadeIn>().seconds = 1;
    Picture(Add(screen, "card", {10, 10, 100, 100}), "card");
    auto alpha = [&] { return painter.Find("card")->color.a; };

    Draw(5);
    EXPECT_FLOAT_EQ(alpha(), 1) << "shots show the tree as it is";

    // The fade counts from the first draw with motion on, so it starts at time 10 although the
    // card was already drawn at 5.
    tree.SetMotion(true);
    struct Step {
        double time;
        float alpha;
    };
    const Step steps[] = {{10, 0}, {10.25, 0.25f}, {10.5, 0.5f}, {11, 1}, {12, 1}, {13, 1}};
    uint64_t last = 0;
    for (const Step& s : steps) {
        // Taken before the draw of the same moment, so it has to tell whether that draw would look
        // different from the last one. Step 12 is not compared with 11, where the fade has just
        // ended; 13 against 12 shows that it has settled.
        uint64_t print = tree.Fingerprint(root, box, s.time);
        if (s.time > 10 && s.time <= 11) {
            EXPECT_NE(print, last) << "a fade under way changes it at " << s.time;
        } else if (s.time > 12) {
            EXPECT_EQ(print, last) << "settled";
        }
        last = print;
        Draw(s.time);
        EXPECT_NEAR(alpha(), s.alpha, 1e-5) << "at " << s.time;
    }
}

TEST_F(TreeDrawTest, ButtonsDrawTheirStatesOnTheirGraphic) {
    struct Case {
        const char* what;
        bool interactable, pressed, graphicOnChild;
        host::Color color;
        host::Rect rect;
    };
    // A held button is drawn at 0.94 of its size about its centre: 200 x 100 becomes 188 x 94,
    // which moves the corner in by 6 and 3, from {100, 100} to {106, 103}.
    const host::Rect r{100, 100, 200, 100};
    const Case cases[] = {
        {"idle", true, false, false, {1, 1, 1, 1}, r},
        {"off: half strength", false, false, false, {1, 1, 1, 0.5f}, r},
        {"off, with a child as its graphic", false, false, true, {1, 1, 1, 0.5f}, r},
        {"held: darker and shrunk about its centre", true, true, false, {0.88f, 0.88f, 0.88f, 1}, {106, 103, 188, 94}},
        {"held, the child's graphic too", true, true, true, {0.88f, 0.88f, 0.88f, 1}, {106, 103, 188, 94}},
    };
    for (const Case& c : cases) {
        host::Node scene("scene");
        host::Node& node = scene.AddChild("button");
        node.worldRect = r;
        auto& button = node.Add<host::Button>();
        button.interactable = c.interactable;
        button.pressed = c.pressed;
        host::Node* graphicNode = &node;
        if (c.graphicOnChild) {
            graphicNode = &node.AddChild("face");
            graphicNode->worldRect = r;
        }
        host::Image& face = Picture(*graphicNode, "face");
        // A null target leaves the choice to the button, and the image on its own node is expected
        // to show the state.
        button.targetGraphic = c.graphicOnChild ? &face : nullptr;
        painter.Begin(box);
        tree.Draw(scene, box, 0);
        const Op* op = painter.Find("face");
        ASSERT_NE(op, nullptr) << c.what;
        EXPECT_NEAR(op->color.r, c.color.r, 1e-5) << c.what;
        EXPECT_NEAR(op->color.a, c.color.a, 1e-5) << c.what;
        ExpectRect(op->rect, c.rect, c.what);
    }
}

TEST_F(TreeDrawTest, ALabelIsRenderedAtItsFittedOrItsOwnSizeInOutputPixels) {
    box = Letterbox(host::kCanvasWidth / 2, host::kCanvasHeight / 2);  // half a pixel a canvas pixel
    struct Case {
        const char* what;
        bool bestFit, wrap;
        float worldScale;
        std::optional<Recorder::Fit> fit;  // what the fit was asked, if anything
        int sizePx, wrapWidth;
    };
    // At half scale the 400 x 100 label is a box of 200 x 50, and its limits of 12 and 40 become 6
    // and 20. The world scale multiplies the text sizes, so 2 gives 12 and 40, but not the box,
    // because the rect is already in world terms. A wrap width of 0 means one line.
    const Case cases[] = {
        {"best fit", true, true, 1, Recorder::Fit{200, 50, 6, 20, true}, 17, 200},
        {"best fit on one line", true, false, 1, Recorder::Fit{200, 50, 6, 20, false}, 17, 0},
        {"best fit, scaled up", true, true, 2, Recorder::Fit{200, 50, 12, 40, true}, 17, 200},
        {"its own size", false, true, 1, std::nullopt, 15, 200},
        {"its own size, scaled up", false, true, 2, std::nullopt, 30, 200},
    };
    for (const Case& c : cases) {
        host::Node scene("scene");
        host::Node& node = scene.AddChild("label");
        node.worldRect = {0, 0, 400, 100};
        node.worldScale = c.worldScale;
        host::Text& text = Label(node, "Hello world");
        text.bestFit = c.bestFit;
        text.wrap = c.wrap;
        text.fontSize = 30;
        text.bestFitMin = 12;
        text.bestFitMax = 40;
        painter.Begin(box);
        tree.Draw(scene, box, 0);
        ASSERT_EQ(painter.fits.size(), c.fit ? 1u : 0u) << c.what;
        if (c.fit) {
            const Recorder::Fit& got = painter.fits[0];
            EXPECT_EQ(got.boxWidth, c.fit->boxWidth) << c.what;
            EXPECT_EQ(got.boxHeight, c.fit->boxHeight) << c.what;
            EXPECT_EQ(got.minPx, c.fit->minPx) << c.what;
            EXPECT_EQ(got.maxPx, c.fit->maxPx) << c.what;
            EXPECT_EQ(got.wrap, c.fit->wrap) << c.what;
        }
        ASSERT_EQ(painter.runs.size(), 1u) << c.what;
        EXPECT_EQ(painter.runs[0].sizePx, c.sizePx) << c.what;
        EXPECT_EQ(painter.runs[0].wrapWidth, c.wrapWidth) << c.what;
        // Centred in the label's box, on whole pixels.
        const Op* op = painter.Find("Hello world");
        ASSERT_NE(op, nullptr) << c.what;
        // For the fitted size the text is 93 x 17 in a box of 200 x 50, so it starts at 53.5 and
        // 16.5, rounded to 54 and 17. The whole-number division has to match the one in HalfWidth.
        float w = static_cast<float>(11 * c.sizePx / 2), h = static_cast<float>(c.sizePx);
        ExpectRect(op->rect, {std::round((200 - w) / 2), std::round((50 - h) / 2), w, h}, c.what);
    }
}

// A screen as the game's: a backdrop, the wave moving over it every frame, a screen of many parts
// and a hint fading in over it.
class LayersTest : public TreeDrawTest {
protected:
    LayersTest() {
        tree.SetMotion(true);
        canvas = &Add(root, "canvas", kCanvas);
        Picture(Add(*canvas, "back", kCanvas), "back");
        wave = &Add(*canvas, "wave", {0, 0, 100, 100});
        Picture(*wave, "wave");
        front = &Add(*canvas, "front", {0, 0, 500, 500});
        card = &Picture(*front, "card");
        // The card is the first part, so the loop starts at 1 and the front holds kLayerParts
        // pictures, enough to be kept as a layer. The small ones share a sprite name so that Frame
        // can strip them from its list at once.
        for (size_t i = 1; i < TreeDraw::kLayerParts; ++i) {
            std::string name = "part" + std::to_string(i);
            Picture(Add(*front, name.c_str(), {10.0f * static_cast<float>(i), 10, 5, 5}), "part");
        }
    }
    // The next frame, the wave a little further on. Every other frame is fingerprinted first, as
    // the window does before it draws, and its walk reuses the numbers that made.
    std::vector<std::string> Frame() {
        // Moving the wave changes it on each frame, so it stays out of the layers and the screen
        // never stands still as a whole.
        wave->worldRect.x += 10;
        m_time += 0.2;
        // Odd frames take the fingerprint first and even ones go straight to drawing; both ways
        // must lead to the same layers on the same frames.
        if (++m_frames % 2) tree.Fingerprint(root, box, m_time);
        Draw(m_time);
        std::vector<std::string> drawn = painter.Drawn();
        std::erase(drawn, "part");
        return drawn;
    }
    host::Node* canvas = nullptr;
    host::Node* wave = nullptr;
    host::Node* front = nullptr;
    host::Image* card = nullptr;
    double m_time = 0;
    int m_frames = 0;
};

TEST_F(LayersTest, AStillScreenIsKeptAsALayerWhileTheBackgroundMoves) {
    using Names = std::vector<std::string>;
    host::Node& hint = Add(*canvas, "hint", {0, 600, 500, 100});
    // Frames are 0.2 s apart, so the hint is drawn at 0, 0.4, 0.8 and then full strength from the
    // fourth frame on. Only after that can it begin to count as still.
    hint.Add<host::FadeIn>().seconds = 0.5f;
    Picture(hint, "hint");
    // In the longer lists below, the first "layer 0" is the start of drawing into the layer and
    // the one after "end" is the finished layer being laid on the screen.
    const Names asItIs{"back", "wave", "card", "hint"};
    for (int i = 0; i < TreeDraw::kStillFrames; ++i) EXPECT_EQ(Frame(), asItIs) << "not still long enough, frame " << i;
    // The backdrop alone is not worth a layer; the hint is still fading.
    EXPECT_EQ(Frame(), (Names{"back", "wave", "layer 0", "card", "end", "layer 0", "hint"}));
    EXPECT_EQ(Frame(), (Names{"back", "wave", "layer 0", "hint"})) << "kept: nothing of it drawn";
    EXPECT_EQ(painter.asked, (Names{"back", "wave", "hint"})) << "nor its pictures asked for";
    // The hint, done fading, has stayed the same long enough: the layer is drawn again with it.
    Names drawn;
    // The loop stops at the first frame that redraws the layer. Its bound makes the test fail if
    // the hint is not taken in within kStillFrames frames.
    for (int i = 0;
         i < TreeDraw::kStillFrames && drawn != Names{"back", "wave", "layer 0", "card", "hint", "end", "layer 0"}; ++i)
        drawn = Frame();
    EXPECT_EQ(drawn, (Names{"back", "wave", "layer 0", "card", "hint", "end", "layer 0"}));
    EXPECT_EQ(Frame(), (Names{"back", "wave", "layer 0"}));

    // The painter lost its layers (its device reset): the layer is drawn again, not laid over empty.
    painter.held.clear();
    // The contents were already known to be still, so the layer is made again in the same frame
    // with no new wait of kStillFrames.
    EXPECT_EQ(Frame(), (Names{"back", "wave", "layer 0", "card", "hint", "end", "layer 0"}));
    EXPECT_EQ(Frame(), (Names{"back", "wave", "layer 0"}));

    card->color = {1, 0, 0, 1};
    EXPECT_EQ(Frame(), asItIs) << "a change in the screen draws it as it is";
    // While the hint was in the layer it was not drawn on its own. Its fade has to be remembered
    // through those frames, or it would start from 0 here as if just shown.
    EXPECT_NEAR(painter.Find("hint")->color.a, 1, 1e-5) << "a fade kept in a layer does not start again";

    // Layers off, or a painter that keeps none: everything drawn as it is.
    tree.SetLayers(false);
    // One frame more than it takes for a layer to appear when they are allowed.
    for (int i = 0; i < TreeDraw::kStillFrames + 1; ++i) EXPECT_EQ(Frame(), asItIs);
    tree.SetLayers(true);
    painter.layers = false;
    for (int i = 0; i < TreeDraw::kStillFrames + 1; ++i) EXPECT_EQ(Frame(), asItIs);
}

TEST_F(TreeDrawTest, ACoverKeptInALayerStillEndsWhatItHides) {
    tree.SetMotion(true);
    host::Node& canvas = Add(root, "canvas", kCanvas);
    Picture(Add(canvas, "under", kCanvas), "under");
    // An opaque picture over the whole canvas with a screen on it, then the wave and a label.
    host::Node& splash = Add(canvas, "splash", kCanvas);
    Picture(splash, "logo");
    // With these parts the splash is large enough to be kept as a layer together with its opaque
    // picture.
    for (size_t i = 0; i < TreeDraw::kLayerParts; ++i) Picture(Add(splash, "part", {0, 0, 5, 5}), "part");
    host::Node& wave = Add(canvas, "wave", {0, 0, 100, 100});
    Picture(wave, "wave");
    Picture(Add(canvas, "label", {0, 0, 500, 100}), "label");
    std::vector<std::string> drawn;
    // The splash is drawn as it is for kStillFrames frames, goes into a layer on the next, and on
    // the last one only the kept layer is laid down. On that frame the opaque picture itself is
    // not drawn, yet "under" must still be left out.
    for (int i = 0; i < TreeDraw::kStillFrames + 2; ++i) {
        wave.worldRect.x += 10;
        Draw(0.2 * i);
        drawn = painter.Drawn();
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"layer 0", "wave", "label"}))
        << "what follows a kept cover is drawn; what it hides is not";
}

TEST(CounterRolls, ANewValueRollsFromWhatWasShownAndOddTextShowsAsItIs) {
    CounterRolls rolls;
    // Only the address matters: it is the key under which the counter's state is kept.
    int label = 0;
    uint64_t draw = 0;
    // Each call takes the next draw number, so the counter sees the label as drawn without a
    // break.
    auto at = [&](const std::string& text, double time) { return rolls.Shown(&label, text, time, ++draw); };
    EXPECT_EQ(at("100", 0), "100") << "first shown: no roll";
    EXPECT_EQ(at("200", 1.0), "100") << "the roll starts where it was";
    // The roll takes 0.3 s, so half of it has passed: 1 - 0.5 * 0.5 = 0.75, and 100 + 0.75 * 100 =
    // 175.
    EXPECT_EQ(at("200", 1.15), "175") << "eased: three quarters of the way at half the time";
    // The new roll starts from the 175 last shown, not from about 189, where the old roll would
    // have got to by 1.2. It ends 0.3 s later, at 1.5.
    EXPECT_EQ(at("150", 1.2), "175") << "a change mid-roll starts from what shows";
    EXPECT_EQ(at("150", 1.5), "150");
    EXPECT_EQ(at("1.5", 1.6), "1.5");
    EXPECT_EQ(at("<COLOR=#ffffff>7</COLOR>", 1.7), "<COLOR=#ffffff>7</COLOR>");
    EXPECT_EQ(at("1.234568E+07", 1.8), "1.234568E+07");
    // The skipped number is what marks the gap: without it the next value would be a change to
    // roll to.
    ++draw;  // not drawn for a frame: shown anew, no roll
    EXPECT_EQ(at("900", 2.0), "900");
    // A number beyond the last draw makes the label's state out of date, so nothing is left.
    rolls.Forget(draw + 1);
    EXPECT_EQ(rolls.Size(), 0u);
}

TEST_F(TreeDrawTest, AFocusedFieldsCaretStandsWhereItsCaretIs) {
    root.worldRect = kCanvas;
    host::Node& node = Add(root, "field", {100, 100, 400, 40});
    host::Text& label = Label(node, "abcd");
    label.bestFit = false;
    label.fontSize = 20;  // 10 px a letter
    label.alignment = host::Align::Left;
    auto& field = node.Add<host::InputField>();
    field.text = label.text;
    field.textComponent = &label;
    field.focused = true;
    struct Case {
        size_t fromEnd;
        bool keepLines;
        float x;  // the bar's left edge: a pixel after the caret
    };
    // The label starts at 100 with letters of 10 px, so the end of "abcd" is at 140 and the bar at
    // 141. One letter back from the end gives 131, four give 101. Without laid-out lines only the
    // caret at the end is checked, where the width of the run is enough to place it.
    for (const Case& c : {Case{0, true, 141}, Case{1, true, 131}, Case{4, true, 101}, Case{0, false, 141}}) {
        field.caretFromEnd = c.fromEnd;
        painter.keepLines = c.keepLines;
        Draw();
        // The bar is drawn after the label, so it is the last thing in the log.
        const Op& bar = painter.ops.back();
        EXPECT_EQ(bar.what, "rect");
        EXPECT_FLOAT_EQ(bar.rect.x, c.x) << c.fromEnd << (c.keepLines ? " with lines" : " without");
        EXPECT_FLOAT_EQ(bar.rect.h, 20);
    }
    // Both texts are cleared together. The painter then returns no run to measure, so the caret
    // has to be placed from the label's own box: its left edge at 100 plus one pixel.
    label.text = field.text = "";  // an empty field: where the first letter would stand
    Draw();
    EXPECT_FLOAT_EQ(painter.ops.back().rect.x, 101);
}

}  // namespace
}  // namespace platform::core::draw

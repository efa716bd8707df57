/*
 * Tests how SpriteCache turns manifest names into SDL textures, using real SVG and PNG files and a
 * software renderer that needs no window. A fixture gives each test its own temporary folder,
 * manifest and in-memory log; a test writes its pictures, then builds a cache over the three and
 * asks for textures. Texture width is the main probe, since it reveals which picture or raster
 * size was chosen. The log is the second: working pictures should leave it empty, and a broken one
 * should add a single line.
 */
#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "host/Log.h"
#include "platform/assets/Manifest.h"

namespace platform::sdl {
namespace {

class SpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps parallel runs and neighbouring tests out of each other's
        // files.
        m_dir =
            std::filesystem::temp_directory_path() / ("fray_sprites_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A parameterised test's name contains a slash, as in
        // "GiveThePlaceholderAndOneLogLine/EmptyFile", so the path can be more than one level deep
        // and needs create_directories.
        std::filesystem::create_directories(m_dir);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first. Each cache is a local of its test
        // body and is already destroyed by now, while its renderer was still alive.
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        // With an error_code, remove_all reports a failed cleanup here instead of throwing out of
        // the teardown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    void Write(const std::string& name, const std::string& file, const std::string& contents) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before a cache reads them.
        std::ofstream(m_dir / file) << contents;
        m_manifest.Add(name, (m_dir / file).string());
    }
    static int WidthOf(SDL_Texture* t) {
        // Stays 0 if the query fails, which then shows up as a wrong width in the calling test.
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }

    std::filesystem::path m_dir;
    Manifest m_manifest;
    host::MemoryLog m_log;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

// Differs from kFixed only in having a viewBox. Both are 64 by 32, hence the aspect of 2.0 and the
// width of 64 expected below.
const char* kScalable = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
                        R"(<rect width="64" height="32" fill="#ff8a2b"/></svg>)";
const char* kFixed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
                     R"(<rect width="64" height="32" fill="#ff8a2b"/></svg>)";

TEST_F(SpriteCacheTest, KnowsTheManifestsNames) {
    Write("Token", "token.svg", kScalable);
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    EXPECT_TRUE(cache.Has("Token"));
    // The file is token.svg, so this also shows that the file's stem is not taken for a name.
    EXPECT_FALSE(cache.Has("token"));  // names are case-sensitive
    EXPECT_FALSE(cache.Has("Other"));
}

TEST_F(SpriteCacheTest, SvgIsDrawnAtItsOwnSizeThenSharperWhenShownLarger) {
    Write("Token", "token.svg", kScalable);
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    SDL_Texture* small = cache.Get("Token");
    ASSERT_FALSE(cache.IsPlaceholder(small));
    EXPECT_EQ(WidthOf(small), 64);
    EXPECT_FLOAT_EQ(cache.Aspect("Token"), 2.0f);
    EXPECT_EQ(WidthOf(cache.Get("Token", 70, 35)), 64);  // a little larger is not worth a redraw
    int large = WidthOf(cache.Get("Token", 500, 250));
    // Allows a texture to be stretched by up to a quarter: 400 * 5 / 4 is 500 and passes, while
    // 399 gives 498 and fails.
    EXPECT_GE(large * 5 / 4, 500);
    EXPECT_LE(large, SpriteCache::kMaxRasterSide);
    EXPECT_FLOAT_EQ(cache.Aspect("Token"), 2.0f);
    // Width is the longer side of this picture, so the cap lands on it exactly.
    EXPECT_EQ(WidthOf(cache.Get("Token", 5000, 2500)), SpriteCache::kMaxRasterSide);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(SpriteCacheTest, SvgWithoutAViewBoxKeepsItsOwnSize) {
    Write("Fixed", "fixed.svg", kFixed);
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    EXPECT_EQ(WidthOf(cache.Get("Fixed", 512, 256)), 64);
    EXPECT_FALSE(cache.IsPlaceholder(cache.Get("Fixed")));
}

TEST_F(SpriteCacheTest, PngLoads) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (m_dir / "p.png").c_str()), 0);
    SDL_FreeSurface(s);
    m_manifest.Add("Png", (m_dir / "p.png").string());
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    SDL_Texture* t = cache.Get("Png");
    EXPECT_FALSE(cache.IsPlaceholder(t));
    EXPECT_EQ(WidthOf(t), 20);
}

// Pictures rasterised at build time: the half-size one while it is sharp enough, then the full-size
// one, and the SVG itself only beyond that.
TEST_F(SpriteCacheTest, PrerenderedPicturesAreUsedUpToTheirSizeThenTheSvg) {
    Write("Token", "token.svg", kScalable);
    std::filesystem::path pictures = m_dir / "pictures";
    std::filesystem::create_directories(pictures);
    auto png = [&](const char* file, int w, int h, Uint8 alpha) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 138, 43, alpha));
        ASSERT_EQ(IMG_SavePNG(s, (pictures / file).c_str()), 0);
        SDL_FreeSurface(s);
    };
    png("token@half.png", 32, 16, 255);
    png("token@full.png", 64, 32, 255);
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    cache.UsePrerendered(m_dir.string(), pictures.string());
    // Asking whether it hides what is under it decodes only the half-size picture.
    EXPECT_TRUE(cache.Opaque("Token"));
    EXPECT_EQ(WidthOf(cache.Get("Token")), 32);
    EXPECT_EQ(WidthOf(cache.Get("Token", 30, 15)), 32);
    // 60 is well past the 32-pixel picture even with a quarter of stretch (40), so the full-size
    // one takes over; 500 is likewise past 64.
    EXPECT_EQ(WidthOf(cache.Get("Token", 60, 30)), 64);
    EXPECT_GE(WidthOf(cache.Get("Token", 500, 250)) * 5 / 4, 500);
    EXPECT_TRUE(m_log.Lines().empty());
}

// A screen left behind lets its pictures go; one asked for again is simply loaded again.
TEST_F(SpriteCacheTest, PicturesUnusedForAWhileAreDroppedAndLoadAgain) {
    Write("Kept", "kept.svg", kScalable);
    Write("Left", "left.svg", kScalable);
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    ASSERT_FALSE(cache.IsPlaceholder(cache.Get("Kept")));
    ASSERT_FALSE(cache.IsPlaceholder(cache.Get("Left")));
    SDL_Delay(300);
    // Asking again after the delay renews only this picture's last use. "Left" is now at least 300
    // ms old, beyond the 0.25 s limit, while "Kept" is fresh.
    cache.Get("Kept", 64, 32);
    cache.DropUnused(0.25);
    EXPECT_EQ(cache.Loaded(), 1u) << "only the picture asked for lately stays";
    SDL_Texture* again = cache.Get("Left");
    EXPECT_FALSE(cache.IsPlaceholder(again));
    EXPECT_EQ(WidthOf(again), 64);
    EXPECT_FLOAT_EQ(cache.Aspect("Left"), 2.0f);
    EXPECT_EQ(cache.Loaded(), 2u);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(SpriteCacheTest, OnlyPicturesWithoutAnySeeThroughPixelAreOpaque) {
    Write("Solid", "solid.svg", kScalable);
    Write("Round", "round.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
          R"(<circle cx="16" cy="16" r="16" fill="#ff8a2b"/></svg>)");
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    EXPECT_TRUE(cache.Opaque("Solid"));
    EXPECT_FALSE(cache.Opaque("Round"));
    EXPECT_FALSE(cache.Opaque("NotInTheManifest"));
}

struct BadCase {
    const char* name;
    const char* file;  // written into the folder unless null
    // Null with a file name set means a manifest entry whose file does not exist; an empty string
    // means a file that exists with no bytes.
    const char* contents;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadCase's namespace;
// failures then print the case name.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadPictures : public SpriteCacheTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadPictures, GiveThePlaceholderAndOneLogLine) {
    const BadCase& c = GetParam();
    if (c.file && c.contents)
        Write("Bad", c.file, c.contents);
    else if (c.file)
        m_manifest.Add("Bad", (m_dir / c.file).string());
    SpriteCache cache(m_renderer, m_manifest, &m_log);
    // Repeated requests for the same bad name check that the failure is remembered: the log must
    // hold one line after three calls, not three.
    for (int i = 0; i < 3; ++i) {
        SDL_Texture* t = cache.Get("Bad", 100, 100);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(cache.IsPlaceholder(t));
    }
    EXPECT_EQ(m_log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPictures,
                         ::testing::Values(BadCase{"NotInTheManifest", nullptr, nullptr},
                                           BadCase{"FileMissing", "gone.svg", nullptr},
                                           BadCase{"EmptyFile", "empty.svg", ""},
                                           BadCase{"NotAnSvg", "junk.svg", "<<<not svg"},
                                           BadCase{"NotAPng", "junk.png", "PNG? no"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::sdl

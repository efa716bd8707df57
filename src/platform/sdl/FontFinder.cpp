#include "platform/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

namespace platform::sdl {

namespace {

// Letters a Russian, Ukrainian or Belarusian name needs beyond the basic Cyrillic block's core.
constexpr FcChar32 kNeeded[] = {'A', 0x0416 /* Ж */, 0x044F /* я */, 0x0456 /* і */, 0x0457 /* ї */, 0x045E /* ў */};

bool Covers(FcPattern* font) {
    FcCharSet* chars = nullptr;
    // The character set still belongs to the pattern, so it is not freed here.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return false;
    for (FcChar32 c : kNeeded)
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

std::string FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

bool Scalable(FcPattern* font) {
    FcBool scalable = FcFalse;
    return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

std::string BestMatch(FcConfig* config) {
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
    if (!want) return {};
    FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>("ru"));
    // Both substitutions must be done before FcFontMatch: the first applies the user's
    // configuration rules, the second fills in what the pattern still leaves open.
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, want, &result);
    std::string path;
    // FcFontMatch returns the nearest font it has, even one that lacks what was asked for, so the
    // result has to be checked.
    if (match && Scalable(match) && Covers(match)) path = FileOf(match);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(want);
    return path;
}

// Any scalable font with Cyrillic, the boldest first.
std::string AnyCyrillic(FcConfig* config) {
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>("ru"));
    FcPatternAddBool(want, FC_SCALABLE, FcTrue);
    // Listed patterns carry only the fields named here. Without FC_CHARSET Covers would refuse
    // every font, and without FC_FILE there would be no path to return.
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_CHARSET, FC_SCALABLE, nullptr);
    FcFontSet* fonts = FcFontList(config, want, fields);
    std::string best;
    int bestWeight = -1;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!Covers(font)) continue;
        // A font that reports no weight counts as 0, which still beats the starting -1. On a tie
        // the earlier font stays: weights 80, 200, 200 pick the second.
        int weight = 0;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        if (weight > bestWeight) {
            bestWeight = weight;
            best = FileOf(font);
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(want);
    return best;
}

}  // namespace

std::string FontFinder::BoldCyrillic() {
    // Where Debian's fonts-dejavu-core puts the face: opening it by path skips fontconfig's cache
    // read, a noticeable share of start-up.
    struct stat info {};
    if (stat(kDejaVuBold, &info) == 0 && S_ISREG(info.st_mode)) return kDejaVuBold;
    return AskFontconfig();
}

std::string FontFinder::AskFontconfig() {
    // A private configuration, so nothing of fontconfig stays alive in the process afterwards.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string path = BestMatch(config);
    if (path.empty()) path = AnyCyrillic(config);
    FcConfigDestroy(config);
    return path;
}

}  // namespace platform::sdl

/*
 * Builds the map from sprite names to picture paths by walking the asset folder and parsing each
 * manifest.txt it meets. Load fills a local Manifest through Add, and PathOf then looks names up
 * in it.
 */
#include "platform/assets/Manifest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string Manifest::DefaultAssetDir() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("FRAY_ASSETS"); env && *env) return env;
    return FRAY_ASSET_DIR;
}

Manifest Manifest::Load(const std::string& assetDir) {
    namespace fs = std::filesystem;
    Manifest manifest;
    std::error_code ec;
    if (!fs::is_directory(assetDir, ec)) return manifest;
    for (auto& entry : fs::recursive_directory_iterator(assetDir, ec)) {
        if (entry.path().filename() != "manifest.txt") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::string_view view = Trim(line);
            if (view.empty() || view.front() == '#') continue;
            // The first '=' splits the line, so a file name may contain one but a sprite name may
            // not.
            size_t eq = view.find('=');
            if (eq == std::string_view::npos) continue;
            std::string_view name = Trim(view.substr(0, eq));
            std::string_view file = Trim(view.substr(eq + 1));
            if (name.empty() || file.empty()) continue;
            // File names are relative to the folder of their own manifest. A name repeated later
            // in a manifest replaces the earlier path.
            manifest.Add(std::string(name), (entry.path().parent_path() / std::string(file)).string());
        }
    }
    return manifest;
}

std::string Manifest::PathOf(std::string_view sprite) const {
    auto it = m_files.find(sprite);
    return it == m_files.end() ? std::string{} : it->second;
}

}  // namespace platform

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The sprite manifest: every assets/<folder>/manifest.txt maps sprite names to picture files
// ("name = file.svg", one a line, # comments). Both platforms read it, so the headless host knows
// the same names the window draws.
class Manifest {
public:
    // Reads every manifest below the asset folder; a missing folder gives an empty manifest.
    static Manifest Load(const std::string& assetDir);
    // The folder given at build time, or $FRAY_ASSETS when set.
    static std::string DefaultAssetDir();

    bool Has(std::string_view sprite) const { return m_files.find(sprite) != m_files.end(); }
    // Full path of the sprite's file, or "" when the manifest has no such sprite.
    std::string PathOf(std::string_view sprite) const;
    size_t Size() const { return m_files.size(); }
    const std::map<std::string, std::string, std::less<>>& Files() const { return m_files; }

    void Add(std::string sprite, std::string path) { m_files[std::move(sprite)] = std::move(path); }

private:
    std::map<std::string, std::string, std::less<>> m_files;
};

}  // namespace platform

// The game program. Until the game's own boot scene exists it opens the
// engine's check scene: sprites, materials, a label in each language, a sound
// and particles.
#include "engine/io/Paths.h"
#include "engine/platform/App.h"
#include "engine/platform/CommandLine.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "platform/device/QXOnlineChecker.h"
#include "toolkit/core/ToolkitComponents.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Assets next to the program win over the source tree the build came from.
std::filesystem::path FindAssets(const char* argv0) {
    std::error_code ec;
    const auto beside =
        std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec).parent_path() / "assets";
    if (!ec && std::filesystem::is_directory(beside / "Shaders", ec)) {
        return beside;
    }
    return std::filesystem::path(VORLA_SOURCE_DIR) / "assets";
}

} // namespace

int main(int argc, char** argv) {
    // "--gallery" opens the toolkit's widget gallery, a development aid;
    // "--online" and "--offline" pin the online check, the last one given
    // winning; every other option is the engine's.
    std::vector<const char*> args;
    bool gallery = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && arg == "--gallery") {
            gallery = true;
        } else if (i > 0 && (arg == "--online" || arg == "--offline")) {
            QXOnlineChecker::SetForced(arg == "--online");
        } else {
            args.push_back(argv[i]);
        }
    }
    std::string error;
    const auto options = eng::CommandLine::Parse(int(args.size()), args.data(), error);
    if (!options) {
        std::fprintf(stderr, "vorlamere: %s\nTry \"vorlamere --help\".\n", error.c_str());
        return eng::CommandLine::kBadOptionExitCode;
    }
    if (options->m_Help) {
        std::fputs(eng::CommandLine::Usage("vorlamere").c_str(), stdout);
        std::fputs("  --gallery               open the widget gallery instead of the game\n", stdout);
        std::fputs("  --online, --offline     take the device as online or offline, whatever its network\n",
                   stdout);
        return 0;
    }
    eng::App::Settings settings;
    settings.m_Options = *options;
    settings.m_ShaderDir = FindAssets(argv[0]) / "Shaders";
    if (gallery) {
        tk::ToolkitComponents::Register();
        eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "tests" / "toolkit" / "data");
        return eng::App::Run(settings, [](eng::App&, std::string& bootError) {
            if (eng::Instantiate("Gallery", nullptr, &bootError) == nullptr) {
                bootError = "the widget gallery does not open: " + bootError;
                return false;
            }
            return true;
        });
    }
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "tests" / "engine_gfx" / "data");
    return eng::App::Run(settings, [](eng::App&, std::string& bootError) {
        if (!eng::Scenes::Load("CheckScene")) {
            bootError = "the check scene does not open";
            return false;
        }
        return true;
    });
}

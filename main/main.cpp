// The game program. Until the game's own boot scene exists it opens the
// engine's check scene: sprites, materials, a label in each language, a sound
// and particles.
#include "app/registry/QXGameComponents.h"
#include "app/scene/QXSceneFramework_DevStage.h"
#include "app/start/QXMain.h"
#include "engine/core/Object.h"
#include "engine/io/Paths.h"
#include "engine/platform/App.h"
#include "engine/platform/CommandLine.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "platform/device/QXOnlineChecker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Assets next to the program win over the source tree the build came from.
std::filesystem::path FindAssets(const char* argv0) {
    // Errors go into ec instead of being thrown, so a program path that cannot be resolved falls
    // through to the source tree.
    std::error_code ec;
    const auto beside =
        std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec).parent_path() / "assets";
    // The Shaders folder is the test, so an assets folder without it is passed over.
    if (!ec && std::filesystem::is_directory(beside / "Shaders", ec)) {
        return beside;
    }
    return std::filesystem::path(VORLA_SOURCE_DIR) / "assets";
}

// The program's own options, taken off before the engine reads the rest.
struct GameOptions {
    bool m_Gallery = false;
    // Empty means no dev stage was asked for; main uses its presence to choose that start, and the
    // level counts only then.
    std::optional<QXFieldType> m_DevStageType;
    int m_DevStageLevel = 0;
    // The online check's answer whatever the network says; the last option given wins.
    std::optional<bool> m_Online;
};

// One row of the option table, which drives both parsing and the help text. Arguments are named in
// a single string separated by single spaces, and their number is worked out from it.
struct GameOption {
    std::string_view m_Name;
    std::string_view m_Arguments;
    std::string_view m_Help;
    // False when the arguments are wrong; error says why.
    bool (*m_Take)(GameOptions& options, const char* const* arguments, std::string& error);
};

// "normal", "hard", "daily", "dailyrandom" or their numbers.
std::optional<QXFieldType> ParseFieldType(std::string_view text) {
    constexpr std::pair<std::string_view, QXFieldType> kNames[] = {
        {"normal", QXFieldType::Normal},
        {"hard", QXFieldType::Hard},
        {"daily", QXFieldType::Daily},
        {"dailyrandom", QXFieldType::DailyRandom},
    };
    // Matching ignores case and also accepts the enum's number: "Daily", "daily" and "2" all give
    // Daily. The unsigned char parameter keeps tolower within its valid range for bytes above 127.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, type] : kNames) {
        if (lower == name || lower == std::to_string(static_cast<int>(type))) {
            return type;
        }
    }
    return std::nullopt;
}

bool ParseLevel(std::string_view text, int& level) {
    // The whole text must be a positive number that fits an int: "12" passes, while "12a" stops
    // early, "0" fails the range test and an empty text is an error. Since level may already be
    // written when this returns false, callers must go by the result.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    return ec == std::errc() && end == text.data() + text.size() && level > 0;
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. A new row is picked up by the parser and the help without further changes.
constexpr GameOption kGameOptions[] = {
    {"--gallery", "", "open the widget gallery instead of the game",
     [](GameOptions& options, const char* const*, std::string&) {
         options.m_Gallery = true;
         return true;
     }},
    {"--dev-stage", "TYPE LEVEL", "play one stage straight away (TYPE normal, hard, daily or dailyrandom)",
     [](GameOptions& options, const char* const* arguments, std::string& error) {
         // Both arguments are present here, because TakeGameOptions checks the count before
         // calling m_Take.
         options.m_DevStageType = ParseFieldType(arguments[0]);
         if (!options.m_DevStageType || !ParseLevel(arguments[1], options.m_DevStageLevel)) {
             error = "--dev-stage wants a stage type (normal, hard, daily, dailyrandom) and a level from 1";
             return false;
         }
         return true;
     }},
    {"--online", "", "take the device as online, whatever its network says",
     [](GameOptions& options, const char* const*, std::string&) {
         options.m_Online = true;
         return true;
     }},
    {"--offline", "", "take the device as offline, whatever its network says",
     [](GameOptions& options, const char* const*, std::string&) {
         options.m_Online = false;
         return true;
     }},
};

int ArgumentCount(const GameOption& option) {
    int count = 0;
    for (std::size_t i = 0; i < option.m_Arguments.size(); ++i) {
        // Counts word starts: "TYPE LEVEL" has one at index 0 and one after the space, giving 2,
        // and an empty string gives 0.
        count += (i == 0 || option.m_Arguments[i - 1] == ' ') ? 1 : 0;
    }
    return count;
}

// Leaves the engine's options in args; false with error on a bad game option.
bool TakeGameOptions(int argc, char** argv, GameOptions& options, std::vector<const char*>& args,
                     std::string& error) {
    for (int i = 0; i < argc; ++i) {
        const GameOption* found = nullptr;
        for (const GameOption& option : kGameOptions) {
            // The program name at index 0 is never matched as an option, so it reaches the
            // engine's parser in its usual place.
            if (i > 0 && std::string_view(argv[i]) == option.m_Name) {
                found = &option;
            }
        }
        if (found == nullptr) {
            // The pointers are borrowed from argv, not copied. Unknown options are kept too,
            // leaving the engine's parser to judge them.
            args.push_back(argv[i]);
            continue;
        }
        const int count = ArgumentCount(*found);
        // The last argument sits at i + count and must lie below argc. For "program --dev-stage
        // normal", argc is 3, i is 1 and count is 2, so 3 >= 3 reports the missing level.
        if (i + count >= argc) {
            error = std::string(found->m_Name) + " wants " + std::string(found->m_Arguments);
            return false;
        }
        if (!found->m_Take(options, argv + i + 1, error)) {
            return false;
        }
        // Steps over the arguments just used; the loop's own increment passes the option itself.
        i += count;
    }
    return true;
}

std::string GameUsage() {
    std::string text;
    for (const GameOption& option : kGameOptions) {
        std::string left(2, ' ');
        left.append(option.m_Name);
        if (!option.m_Arguments.empty()) {
            left.push_back(' ');
            left.append(option.m_Arguments);
        }
        // Pads the left column to 26 characters, with at least one space before the help text. "
        // --dev-stage TYPE LEVEL" is 24 long and becomes 26; an entry of 30 would become 31.
        left.resize(std::max<std::size_t>(left.size() + 1, 26), ' ');
        text.append(left).append(option.m_Help).push_back('\n');
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    GameOptions game;
    std::vector<const char*> args;
    std::string error;
    // Game options come out first, since the engine's parser is then given only what remains in
    // args.
    if (!TakeGameOptions(argc, argv, game, args, error)) {
        std::fprintf(stderr, "vorlamere: %s\nTry \"vorlamere --help\".\n", error.c_str());
        return eng::CommandLine::kBadOptionExitCode;
    }
    const auto options = eng::CommandLine::Parse(int(args.size()), args.data(), error);
    if (!options) {
        std::fprintf(stderr, "vorlamere: %s\nTry \"vorlamere --help\".\n", error.c_str());
        return eng::CommandLine::kBadOptionExitCode;
    }
    // Help is the engine's usage followed by the game's rows, and it returns before any setting is
    // applied.
    if (options->m_Help) {
        std::fputs(eng::CommandLine::Usage("vorlamere").c_str(), stdout);
        std::fputs(GameUsage().c_str(), stdout);
        return 0;
    }
    // This tests whether an answer was given, not what it is: --offline holds false and still
    // forces the checker. Without either option nothing is forced.
    if (game.m_Online) {
        QXOnlineChecker::SetForced(*game.m_Online);
    }
    eng::App::Settings settings;
    settings.m_Options = *options;
    // Shaders come from the real assets folder in all three starts, even where the assets
    // directory set below points at test data.
    settings.m_ShaderDir = FindAssets(argv[0]) / "Shaders";
    // The engine's own components come with App; the game's and the toolkit's
    // are known before any template loads, whichever one it is.
    QXGameComponents::Register();
    // The gallery is tested first, so it wins when --dev-stage is given as well.
    if (game.m_Gallery) {
        eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "tests" / "toolkit" / "data");
        return eng::App::Run(settings, [](eng::App&, std::string& bootError) {
            if (eng::Instantiate("Gallery", nullptr, &bootError) == nullptr) {
                // Instantiate has written its reason into bootError; the prefix is added in front
                // so that the reason is kept.
                bootError = "the widget gallery does not open: " + bootError;
                return false;
            }
            return true;
        });
    }
    if (game.m_DevStageType) {
        eng::Paths::SetAssetsDir(FindAssets(argv[0]));
        // The game's boot, then that stage in place of the intro.
        QXSceneFramework_DevStage::SetStage(*game.m_DevStageType, game.m_DevStageLevel);
        return eng::App::Run(settings, [](eng::App&, std::string&) {
            // The start scene and load type are set on the component right after it is added,
            // before control returns to App.
            auto* boot = eng::Object::Create("Main")->AddComponent<QXMain>();
            boot->SetStartScene(QXSceneDefines::QXSceneType::Tool);
            boot->SetTagLoadType(QXTagLoadType::Release);
            return true;
        });
    }
    // With neither the gallery nor a dev stage chosen, the check scene is loaded from the engine's
    // test data.
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "tests" / "engine_gfx" / "data");
    return eng::App::Run(settings, [](eng::App&, std::string& bootError) {
        if (!eng::Scenes::Load("CheckScene")) {
            bootError = "the check scene does not open";
            return false;
        }
        return true;
    });
}

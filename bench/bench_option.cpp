// A change of the sound option from the pause popup's button to the preference
// file on disk: the record's text, the store's other entries and the atomic write.
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/prefs/QXPlayerPref.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct BenchFolder {
    BenchFolder() { std::filesystem::create_directories(m_Path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("vorla-bench-option-" + std::to_string(::getpid()));
};

void BM_OptionChangeToFlush(benchmark::State& state) {
    const BenchFolder folder;
    eng::Paths::SetPersistentDataDir(folder.m_Path);
    eng::Prefs::Reload();
    // A store as a played game leaves it: options, flags, a language and three stage slots.
    Module::QXPlayerPref::SetInt("VorlaTranslate1", 1);
    Module::QXPlayerPref::SetInt("IntersAdsShow", 1);
    for (int level = 1; level <= 60; ++level) {
        Module::QXPlayerPref::SetInt("ShowIngameNewObjectKey_" + std::to_string(level), 1);
    }
    for (const char* slot : {"NormalStageInfo", "HardStageInfo", "DailyStageInfo"}) {
        Module::QXPlayerPref::SetString(std::string("IngameData_") + slot + "_1.0.0.3",
                                        std::string(2048, 'x'));
    }
    QXOptionSystem options;
    options.Load();

    QXSoundOptionData sound = options.GetSoundOption();
    for (auto _ : state) {
        sound.m_SFXMute = !sound.m_SFXMute;
        options.SetSoundOption(sound);
    }
    options.Release();
    eng::Prefs::Reload();
    eng::Paths::SetPersistentDataDir({});
}
BENCHMARK(BM_OptionChangeToFlush)->Unit(benchmark::kMicrosecond);

} // namespace

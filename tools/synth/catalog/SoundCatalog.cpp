/*
 * Holds one table that ties a sound's id, name, type, path and volume to the function that renders
 * it. Manifest turns the rows into text and WriteAll turns them into WAV files, both walking the
 * same entries in the same order, so the listed paths and the written files agree. Building the
 * table renders nothing: a clip is computed only when WriteAll calls its render function.
 */
#include "tools/synth/catalog/SoundCatalog.h"

#include "tools/synth/catalog/EffectSounds.h"
#include "tools/synth/catalog/InterfaceSounds.h"
#include "tools/synth/catalog/MusicPieces.h"
#include "tools/synth/core/WavWriter.h"

#include <cstdio>

namespace synth {

namespace {

// Sound UIDs count in steps of 256 with 3 in the low byte, like the ids the game fixes.
constexpr std::uint32_t Uid(std::uint32_t serial) {
    // For example 0x1320 is 4896, and 4896 * 256 + 3 = 1253379. The ids written out as plain
    // numbers in the table follow the same pattern.
    return serial * 256 + 3;
}

// The lambda captures the index by value, so it stays valid after this function returns. The index
// is not checked against Styles(), which has five pieces, so it must stay within 0 to 4.
SoundEntry Music(std::uint32_t uid, const std::string& name, std::size_t piece) {
    return {uid, name, SoundType::BGM, "Sound/BGM/" + name, 0.6, false, [piece] {
                return music_pieces::Render(music_pieces::Styles()[piece]);
            }};
}

std::vector<SoundEntry> MakeEntries() {
    namespace ui = interface_sounds;
    namespace fx = effect_sounds;
    // Row order is the order of the manifest lines and of the written files. Paths must stay
    // unique, or a later clip would overwrite an earlier one.
    return {
        Music(1015811, "BGM_Ingame01", 0),
        Music(1016067, "BGM_Ingame02", 1),
        Music(1016323, "BGM_Ingame03", 2),
        Music(1016579, "BGM_Ingame04", 3),
        Music(1213955, "BGM_Ingame05", 4),
        {1214211, "BGM_Mute", SoundType::BGM, "Sound/BGM/BGM_Mute", 0.6, false, music_pieces::Mute},
        {1182979, "Ingame_BlockDragStart", SoundType::Effect, "Sound/Effect/Ingame_BlockDragStart", 0.8,
         false, fx::TilePickUp},
        {1183235, "Ingame_BlockDragEnd", SoundType::Effect, "Sound/Effect/Ingame_BlockDragEnd", 0.8, false,
         fx::TilePutDown},
        {1183491, "Ingame_BlockRotate", SoundType::Effect, "Sound/Effect/Ingame_BlockRotate", 0.8, false,
         fx::TileRotate},
        {Uid(0x1320), "Effect_FireworksPop01", SoundType::Effect, "Sound/Effect/Effect_FireworksPop01", 0.6,
         false, [] { return fx::FireworksPop(0); }},
        {Uid(0x1321), "Effect_FireworksPop02", SoundType::Effect, "Sound/Effect/Effect_FireworksPop02", 0.6,
         false, [] { return fx::FireworksPop(1); }},
        {Uid(0x1322), "Effect_FireworksPop03", SoundType::Effect, "Sound/Effect/Effect_FireworksPop03", 0.6,
         false, [] { return fx::FireworksPop(2); }},
        {Uid(0x1300), "UI_ButtonClick", SoundType::UI, "Sound/UI/UI_ButtonClick", 0.7, false,
         ui::ButtonClick},
        {Uid(0x1301), "UI_ButtonHover", SoundType::UI, "Sound/UI/UI_ButtonHover", 0.5, false,
         ui::ButtonHover},
        {Uid(0x1302), "UI_ButtonPress", SoundType::UI, "Sound/UI/UI_ButtonPress", 0.7, false,
         ui::ButtonPress},
        {Uid(0x1303), "UI_PopupOpen", SoundType::UI, "Sound/UI/UI_PopupOpen", 0.7, false, ui::PopupOpen},
        {Uid(0x1304), "UI_PopupClose", SoundType::UI, "Sound/UI/UI_PopupClose", 0.7, false, ui::PopupClose},
        {Uid(0x1305), "UI_Refuse", SoundType::UI, "Sound/UI/UI_Refuse", 0.7, false, ui::Refuse},
        {Uid(0x1306), "UI_Coin", SoundType::UI, "Sound/UI/UI_Coin", 0.7, false, ui::Coin},
        {Uid(0x1307), "UI_Star", SoundType::UI, "Sound/UI/UI_Star", 0.8, false, ui::Star},
        {Uid(0x1308), "UI_Reward", SoundType::UI, "Sound/UI/UI_Reward", 0.8, false, ui::Reward},
        {Uid(0x1309), "UI_StageClear", SoundType::UI, "Sound/UI/UI_StageClear", 0.9, false, ui::StageClear},
        {Uid(0x130A), "UI_DailyBoxOpen", SoundType::UI, "Sound/UI/UI_DailyBoxOpen", 0.8, false,
         ui::DailyBoxOpen},
    };
}

} // namespace

const std::vector<SoundEntry>& SoundCatalog::Entries() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<SoundEntry> entries = MakeEntries();
    return entries;
}

std::string SoundCatalog::Manifest() {
    std::string text = "# The game's sound table, one clip a line, fields separated by tabs:\n"
                       "# UID, Name, SoundType (BGM 0, UI 1, Effect 2), SoundClip (under assets/Resources,\n"
                       "# without extension), Volume, IsLoop. Written by vorla_synth --list.\n";
    // The first row comes out as 1015811, BGM_Ingame01, 0, Sound/BGM/BGM_Ingame01, 0.60, false,
    // with tabs between the fields.
    for (const SoundEntry& e : Entries()) {
        char volume[32];
        std::snprintf(volume, sizeof volume, "%.2f", e.volume);
        text += std::to_string(e.uid);
        text += '\t';
        text += e.name;
        text += '\t';
        // The enum's numeric value goes into the text, so renumbering SoundType changes the table.
        text += std::to_string(static_cast<int>(e.type));
        text += '\t';
        text += e.path;
        text += '\t';
        text += volume;
        text += '\t';
        text += e.loop ? "true" : "false";
        text += '\n';
    }
    return text;
}

bool SoundCatalog::WriteAll(const std::filesystem::path& resourcesDir, std::string& error) {
    // Clips are rendered and written one at a time. On a failure the files already written stay on
    // disk, and error is set only then.
    for (const SoundEntry& e : Entries()) {
        const std::filesystem::path file = resourcesDir / (e.path + ".wav");
        if (!WavWriter::Write(file, e.render())) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

} // namespace synth

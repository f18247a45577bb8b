/*
 * Loads font objects from small JSON files and keeps them by path in a map that lives as long as
 * the program. Find consults the map and calls LoadUIFont on a miss, which in turn looks up the
 * named font in the shared Library.
 */
#include "toolkit/render/UIFonts.h"

#include "engine/gfx/text/FontLibrary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "toolkit/render/UIFont.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace tk {
namespace {

std::unique_ptr<UIFont> LoadUIFont(std::string_view path) {
    const auto file = eng::Resources::Locate(path, {".json"});
    if (!file) {
        return nullptr;
    }
    const auto text = eng::Files::ReadAll(*file);
    // With exceptions switched off, bad JSON yields a discarded value, and an unreadable file
    // yields null. Neither is an object, so both end in the warning below.
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto name = json.is_object() ? json.find("dynamicFont") : json.end();
    if (!json.is_object() || name == json.end() || !name->is_string()) {
        eng::Log::Warning("font object " + file->string() + ": no \"dynamicFont\" name");
        return nullptr;
    }
    eng::FontLibrary& library = UIFonts::Library();
    eng::Font* font = library.Get(name->get<std::string>());
    if (font == nullptr) {
        eng::Log::Warning("font object " + file->string() + ": no font \"" + name->get<std::string>() + "\"");
        // UIFont takes a reference and needs some font, so an unknown name still gives a usable
        // object.
        font = &library.Default();
    }
    return std::make_unique<UIFont>(std::string(path), *font);
}

} // namespace

eng::FontLibrary& UIFonts::Library() {
    static eng::FontLibrary library;
    return library;
}

UIFont* UIFonts::Find(std::string_view path) {
    // Misses are kept too, so a label naming a missing font looks only once.
    static std::map<std::string, std::unique_ptr<UIFont>, std::less<>> fonts;
    if (const auto it = fonts.find(path); it != fonts.end()) {
        return it->second.get();
    }
    // The map holds pointers, so a UIFont keeps its address while later paths are added.
    return fonts.emplace(std::string(path), LoadUIFont(path)).first->second.get();
}

} // namespace tk

// Text tag reader on arbitrary text. The first byte picks what is read: 0 a
// root file, 1 a category file, 2 a string table; bit 7 turns editor mode on.
#include "tagdata/format/QXTagFormatError.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/game/QXGameTagBindings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    using namespace QXTag;
    QXGameTagBindings::Install();
    const uint8_t mode = data[0];
    const bool editor = (mode & 0x80) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    QXStringManager strings;
    strings.Initialize(TranslateType::ENG, editor, 1);
    QXTagTextReader reader;
    reader.SetStringManager(&strings);
    if (editor) {
        reader.SetEditorMode();
    }
    try {
        switch ((mode & 0x7F) % 3) {
        case 0:
            reader.ReadRootText(text, TranslateType::ENG, editor, 0);
            break;
        case 1: {
            QXTagTextStream stream(text, "fuzz");
            reader.ReadCategory(stream);
            break;
        }
        default:
            strings.ParseText(text);
            break;
        }
    } catch (const QXTagFormatError&) {
    }
    return 0;
}

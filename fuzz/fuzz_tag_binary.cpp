// Binary tag reader on arbitrary bytes. The first byte picks what is read:
// 0 a root file, 1 a category file, 2 a string table, 3 and up a single-record
// file of the data class with that index.
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagFormatError.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/game/QXTagDataConfigration.h"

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
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    QXStringManager strings;
    strings.Initialize(TranslateType::ENG, (mode & 0x80) != 0, 1);
    QXTagBinaryReader reader;
    reader.SetStringManager(&strings);
    QXByteReader in(bytes, "fuzz");
    try {
        switch (mode & 0x7F) {
        case 0:
            reader.ReadRoot(in, TranslateType::ENG, 0);
            break;
        case 1:
            reader.ReadCategory(in);
            break;
        case 2:
            reader.ReadStringTable(strings, in);
            break;
        default: {
            const auto& classes = QXTagDataConfigration::Classes();
            auto record = classes[(mode & 0x7F) % classes.size()]->Create();
            reader.ReadClassHeader(in);
            reader.ReadObject(in, *record);
            break;
        }
        }
    } catch (const QXTagFormatError&) {
    }
    return 0;
}

// Any bytes as a stage file: the read either fails with an error or gives a
// stage record; it never reads outside the bytes or keeps a broken record.
#include "puzzle/stage/data/QXStageData.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagRecordFile.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QXTag::QXGameTagBindings::Install();
    QXStageData stage;
    try {
        QXTag::QXTagRecordFile::ReadBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                                          stage, nullptr);
    } catch (const std::exception&) {
        return 0;
    }
    if (stage.LayerData) {
        for (const auto& block : stage.LayerData->BlockList) {
            volatile int kind = static_cast<int>(block->BlockKindType);
            (void)kind;
        }
    }
    return 0;
}

#pragma once

#include "tagdata/core/QXTagData.h"
#include "tagdata/strings/QXStringManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace QXTag {

class QXTagBinaryWriter;

// A file that holds one record alone: its class header, then its members, in
// the binary encoding, with no root and no category header.
class QXTagRecordFile {
public:
    // Creates the folder when missing. File errors throw after the file is closed.
    static void Write(QXTagBinaryWriter& writer, const std::filesystem::path& path, const QXTagData& record);
    // Reads the resource into the record; none when the resource is missing. A
    // damaged file throws the reader's error.
    static bool Read(std::string_view resource, QXTagData& record, QXStringManager* strings);
    // The same over bytes at hand; the source names them in errors.
    static void ReadBytes(std::string_view bytes, std::string source, QXTagData& record,
                          QXStringManager* strings);
};

} // namespace QXTag

/*
 * Writes and reads a single record as a class header followed by its object data, reporting read
 * errors from resources to the log.
 */
#include "tagdata/manager/QXTagRecordFile.h"

#include "engine/io/Log.h"
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/manager/QXTagAssets.h"

#include <exception>

namespace QXTag {

void QXTagRecordFile::Write(QXTagBinaryWriter& writer, const std::filesystem::path& path,
                            const QXTagData& record) {
    QXByteWriter bytes;
    // The header goes first because ReadBytes takes it off the stream before the object.
    writer.WriteClassHeader(record.TagClass(), bytes);
    writer.WriteObject(bytes, record);
    std::filesystem::create_directories(path.parent_path());
    QXTagFiles::WriteAll(path, bytes.Bytes());
}

void QXTagRecordFile::ReadBytes(std::string_view bytes, std::string source, QXTagData& record,
                                QXStringManager* strings) {
    QXByteReader reader(bytes, std::move(source));
    QXTagBinaryReader tags;
    tags.SetStringManager(strings);
    tags.ReadClassHeader(reader);
    tags.ReadObject(reader, record);
}

bool QXTagRecordFile::Read(std::string_view resource, QXTagData& record, QXStringManager* strings) {
    const auto asset = QXTagAssets::Load(resource);
    if (!asset) {
        return false;
    }
    // Declared after the null test, so Release runs only for a resource that loaded, on return and
    // on a throw alike. It keeps a view of the name, so the caller's text must last through the
    // call.
    struct Unload {
        std::string_view Name;
        ~Unload() { QXTagAssets::Release(Name); }
    } unload{resource};
    try {
        ReadBytes(asset->Text(), std::string(resource), record, strings);
    } catch (const std::exception& error) {
        eng::Log::Error(error.what());
        throw;
    }
    return true;
}

} // namespace QXTag

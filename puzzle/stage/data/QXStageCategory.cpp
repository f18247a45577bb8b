/*
 * Keeps the stage table: a cache of stage records, the shared tile-kind list, some tuning values
 * and a history of data versions. GetStageData answers from Datas and on a miss goes through
 * LoadStageFile, storing what it gets under the uid. Saving runs the other way: SaveAllStageFiles
 * writes the cached stages through WriteStageFile and then empties the cache. The delete methods
 * work on files alone and leave Datas as it is.
 */
#include "puzzle/stage/data/QXStageCategory.h"

#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "engine/io/Log.h"
#include "platform/system/QXSystemInfo.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/manager/QXTagEditorPaths.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/manager/QXTagRecordFile.h"
#include "tagdata/meta/QXTagClassBuilder.h"

#include <filesystem>
#include <system_error>

using QXTag::TagType;

const QXTag::QXMetaClassData& QXStageCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXStageCategory>("QXStageCategory", "StageCategory", TagType::Category)
            .Member("Datas", &QXStageCategory::Datas)
            .Member("GlobalBlockInfoList", &QXStageCategory::GlobalBlockInfoList)
            .Member("BeginnerMinusValue", &QXStageCategory::BeginnerMinusValue)
            .Member("ExperienceMinusValue", &QXStageCategory::ExperienceMinusValue)
            .Member("ExperienceValue01", &QXStageCategory::ExperienceValue01)
            .Member("ExperienceValue02", &QXStageCategory::ExperienceValue02)
            .Member("AdvancedValue01", &QXStageCategory::AdvancedValue01)
            .Member("AdvancedValue02", &QXStageCategory::AdvancedValue02)
            .Member("CurrStageDataVersion", &QXStageCategory::CurrStageDataVersion)
            .Member("SaveStageVersionInfoList", &QXStageCategory::SaveStageVersionInfoList)
            .Done());
    return data;
}

namespace {

// Uid 12 gives "Stage_12" without an extension: WriteStageFile appends ms_Ext itself, while
// LoadStageFile passes the bare path to the reader.
std::string StageFileName(uint32_t uid) {
    std::string name(QXStageCategory::ms_FileName);
    name += std::to_string(uid);
    return name;
}

std::filesystem::path ResourcesStageFolder() {
    return QXTag::QXTagEditorPaths::ResourcesDir() / QXStageCategory::ms_FilePath;
}

// Deletes the stage's file in the folder: a file whose name, less the stage file
// prefix and extension, is the uid in decimal.
bool DeleteStageFileIn(const std::filesystem::path& folder, uint32_t uid) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    const std::string wanted = std::to_string(uid);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        for (const std::string_view part : {QXStageCategory::ms_FileName, QXStageCategory::ms_Ext}) {
            // Removes every occurrence of both parts, so "Stage_12.bytes" becomes "12" and matches
            // uid 12, while "Stage_12.bytes.meta" becomes "12.meta" and is kept. Comparing the
            // whole remainder stops uid 1 from matching stage 12.
            for (size_t at = name.find(part); at != std::string::npos; at = name.find(part)) {
                name.erase(at, part.size());
            }
        }
        if (name == wanted) {
            // Returning here means at most one file is deleted per call, and the iterator is not
            // advanced after the removal.
            return std::filesystem::remove(entry.path(), error);
        }
    }
    return false;
}

} // namespace

QXStageData* QXStageCategory::GetStageData(uint32_t uid) {
    if (QXStageData* cached = Datas.Find(uid)) {
        return cached;
    }
    std::unique_ptr<QXStageData> loaded = LoadStageFile(uid);
    // The pointer is taken before the move, which leaves loaded null. From then on the record
    // belongs to Datas, so callers must not keep the pointer across SaveAllStageFiles, which
    // clears that map.
    QXStageData* stage = loaded.get();
    if (stage) {
        Datas.Add(uid, std::move(loaded));
    }
    return stage;
}

std::unique_ptr<QXStageData> QXStageCategory::LoadStageFile(uint32_t uid) {
    auto stage = std::make_unique<QXStageData>();
    // For load types other than Release no file is read. The default record has no LayerData, so
    // ApplyStageData later leaves the map info at its defaults.
    if (QXSystemInfo::GetTagLoadType() != QXTagLoadType::Release) {
        std::string text = "stage ";
        text += std::to_string(uid);
        text += " is not in the text data set; it gets the default layout";
        eng::Log::Warning(text);
        return stage;
    }
    std::string path(ms_FilePath);
    path += StageFileName(uid);
    const QXTag::QXTagManager* manager = Module::SGT<QXTag::QXTagManager>::Instance();
    // Without a tag manager the reader is given a null string manager. A false result becomes null
    // here, which GetStageData does not cache.
    if (!QXTag::QXTagRecordFile::Read(path, *stage, manager ? manager->GetStringManager() : nullptr)) {
        return nullptr;
    }
    return stage;
}

// Scans in list order, so the first of several records with the same kind wins. Entries must not
// be null, as each is dereferenced unchecked.
const QXBlockKindInfo* QXStageCategory::GetBlockKindInfo(QXBlockKindType kind) const {
    for (const auto& info : GlobalBlockInfoList) {
        if (info->BlockKindType == kind) {
            return info.get();
        }
    }
    return nullptr;
}

QXStageVersionInfo* QXStageCategory::GetVersionInfo(int32_t version) const {
    for (const auto& info : SaveStageVersionInfoList) {
        if (info->Version == version) {
            return info.get();
        }
    }
    return nullptr;
}

void QXStageCategory::SaveAllStageFiles() {
    QXTag::QXTagBinaryWriter writer;
    const QXTag::QXTagManager* manager = Module::SGT<QXTag::QXTagManager>::Instance();
    writer.SetStringManager(manager ? manager->GetStringManager() : nullptr);
    for (const auto& [uid, stage] : Datas) {
        WriteStageFile(writer, *stage);
    }
    // The next GetStageData for any of these stages goes through LoadStageFile again.
    Datas.Clear();
}

void QXStageCategory::WriteStageFile(QXTag::QXTagBinaryWriter& writer, const QXStageData& stage) {
    // The name comes from the record's own UID, not from its key in Datas; the two must agree for
    // LoadStageFile to find the file under that key.
    std::string name = StageFileName(stage.UID);
    name += ms_Ext;
    QXTag::QXTagRecordFile::Write(writer, ResourcesStageFolder() / name, stage);
}

bool QXStageCategory::DeleteStageFile(uint32_t uid) {
    // The copy under the assets folder decides the result: if none is deleted there, the resources
    // copy stays as well. Once it is gone, the outcome of the second deletion is ignored.
    if (!DeleteStageFileIn(QXTag::QXTagEditorPaths::AssetsDir() / ms_FilePath, uid)) {
        return false;
    }
    DeleteResourceStageFile(uid);
    return true;
}

bool QXStageCategory::DeleteResourceStageFile(uint32_t uid) {
    return DeleteStageFileIn(ResourcesStageFolder(), uid);
}

// Removes the regular files of the resources folder whatever their names, but does not descend
// into subfolders or touch the assets folder.
void QXStageCategory::DeleteAllStageFiles() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ResourcesStageFolder(), error)) {
        if (entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

// Stamping a version that already has an entry refreshes its time and app version instead of
// adding another. With version 5, the first call appends an entry and the second rewrites it.
void QXStageCategory::StampCurrentVersion() {
    QXStageVersionInfo* info = GetVersionInfo(CurrStageDataVersion);
    if (!info) {
        auto added = std::make_unique<QXStageVersionInfo>();
        added->Version = CurrStageDataVersion;
        // Still valid after the push_back: the move hands over ownership, while the record stays
        // at the same address.
        info = added.get();
        SaveStageVersionInfoList.push_back(std::move(added));
    }
    info->SaveDateTimeSec = QXTime::GetLocalSeconds();
    info->AppVersionText = QXSystemInfo::GetApplicationVersion();
}

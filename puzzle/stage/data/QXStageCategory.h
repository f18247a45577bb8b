#pragma once

#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXStageData.h"
#include "puzzle/stage/data/QXStageVersionInfo.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QXTag {
class QXTagBinaryWriter;
}

class QXStageCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXStageCategory)

public:
    QXStageCategory() = default;
    explicit QXStageCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    static constexpr std::string_view ms_FilePath = "Exteral Resources/Tag/Binary/Stage/";
    static constexpr std::string_view ms_FileName = "Stage_";
    static constexpr std::string_view ms_Ext = ".bytes";

    // Stages are read from their own files on first use and stay cached. None for
    // a stage without a file, which is tried again next time; a damaged file
    // throws the reader's error and caches nothing.
    QXStageData* GetStageData(uint32_t uid);
    // The binary data set reads the stage's file; the text set has every stage in
    // Datas already, so a stage missing there is a record with the defaults.
    static std::unique_ptr<QXStageData> LoadStageFile(uint32_t uid);
    const QXBlockKindInfo* GetBlockKindInfo(QXBlockKindType kind) const;
    QXStageVersionInfo* GetVersionInfo(int32_t version) const;

    // Editor: every cached stage into its own file, then the cache is emptied.
    void SaveAllStageFiles();
    static void WriteStageFile(QXTag::QXTagBinaryWriter& writer, const QXStageData& stage);
    bool DeleteStageFile(uint32_t uid);
    bool DeleteResourceStageFile(uint32_t uid);
    void DeleteAllStageFiles();
    void StampCurrentVersion();
    void IncreaseDataVersion() { ++CurrStageDataVersion; }

    QXTag::QXTagMap<uint32_t, QXStageData> Datas;
    std::vector<std::unique_ptr<QXBlockKindInfo>> GlobalBlockInfoList;
    float BeginnerMinusValue = -2.0f;
    float ExperienceMinusValue = -2.5f;
    float ExperienceValue01 = 0.0f;
    float ExperienceValue02 = 0.0f;
    float AdvancedValue01 = 0.0f;
    float AdvancedValue02 = 0.0f;
    int32_t CurrStageDataVersion = 0;
    std::vector<std::unique_ptr<QXStageVersionInfo>> SaveStageVersionInfoList;
};

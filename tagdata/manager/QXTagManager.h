#pragma once

#include "tagdata/core/QXTagRootData.h"
#include "tagdata/format/QXTagBinaryReader.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace QXTag {

class QXTagTextReader;

// Owner of the game's data set: loads it (binary form at boot, one category per
// frame; text form all at once), binds every category to the holder of its
// class through the game's installed bindings (QXTagBindings), reloads the
// texts on a language change and clears it all at shutdown.
// Load failures of the root or the string table throw QXTagFormatError after a
// log line naming the file.
class QXTagManager {
public:
    static constexpr std::string_view BinaryRootPath = "Exteral Resources/Tag/Binary/TagRoot";
    static constexpr std::string_view TextRootPath = "Assets/Exteral Resources/Tag/TagRoot.txt";
    static constexpr std::string_view StringTableSuffix = "_S";
    static constexpr std::string_view CategorySeparator = "_";
    static constexpr char DirectorySeparator = '\\';

    QXTagManager();
    ~QXTagManager();
    QXTagManager(const QXTagManager&) = delete;
    QXTagManager& operator=(const QXTagManager&) = delete;

    // Binary boot load: the root and its string table now, then the categories
    // through StepBinaryLoad, one call per frame.
    QXTagRootData* LoadBinaryRoot(std::string_view rootPath, TranslateType language, bool editor,
                                  uint8_t userId);
    void QueueBinaryCategoryLoad();
    // One frame of the queued load: a category file, or at the end the binding.
    // True while frames remain. A damaged category file throws and ends the load.
    bool StepBinaryLoad();
    bool IsBinaryLoadRunning() const { return m_Phase != LoadPhase::Idle; }

    QXTagRootData* LoadTextData(TranslateType language, bool editor, uint8_t userId);
    QXTagRootData* LoadTextDataFrom(std::string_view path, TranslateType language, bool editor,
                                    uint8_t userId);
    QXTagRootData* LoadBinaryData(TranslateType language);
    QXTagRootData* LoadBinaryData(std::string_view path, TranslateType language);

    // None without a loaded set.
    QXTagRootData* ReloadStringsBinary(TranslateType language, bool editor, uint8_t userId);
    QXTagRootData* ReloadStringsText(TranslateType language, bool editor, uint8_t userId);
    void Clear();

    QXTagCategoryData* GetCategory(std::string_view name) const;
    bool AddCategory(std::unique_ptr<QXTagCategoryData> category);
    QXStringManager* GetStringManager() const;
    TranslateType CurrentLanguge() const;
    void SetText(TranslateType language, uint32_t id, const std::string& text);
    QXTagRootData* Root() const { return m_Root.get(); }

    int32_t TotalLoadCount() const { return m_TotalLoadCount; }
    int32_t CurLoadCount() const { return m_CurLoadCount; }
    void SetCurLoadCount(int32_t count) { m_CurLoadCount = count; }

    void BindCategories();
    void UnbindCategories();
    void ScanShopProducts();

    // Editor saves. The binary save writes every stage that a field names into a
    // file of its own and the tutorial steps beside the tutorials, then the set.
    bool SaveBinary(const std::filesystem::path& path);
    bool SaveText(const std::filesystem::path& path);
    bool ExportCategoryText(std::string_view name, const std::filesystem::path& path);
    bool SaveRootText(const std::filesystem::path& path);
    bool SaveStringTableText(const std::filesystem::path& path);
    void RebuildStageMap();
    void RaiseUidMaximum(uint8_t userId, uint32_t number);
    uint32_t NewUid(uint8_t userId);
    void CopyUidMaxima(const QXTagTextReader& reader);
    const std::map<uint8_t, uint32_t>& UidMaxima() const { return m_UidMaxima; }

private:
    enum class LoadPhase { Idle = 0, Categories = 1, Finish = 2, MaxCount = 3 };

    struct FileNames {
        std::string Directory;
        std::string Name;
        std::string Extension;
        std::string StringTable() const;
        std::string Category(std::string_view category) const;
        std::string Sibling(std::string_view suffix) const;
    };
    static FileNames SplitRootPath(std::string_view path);
    void ReadBinaryStrings(QXTagBinaryReader& reader, QXTagRootData& root) const;
    void FinishLoad();

    std::string m_RootPath;
    std::unique_ptr<QXTagRootData> m_Root;
    std::unique_ptr<QXTagBinaryReader> m_BinaryReader;
    std::map<uint8_t, uint32_t> m_UidMaxima;
    int32_t m_TotalLoadCount = 19;
    int32_t m_CurLoadCount = 0;
    LoadPhase m_Phase = LoadPhase::Idle;
    size_t m_CategoryIndex = 0;
};

} // namespace QXTag

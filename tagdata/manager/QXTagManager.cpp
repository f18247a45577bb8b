/*
 * Loads a data set either whole (LoadTextDataFrom, LoadBinaryData) or in steps, where
 * LoadBinaryRoot, QueueBinaryCategoryLoad and repeated StepBinaryLoad calls follow in that order.
 * Either way the root is read first, then the string table, then the categories the root lists,
 * with file names derived from the root path. The holders behind the installed bindings are filled
 * from the set in m_Root, so they are emptied before that set is replaced or freed and filled
 * again once the new one is in place. The string reloads and the saves work on the same m_Root.
 */
#include "tagdata/manager/QXTagManager.h"

#include "engine/io/Log.h"
#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagFormatError.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/format/QXTagTextWriter.h"
#include "tagdata/manager/QXTagAssets.h"
#include "tagdata/manager/QXTagBindings.h"
#include "tagdata/manager/QXTagUtils.h"
#include "tagdata/meta/QXTagConfigration.h"

#include <algorithm>
#include <exception>

namespace QXTag {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view WithoutBom(std::string_view text) {
    // substr shortens the range when the text has fewer than three bytes, so short and empty files
    // pass through unchanged.
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

// A loaded file that goes back to the loader when the read is over, thrown or not.
class HeldAsset {
public:
    explicit HeldAsset(std::string name) : m_Name(std::move(name)), m_Asset(QXTagAssets::Load(m_Name)) {}
    ~HeldAsset() {
        if (m_Asset) {
            QXTagAssets::Release(m_Name);
        }
    }
    // A copy would give the same file back to the loader twice.
    HeldAsset(const HeldAsset&) = delete;
    HeldAsset& operator=(const HeldAsset&) = delete;

    explicit operator bool() const { return m_Asset != nullptr; }
    const std::string& Name() const { return m_Name; }
    // Needs a loaded asset: callers test the object or call Require first.
    std::string_view Text() const { return m_Asset->Text(); }
    // For the files a load cannot do without.
    void Require() const {
        if (!m_Asset) {
            std::string what = m_Name;
            what += ": the file is missing";
            throw QXTagFormatError(what);
        }
    }

private:
    // Must stay declared before m_Asset: members are built in this order, and the constructor
    // passes the finished m_Name to Load.
    std::string m_Name;
    std::shared_ptr<eng::TextAsset> m_Asset;
};

// Every read error reaches the log with the file it came from before it ends the load.
template <typename Read> auto Reported(Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& error) {
        eng::Log::Error(error.what());
        // The bare throw passes on the same exception with its own type, so a caller can still
        // catch QXTagFormatError.
        throw;
    }
}

// The game's data classes, before every load, reload and text save.
void RegisterClasses() {
    if (const QXTagBindings* bindings = QXTagBindings::Installed()) {
        bindings->RegisterClasses();
    } else {
        QXTagConfigration::Initialize(nullptr);
    }
}

void BindAll(const QXTagRootData* root) {
    if (const QXTagBindings* bindings = QXTagBindings::Installed()) {
        bindings->BindCategories(root);
    }
}

std::unique_ptr<QXTagRootData> ReadBinaryRootFile(QXTagBinaryReader& reader, std::string_view rootPath,
                                                  TranslateType language, uint8_t userId) {
    HeldAsset asset(QXTagUtils::NormalizeResourcePath(rootPath));
    // Load has already logged a file it could not load, so this throw stays outside Reported and
    // gives no second log line.
    asset.Require();
    return Reported([&] {
        QXByteReader bytes(asset.Text(), asset.Name());
        return reader.ReadRoot(bytes, language, userId);
    });
}

// False when the file is missing; a category whose class is unknown is read as none.
bool ReadBinaryCategory(QXTagBinaryReader& reader, QXTagRootData& root, const std::string& file) {
    HeldAsset asset(file);
    if (!asset) {
        return false;
    }
    Reported([&] {
        QXByteReader bytes(asset.Text(), asset.Name());
        root.AddCategory(reader.ReadCategory(bytes), false);
    });
    // True says that the file was there and read, not that the root took a category from it.
    return true;
}

bool ReadTextCategory(QXTagTextReader& reader, QXTagRootData& root, const std::string& file) {
    HeldAsset asset(file);
    if (!asset) {
        return false;
    }
    Reported([&] {
        QXTagTextStream stream(WithoutBom(asset.Text()), asset.Name());
        root.AddCategory(reader.ReadCategory(stream), false);
    });
    return true;
}

} // namespace

// Puts the suffix between name and extension. For the root "Assets/Exteral
// Resources/Tag/TagRoot.txt" and "_S" the result is "Assets/Exteral Resources/Tag\TagRoot_S.txt";
// the loader takes the backslash as a slash. Without a directory no separator is written, so the
// name does not start with one.
std::string QXTagManager::FileNames::Sibling(std::string_view suffix) const {
    std::string file = Directory;
    if (!file.empty()) {
        file += DirectorySeparator;
    }
    file += Name;
    file += suffix;
    file += Extension;
    return file;
}

std::string QXTagManager::FileNames::StringTable() const {
    return Sibling(StringTableSuffix);
}

std::string QXTagManager::FileNames::Category(std::string_view category) const {
    // Category names come from the root file; one that could name another folder
    // names no file at all and reads as a missing category.
    if (category.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        std::string text = "category name \"";
        text += category;
        text += "\" is not a plain file name";
        eng::Log::Warning(text);
        // The loader returns null for an empty name. A whole load then skips this category, while
        // StepBinaryLoad goes on to its finish phase.
        return {};
    }
    std::string suffix(CategorySeparator);
    suffix += category;
    return Sibling(suffix);
}

QXTagManager::FileNames QXTagManager::SplitRootPath(std::string_view path) {
    std::string forward(path);
    // Outside Windows std::filesystem does not treat a backslash as a separator, so without this
    // step the folder would end up in the stem. "Tag\TagRoot.txt" splits into "Tag", "TagRoot" and
    // ".txt".
    std::replace(forward.begin(), forward.end(), '\\', '/');
    const std::filesystem::path root(forward);
    return {root.parent_path().generic_string(), root.stem().string(), root.extension().string()};
}

QXTagManager::QXTagManager() {
    RegisterClasses();
}

QXTagManager::~QXTagManager() {
    Clear();
}

QXTagRootData* QXTagManager::LoadBinaryRoot(std::string_view rootPath, TranslateType language, bool,
                                            uint8_t userId) {
    UnbindCategories();
    m_Root.reset();
    m_Phase = LoadPhase::Idle;
    m_BinaryReader = std::make_unique<QXTagBinaryReader>();
    // Has to be set before ReadBinaryStrings, which derives the string table's name from it.
    m_RootPath = rootPath;
    // The root stays local until its strings are read, so a throw from either file leaves m_Root
    // null and the phase Idle.
    auto root = ReadBinaryRootFile(*m_BinaryReader, rootPath, language, userId);
    ReadBinaryStrings(*m_BinaryReader, *root);
    m_Root = std::move(root);
    return m_Root.get();
}

void QXTagManager::ReadBinaryStrings(QXTagBinaryReader& reader, QXTagRootData& root) const {
    HeldAsset asset(SplitRootPath(m_RootPath).StringTable());
    asset.Require();
    Reported([&] {
        QXByteReader bytes(asset.Text(), asset.Name());
        reader.ReadStringTable(*root.StringManager(), bytes);
    });
}

void QXTagManager::QueueBinaryCategoryLoad() {
    m_CurLoadCount = 0;
    RegisterClasses();
    m_CategoryIndex = 0;
    // Without a root or a reader the queue goes straight to Finish: the next step still runs the
    // binding, then reports the end. The reader is gone after a finished load, so another stepped
    // load has to start with LoadBinaryRoot.
    m_Phase = m_Root && m_BinaryReader ? LoadPhase::Categories : LoadPhase::Finish;
}

// With two categories listed and both files present, calls one and two read a file each, call
// three finds the list used up and switches to Finish, and call four binds the set and returns
// false. Calls in the Idle phase do nothing and return false.
bool QXTagManager::StepBinaryLoad() {
    switch (m_Phase) {
    case LoadPhase::Categories: {
        // The list is read by index: adding a category whose header names another
        // category appends that name to the list.
        const auto& names = m_Root->CategoryNameList();
        if (m_CategoryIndex >= names.size()) {
            m_Phase = LoadPhase::Finish;
            return true;
        }
        const std::string file = SplitRootPath(m_RootPath).Category(names[m_CategoryIndex]);
        bool found = false;
        try {
            found = ReadBinaryCategory(*m_BinaryReader, *m_Root, file);
        } catch (...) {
            // Idle makes IsBinaryLoadRunning report false after the throw. The root stays in
            // m_Root with the categories read so far, but unbound.
            m_Phase = LoadPhase::Idle;
            m_BinaryReader.reset();
            throw;
        }
        if (!found) {
            // A missing file ends the category phase: names after it are not read, and the next
            // call binds what has been loaded.
            m_Phase = LoadPhase::Finish;
            return true;
        }
        ++m_CurLoadCount;
        ++m_CategoryIndex;
        return true;
    }
    case LoadPhase::Finish:
        FinishLoad();
        m_Phase = LoadPhase::Idle;
        return false;
    default:
        return false;
    }
}

void QXTagManager::FinishLoad() {
    BindCategories();
    ScanShopProducts();
    // The count jumps to the total whatever number of files was read, so a progress display built
    // on the two counts ends full.
    m_CurLoadCount = m_TotalLoadCount;
    m_BinaryReader.reset();
}

QXTagRootData* QXTagManager::LoadTextData(TranslateType language, bool editor, uint8_t userId) {
    m_CurLoadCount = m_TotalLoadCount;
    RegisterClasses();
    return LoadTextDataFrom(TextRootPath, language, editor, userId);
}

QXTagRootData* QXTagManager::LoadTextDataFrom(std::string_view path, TranslateType language, bool editor,
                                              uint8_t userId) {
    m_CurLoadCount = m_TotalLoadCount;
    RegisterClasses();
    QXTagTextReader reader;
    const FileNames files = SplitRootPath(path);

    // Everything is read into this local root. A throw on the way leaves the former set loaded and
    // bound, with m_RootPath still naming it.
    std::unique_ptr<QXTagRootData> root;
    {
        // The block ends the asset's life, so the root file goes back to the loader before the
        // string table is loaded. Only the root's path is normalized; the sibling names are built
        // from the path as given.
        HeldAsset asset(QXTagUtils::NormalizeResourcePath(path));
        asset.Require();
        root = Reported([&] { return reader.ReadRootText(asset.Text(), language, editor, userId); });
        if (!root) {
            std::string what = asset.Name();
            what += ": the category list is shorter than its count";
            // A null root is no exception, so Reported has logged nothing and the message is
            // written here before the throw.
            eng::Log::Error(what);
            throw QXTagFormatError(what);
        }
    }
    {
        HeldAsset asset(files.StringTable());
        asset.Require();
        Reported([&] { reader.ReadStringTable(*root->StringManager(), asset.Text()); });
    }
    // A copy, because AddCategory can append to the root's list while the loop runs, which could
    // invalidate its iterators. Names appended that way are not visited here.
    const std::vector<std::string> names = root->CategoryNameList();
    for (const std::string& name : names) {
        // The result is dropped on purpose of the loop: a missing category file is skipped and the
        // rest are still read.
        ReadTextCategory(reader, *root, files.Category(name));
    }

    UnbindCategories();
    // Also cancels a stepped load that is still under way, whose phase and reader belong to the
    // set being replaced.
    m_Phase = LoadPhase::Idle;
    m_BinaryReader.reset();
    m_Root = std::move(root);
    m_RootPath = path;
    // Only an editor load takes over the reader's UID maxima; otherwise the map keeps what it held
    // before.
    if (editor) {
        CopyUidMaxima(reader);
    }
    BindCategories();
    ScanShopProducts();
    return m_Root.get();
}

QXTagRootData* QXTagManager::LoadBinaryData(TranslateType language) {
    return LoadBinaryData(BinaryRootPath, language);
}

QXTagRootData* QXTagManager::LoadBinaryData(std::string_view path, TranslateType language) {
    m_CurLoadCount = m_TotalLoadCount;
    RegisterClasses();
    QXTagBinaryReader reader;
    const FileNames files = SplitRootPath(path);
    // Uses a reader of its own, not m_BinaryReader, so a stepped load in progress is left alone
    // until this set has been read in full.
    auto root = ReadBinaryRootFile(reader, path, language, 0);
    {
        HeldAsset asset(files.StringTable());
        asset.Require();
        Reported([&] {
            QXByteReader bytes(asset.Text(), asset.Name());
            reader.ReadStringTable(*root->StringManager(), bytes);
        });
    }
    // Copied for the same reason as in LoadTextDataFrom: the root's list can grow during the loop.
    const std::vector<std::string> names = root->CategoryNameList();
    for (const std::string& name : names) {
        ReadBinaryCategory(reader, *root, files.Category(name));
    }

    UnbindCategories();
    m_Phase = LoadPhase::Idle;
    m_BinaryReader.reset();
    m_Root = std::move(root);
    m_RootPath = path;
    BindCategories();
    ScanShopProducts();
    return m_Root.get();
}

QXTagRootData* QXTagManager::ReloadStringsBinary(TranslateType language, bool editor, uint8_t userId) {
    if (!m_Root) {
        return nullptr;
    }
    m_CurLoadCount = m_TotalLoadCount;
    RegisterClasses();
    QXTagBinaryReader reader;
    // The name comes from m_RootPath, so the set must have been loaded from a root whose string
    // table is in binary form.
    HeldAsset asset(SplitRootPath(m_RootPath).StringTable());
    asset.Require();
    QXStringManager& strings = *m_Root->StringManager();
    // Emptied only after Require has passed, so a missing table leaves the current texts in place.
    strings.Release();
    strings.Initialize(language, editor, userId);
    Reported([&] {
        QXByteReader bytes(asset.Text(), asset.Name());
        reader.ReadStringTable(strings, bytes);
    });
    // The records stay as loaded, so their translations have to be resolved again from the newly
    // read strings.
    reader.ResolveAllTranslations(*m_Root);
    return m_Root.get();
}

QXTagRootData* QXTagManager::ReloadStringsText(TranslateType language, bool editor, uint8_t userId) {
    if (!m_Root) {
        return nullptr;
    }
    RegisterClasses();
    QXTagTextReader reader;
    // Here the path kept from the load must lead to a text string table, extension included.
    HeldAsset asset(SplitRootPath(m_RootPath).StringTable());
    asset.Require();
    QXStringManager& strings = *m_Root->StringManager();
    strings.Release();
    strings.Initialize(language, editor, userId);
    Reported([&] { reader.ReadStringTable(strings, asset.Text()); });
    reader.ResolveAllTranslations(*m_Root);
    return m_Root.get();
}

// Can run with nothing loaded and more than once: the root is tested before its release, and the
// other steps only reset state.
void QXTagManager::Clear() {
    UnbindCategories();
    m_Phase = LoadPhase::Idle;
    m_BinaryReader.reset();
    m_RootPath.clear();
    if (m_Root) {
        m_Root->Release();
        m_Root.reset();
    }
    m_UidMaxima.clear();
}

QXTagCategoryData* QXTagManager::GetCategory(std::string_view name) const {
    return m_Root ? m_Root->GetCategory(name) : nullptr;
}

bool QXTagManager::AddCategory(std::unique_ptr<QXTagCategoryData> category) {
    // Without a root the result is false and the category handed in is destroyed on return.
    return m_Root && m_Root->AddCategory(std::move(category), true);
}

QXStringManager* QXTagManager::GetStringManager() const {
    return m_Root ? m_Root->StringManager() : nullptr;
}

TranslateType QXTagManager::CurrentLanguge() const {
    const QXStringManager* strings = GetStringManager();
    return strings ? strings->CurrentLanguge() : QXStringManager::DefaultLanguge;
}

void QXTagManager::SetText(TranslateType language, uint32_t id, const std::string& text) {
    if (QXStringManager* strings = GetStringManager()) {
        strings->SetText(language, id, text);
    }
}

void QXTagManager::BindCategories() {
    // Emptying first keeps a holder from holding on to an earlier category when the current root
    // has none for its class.
    UnbindCategories();
    BindAll(m_Root.get());
}

void QXTagManager::UnbindCategories() {
    BindAll(nullptr);
}

void QXTagManager::ScanShopProducts() {
    if (const QXTagBindings* bindings = QXTagBindings::Installed()) {
        bindings->ScanShopProducts();
    }
}

bool QXTagManager::SaveBinary(const std::filesystem::path& path) {
    if (!m_Root) {
        return false;
    }
    // Only an editor load holds every language; a set saved from a game load
    // would ship without its string table.
    if (!m_Root->StringManager()->IsEditorMode()) {
        eng::Log::Error("the binary save needs a data set loaded in editor mode");
        return false;
    }
    // The order is stage map, single-record files, then the set. A throw from either of the first
    // two leaves the set's own files unwritten.
    RebuildStageMap();
    if (const QXTagBindings* bindings = QXTagBindings::Installed()) {
        bindings->SaveRecordFiles();
    }
    std::filesystem::create_directories(path.parent_path());
    return QXTagBinaryWriter().WriteAll(m_Root.get(), path, 0);
}

bool QXTagManager::SaveText(const std::filesystem::path& path) {
    RegisterClasses();
    return QXTagTextWriter().WriteAll(m_Root.get(), path, 0);
}

bool QXTagManager::ExportCategoryText(std::string_view name, const std::filesystem::path& path) {
    QXTagCategoryData* category = GetCategory(name);
    std::string text;
    // A category found by GetCategory proves that m_Root is set, so it can be dereferenced here.
    // The text is built in memory first, so a failed conversion does not touch the file.
    if (!category || !QXTagTextWriter().WriteCategory(*m_Root, *category, text)) {
        return false;
    }
    QXTagFiles::WriteAll(path, text);
    return true;
}

bool QXTagManager::SaveRootText(const std::filesystem::path& path) {
    return m_Root && QXTagTextWriter().WriteRootFile(m_Root.get(), path, 0);
}

bool QXTagManager::SaveStringTableText(const std::filesystem::path& path) {
    return QXTagTextWriter().WriteStringTableFile(GetStringManager(), path);
}

void QXTagManager::RebuildStageMap() {
    if (const QXTagBindings* bindings = QXTagBindings::Installed()) {
        bindings->RebuildStageMap();
    }
}

void QXTagManager::RaiseUidMaximum(uint8_t userId, uint32_t number) {
    // emplace leaves an existing entry alone, so the larger number is chosen by hand: with 40
    // stored, 25 changes nothing and 60 raises it to 60.
    auto [entry, added] = m_UidMaxima.emplace(userId, number);
    if (!added) {
        entry->second = std::max(entry->second, number);
    }
}

uint32_t QXTagManager::NewUid(uint8_t userId) {
    // The stored number is the last one used and is raised before use: after 40 the next UID is
    // made from 41. A user without an entry starts at 1, so the first UID is made from 2.
    auto [entry, added] = m_UidMaxima.emplace(userId, 1u);
    return QXTagUID::MakeUid(userId, ++entry->second);
}

void QXTagManager::CopyUidMaxima(const QXTagTextReader& reader) {
    // Replaces the whole map, so maxima raised earlier for other users are dropped, not merged.
    m_UidMaxima = reader.UniqueIDList();
}

} // namespace QXTag

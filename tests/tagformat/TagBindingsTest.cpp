// The manager's machinery on a data set of its own, with a schema the game does
// not have: what the game adds comes only through the installed bindings.
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagData.h"
#include "tagdata/core/QXTagMap.h"
#include "tagdata/core/QXTagRootData.h"
#include "tagdata/format/QXTagTextWriter.h"
#include "tagdata/manager/QXTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/manager/QXTagUtils.h"
#include "tagdata/meta/QXTagClassBuilder.h"
#include "tagdata/meta/QXTagConfigration.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The smallest useful record: one id and one text, enough to see whether content survives a save
// and a load.
class QXNoteData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXNoteData)

public:
    uint32_t UID = 0;
    std::string Text;
};

class QXNoteCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXNoteCategory)

public:
    QXNoteCategory() = default;
    explicit QXNoteCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXNoteData> Datas;
};

// The description is a local static, built on the first call and shared by later ones. UID names
// its kind outright, while Text leaves it to the builder.
const QXTag::QXMetaClassData& QXNoteData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXNoteData>("QXNoteData", "NoteData")
                                                 .Member("UID", &QXNoteData::UID, QXTag::TagType::UniqueID)
                                                 .Member("Text", &QXNoteData::Text)
                                                 .Done());
    return data;
}

// Passes the Category kind, which the note record's description leaves out.
const QXTag::QXMetaClassData& QXNoteCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXNoteCategory>("QXNoteCategory", "NoteCategory", QXTag::TagType::Category)
            .Member("Datas", &QXNoteCategory::Datas)
            .Done());
    return data;
}

namespace {

constexpr uint32_t kNoteUid = 0x01000002;

// Bindings that hold the note category and record the steps they are asked for.
class NoteBindings final : public QXTag::QXTagBindings {
public:
    // Calling the two accessors is what builds the descriptions, so a new tag class of this data
    // set has to be added to this list.
    void RegisterClasses() const override {
        QXTag::QXTagConfigration::Initialize([] {
            QXNoteData::StaticTagClass();
            QXNoteCategory::StaticTagClass();
        });
    }
    // Called with a root after a load and with null on a clear. The cast gives null when the
    // category is absent or of another class. The pointer refers into the root's data, so the null
    // call is what keeps it from dangling.
    void BindCategories(const QXTag::QXTagRootData* root) const override {
        m_Bound = root ? dynamic_cast<QXNoteCategory*>(root->GetCategory("NoteCategory")) : nullptr;
        m_Steps.push_back(root ? "bind" : "unbind");
    }
    void ScanShopProducts() const override { m_Steps.push_back("scan"); }
    void RebuildStageMap() const override { m_Steps.push_back("rebuild"); }
    void SaveRecordFiles() const override {
        // Records whether the set file was already on disk at this moment, which turns the order
        // of two file writes into something a test can compare.
        m_Steps.push_back(std::filesystem::exists(m_SetFile) ? "records after the set" : "records");
    }
    std::string ProjectPath() const override { return "/proj/"; }

    std::filesystem::path m_SetFile;
    // Mutable because the bindings interface declares its steps const, while this class has to
    // note each call.
    mutable const QXNoteCategory* m_Bound = nullptr;
    mutable std::vector<std::string> m_Steps;
};

class TagBindingsTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::Paths::SetAssetsDir(m_Dir);
        eng::Paths::SetGeneratedResourcesDir(m_Dir / "generated");
        eng::Resources::Reset();
        // The file the binary save test writes. It lies in the generated resources folder, so the
        // same test can load it again by the resource path Notes/TagRoot.
        m_Bindings.m_SetFile = m_Dir / "generated" / "Notes" / "TagRoot.bytes";
        QXTag::QXTagBindings::Install(&m_Bindings);
        WriteTextSet();
    }
    void TearDown() override {
        // Clearing calls back into the bindings to unbind, so it must happen while they are still
        // installed. They are uninstalled next because the installed pointer refers to a member of
        // this fixture.
        m_Manager.Clear();
        QXTag::QXTagBindings::Install(nullptr);
        eng::Resources::Reset();
        TempDataDirTest::TearDown();
    }

    // Builds the set in memory and writes it as text without the manager, so it registers the
    // classes itself. The file lands in Notes under the assets folder, which the tests address as
    // Assets/Notes/TagRoot.txt.
    void WriteTextSet() {
        m_Bindings.RegisterClasses();
        QXTag::QXTagRootData root("TagRoot");
        root.Initialize(QXTag::TranslateType::ENG, true, 1);
        auto notes = std::make_unique<QXNoteCategory>("NoteCategory");
        auto note = std::make_unique<QXNoteData>();
        note->UID = kNoteUid;
        note->Text = "first note";
        notes->Datas.Add(note->UID, std::move(note));
        root.AddCategory(std::move(notes), true);
        std::filesystem::create_directories(m_Dir / "Notes");
        ASSERT_TRUE(QXTag::QXTagTextWriter().WriteAll(&root, m_Dir / "Notes" / "TagRoot.txt", 0));
    }

    static std::string NoteText(const QXNoteCategory* notes) {
        const QXNoteData* note = notes ? notes->Datas.Find(kNoteUid) : nullptr;
        return note ? note->Text : "(none)";
    }

    // Declared before the manager and therefore destroyed after it.
    NoteBindings m_Bindings;
    QXTag::QXTagManager m_Manager;
};

TEST_F(TagBindingsTest, ALoadBindsTheCategoriesThenScansAndAClearUnbindsThem) {
    ASSERT_NE(m_Manager.LoadTextDataFrom("Assets/Notes/TagRoot.txt", QXTag::TranslateType::ENG, false, 0),
              nullptr);
    EXPECT_EQ(NoteText(m_Bindings.m_Bound), "first note");
    // Fatal on purpose: the next checks index back from the end. Only the last two steps are
    // fixed, so earlier ones may come and go.
    ASSERT_GE(m_Bindings.m_Steps.size(), 2u);
    EXPECT_EQ(m_Bindings.m_Steps.back(), "scan");
    EXPECT_EQ(m_Bindings.m_Steps.end()[-2], "bind");

    m_Manager.Clear();
    EXPECT_EQ(m_Bindings.m_Bound, nullptr);
    EXPECT_EQ(m_Bindings.m_Steps.back(), "unbind");
}

TEST_F(TagBindingsTest, ABinarySaveWritesTheRecordFilesBeforeTheSetAndTheSetReadsBack) {
    ASSERT_NE(m_Manager.LoadTextDataFrom("Assets/Notes/TagRoot.txt", QXTag::TranslateType::ENG, true, 0),
              nullptr);
    // Drops the steps of the load, leaving those of the save.
    m_Bindings.m_Steps.clear();
    ASSERT_TRUE(m_Manager.SaveBinary(m_Bindings.m_SetFile));
    // Plain "records" means the set file did not exist yet when the record files were saved.
    EXPECT_EQ(m_Bindings.m_Steps, (std::vector<std::string>{"rebuild", "records"}));
    // Empties the manager and unbinds, so the note found below can only come from the binary file.
    m_Manager.Clear();

    ASSERT_NE(m_Manager.LoadBinaryData("Notes/TagRoot", QXTag::TranslateType::ENG), nullptr);
    EXPECT_EQ(NoteText(m_Bindings.m_Bound), "first note");
}

// Three things go: the project folder from ProjectPath, the Assets/Resources part and the
// extension.
TEST_F(TagBindingsTest, ResourcePathsLoseTheBindingsProjectFolder) {
    EXPECT_EQ(QXTag::QXTagUtils::NormalizeResourcePath("/proj/Assets/Resources/Prefab/Block.json"),
              "Prefab/Block");
}

} // namespace

/*
 * Covers loading by path: where files are searched, how long the cache keeps them, how templates
 * and custom loaders report bad files, and when an asynchronous load completes. The fixture points
 * the two resource folders at test data and collects log lines, so a test can check the report as
 * well as the empty result. Folders and log sink are shared by the whole process, so the old ones
 * are put back afterwards.
 */
#include "engine/resources/Resources.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/TextAsset.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "tests/engine_core/WorldTest.h"

namespace {

using eng::Resources;
using eng::TextAsset;

// What the prefab files here are made of.
class Follower : public eng::Component {
public:
    // The names given here are the keys a template file uses, and they turn up in error paths such
    // as /components/0/m_Speed.
    void Describe(eng::Fields& fields) override {
        fields("m_Target", m_Target);
        fields("m_Speed", m_Speed);
    }
    eng::Ref<eng::Object> m_Target;
    float m_Speed = 1.0f;
};

class ResourcesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::ComponentRegistry::Register<Follower>("Follower");
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
        eng::Paths::SetGeneratedResourcesDir(VORLA_TEST_DIR "/data/generated");
        // The sink captures the fixture and must be replaced before the fixture goes away. It
        // stores the text as a string of its own, since the view need not outlive the call.
        m_OldSink =
            eng::Log::SetSink([this](eng::LogLevel, std::string_view t) { m_Errors.emplace_back(t); });
    }
    void TearDown() override {
        eng::Log::SetSink(m_OldSink);
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        WorldTest::TearDown();
    }
    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
    eng::Log::Sink m_OldSink;
    std::vector<std::string> m_Errors;
};

struct SearchCase {
    const char* path;
    const char* text; // null: nothing loads
    // Separates a well-formed path that has no file, which stays quiet, from a path refused for
    // its form, which is reported: one with "..", an absolute one or an empty one.
    bool logged;
};

TEST_F(ResourcesTest, SearchesGeneratedFirstThenAssets) {
    const SearchCase cases[] = {
        {"Shared/Note", "generated", false},     // in both places: the build's copy wins
        {"Only/Asset", "only in assets", false}, // found in assets/Resources
        {"Only/Missing", nullptr, false},        // missing: empty, and nothing to report
        {"Only/Asset.txt", nullptr, false},      // paths come without extension
        {"../assets/Resources/Only/Asset", nullptr, true},
        {"/etc/hostname", nullptr, true},
        {"", nullptr, true},
    };
    for (const SearchCase& c : cases) {
        // Lines logged for one row must not count for the next.
        m_Errors.clear();
        const std::shared_ptr<TextAsset> asset = Resources::Load<TextAsset>(c.path);
        EXPECT_EQ(asset != nullptr, c.text != nullptr) << c.path;
        if (asset && c.text) {
            EXPECT_EQ(asset->Text(), c.text) << c.path;
        }
        EXPECT_EQ(!m_Errors.empty(), c.logged) << c.path;
    }
}

TEST_F(ResourcesTest, CachesUntilUnloaded) {
    auto first = Resources::Load<TextAsset>("Only/Asset");
    // The comparison is between pointers, so it shows that the cached asset itself came back, not
    // a second one with equal text.
    EXPECT_EQ(Resources::Load<TextAsset>("Only/Asset"), first);
    Resources::Unload("Only/Asset");
    auto second = Resources::Load<TextAsset>("Only/Asset");
    // Since first is still held, its address cannot have been reused, so a different pointer
    // proves a new load.
    EXPECT_NE(second, first);
    EXPECT_EQ(first->Text(), "only in assets"); // a holder keeps what it has
    Resources::Load<TextAsset>("Shared/Note");
    // The result of the load above was dropped at once, leaving the cache as the note's only
    // holder. The older asset in first left the cache with Unload and does not count.
    EXPECT_EQ(Resources::UnloadUnused(), 1); // only the note: `second` is held
    EXPECT_EQ(Resources::Load<TextAsset>("Only/Asset"), second);
}

TEST_F(ResourcesTest, TemplatesInstantiateByPathAndBadOnesNameTheFile) {
    eng::Object* pair = eng::Instantiate("Prefab/Pair");
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(eng::Instantiate("Prefab/Nothing"), nullptr);
    std::string error;
    // The reason comes back through the string and names the file and the place in it: the field
    // m_Speed of component 0.
    EXPECT_EQ(eng::Instantiate("Prefab/Broken", nullptr, &error), nullptr);
    EXPECT_NE(error.find("Prefab/Broken.json: /components/0/m_Speed: expected a number"), std::string::npos)
        << error;
}

struct Numbers {
    std::vector<int> values;
};

TEST_F(ResourcesTest, LoadersRegisterByType) {
    // A loader gets the file that was found and returns null with an error text when it cannot use
    // it. This one accepts only Asset.txt, so the same registration serves both the good and the
    // bad case.
    Resources::RegisterLoader<Numbers>({".txt"}, [](const std::filesystem::path& file, std::string& error) {
        auto n = std::make_shared<Numbers>();
        if (file.filename() != "Asset.txt") {
            error = "not numbers";
            return std::shared_ptr<Numbers>();
        }
        n->values = {1, 2};
        return n;
    });
    ASSERT_TRUE(Resources::Load<Numbers>("Only/Asset"));
    EXPECT_EQ(Resources::Load<Numbers>("Only/Asset")->values.size(), 2u);
    // Another type at the same path is its own entry.
    EXPECT_TRUE(Resources::Load<TextAsset>("Only/Asset"));
    EXPECT_FALSE(Resources::Load<Numbers>("Shared/Note"));
    // The one line is for the note, with the file name put in front of the loader's text. It also
    // shows that the three loads before it logged nothing.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("Note.txt: not numbers"), std::string::npos);
}

class AsyncLoader : public eng::Component {
public:
    void Start() override { StartTask(Run()); }
    eng::Task Run() {
        auto request = Resources::LoadAsync<TextAsset>("Only/Asset");
        m_DoneAtOnce = request->IsDone();
        co_await request;
        m_Frame = eng::Time::FrameCount();
        m_Text = request->Asset() ? std::string(request->Asset()->Text()) : "none";
        auto missing = Resources::LoadAsync<TextAsset>("Only/Missing");
        co_await missing;
        // A request for a missing file completes as well, only without an asset, so a task waiting
        // for it is not left hanging.
        m_MissingEmpty = missing->IsDone() && !missing->Asset();
    }
    // Starts as true, the opposite of what the test expects, so a task that did not run fails it.
    bool m_DoneAtOnce = true;
    std::int64_t m_Frame = 0;
    std::string m_Text;
    bool m_MissingEmpty = false;
};

TEST_F(ResourcesTest, AsyncLoadIsDoneInTheNextFrame) {
    auto* loader = eng::Object::Create("loader")->AddComponent<AsyncLoader>();
    // Frame 1 runs Start and makes the first request, frame 2 delivers it and makes the second,
    // and frame 3 completes that one.
    Steps(3);
    EXPECT_FALSE(loader->m_DoneAtOnce);
    EXPECT_EQ(loader->m_Frame, 2);
    EXPECT_EQ(loader->m_Text, "only in assets");
    EXPECT_TRUE(loader->m_MissingEmpty);
}

} // namespace

// Reading a whole data set in each form: the test set and a synthetic set of
// several megabytes. Both readers work on texts and bytes already in memory,
// as the game's loader hands them over.
#include "puzzle/stage/data/QXStageCategory.h"
#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXTagBinaryReader.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagTextReader.h"
#include "tagdata/format/QXTagTextWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

using namespace QXTag;

namespace {

// One form of a data set in memory: root, string table, categories.
struct LoadedSet {
    std::string Root;
    std::string Strings;
    std::vector<std::string> Categories;

    // Bytes of all parts together, which BM_ReadSet needs for its throughput.
    size_t Size() const {
        size_t size = Root.size() + Strings.size();
        for (const auto& category : Categories) {
            size += category.size();
        }
        return size;
    }
};

// The same content in both forms, so that the times of the two readers can be compared.
struct DataSet {
    LoadedSet Binary;
    LoadedSet Text;
};

// The string table and the categories lie beside the root file and are found from its path by
// suffix: "_S" for the strings, "_" and the name for a category. Categories keeps the order of
// names.
LoadedSet LoadFiles(const std::filesystem::path& root, const std::vector<std::string>& names) {
    LoadedSet set;
    set.Root = QXTagFiles::ReadAll(root);
    set.Strings = QXTagFiles::ReadAll(QXTagFiles::Sibling(root, "_S"));
    for (const auto& name : names) {
        set.Categories.push_back(QXTagFiles::ReadAll(QXTagFiles::Sibling(root, "_" + name)));
    }
    return set;
}

// The set is converted and read on the first call, and later calls return the same object. If the
// conversion throws, the static stays unset and the next call tries again.
const DataSet& TestSet() {
    static const DataSet set = [] {
        const std::filesystem::path text =
            std::filesystem::path(VORLA_SOURCE_DIR) / "tests/tagdata/dataset/TagRoot.txt";
        const auto dir =
            std::filesystem::temp_directory_path() / ("vorla_bench_tag_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        auto editorLoad = QXTagTextReader().ReadRootFile(text, TranslateType::ENG, true, 0);
        // A failed load is caught by the first half of the test, so the writer is not handed a
        // null root.
        if (!editorLoad || !QXTagBinaryWriter().WriteAll(editorLoad.get(), dir / "TagRoot", 0)) {
            throw std::runtime_error("the test data set does not convert");
        }
        // This second load supplies the category names from which the file names of both forms are
        // made.
        auto root = QXTagTextReader().ReadRootFile(text, TranslateType::ENG, false, 0);
        DataSet data{LoadFiles(dir / "TagRoot", root->CategoryNameList()),
                     LoadFiles(text, root->CategoryNameList())};
        // Everything is in memory by now, so the converted files can go.
        std::filesystem::remove_all(dir);
        return data;
    }();
    return set;
}

// Builds the set in memory without touching the disk: one category of 2000 stages with 49 blocks
// each, and a text per stage and language. All values come from the loop counters, so each run
// measures the same bytes.
const DataSet& SyntheticSet() {
    static const DataSet set = [] {
        QXTagRootData root("TagRoot");
        root.Initialize(TranslateType::ENG, false, 0);
        // The texts go into a string manager apart from the one of the root, and both string forms
        // are written from it below.
        QXStringManager editor;
        editor.Initialize(TranslateType::ENG, true, 1);
        auto stages = std::make_unique<QXStageCategory>("StageCategory");
        for (uint32_t s = 1; s <= 2000; ++s) {
            auto stage = std::make_unique<QXStageData>();
            stage->UID = QXTagUID::MakeUid(1, s);
            stage->Author = "generator";
            stage->NameTool = "Stage " + std::to_string(s);
            // The largest product is 2000 * 7919 = 15838000, well inside the range of int32_t.
            stage->RandomSeed = static_cast<int32_t>(s * 7919);
            stage->LayerData = std::make_unique<QXLayerData>();
            stage->LayerData->SizeX = 7;
            stage->LayerData->SizeY = 7;
            for (int i = 0; i < 49; ++i) {
                auto block = std::make_unique<QXBlockInfo>();
                block->X = i % 7;
                block->Y = i / 7;
                // The kinds run through the 24 values from 2 to 25 and start one further with each
                // stage: stage 1 begins with 3 and reaches 2 at i = 23.
                block->BlockKindType = static_cast<QXBlockKindType>(2 + (i + static_cast<int>(s)) % 24);
                block->BlockRotateType = static_cast<QXBlockRotateType>(i % 4);
                // Every fifth block from the first is static, 10 of the 49.
                block->IsStatic = i % 5 == 0;
                stage->LayerData->BlockList.push_back(std::move(block));
            }
            // The id is copied out first because the order in which arguments are evaluated is not
            // fixed, and stage could already be moved from when its UID is read.
            const uint32_t uid = stage->UID;
            stages->Datas.Add(uid, std::move(stage));
            for (int language = 0; language < static_cast<int>(TranslateType::Max_Count); ++language) {
                editor.SetText(static_cast<TranslateType>(language), QXTagUID::MakeUid(1, s),
                               "Text of stage " + std::to_string(s) + " in language " +
                                   std::to_string(language));
            }
        }
        // The root takes over the category here, so the writers below fetch it back with
        // GetCategoryAt(0).
        root.AddCategory(std::move(stages), false);

        DataSet data;
        QXTagBinaryWriter binary;
        QXByteWriter rootBytes;
        binary.WriteRoot(root, rootBytes);
        data.Binary.Root = rootBytes.TakeBytes();
        QXByteWriter stringBytes;
        editor.WriteBinary(stringBytes);
        data.Binary.Strings = stringBytes.TakeBytes();
        QXByteWriter categoryBytes;
        binary.WriteCategory(root, *root.GetCategoryAt(0), categoryBytes);
        data.Binary.Categories.push_back(categoryBytes.TakeBytes());

        QXTagTextWriter text;
        data.Text.Root = text.WriteRootText(root);
        data.Text.Strings = editor.BuildText();
        data.Text.Categories.push_back(text.GetCategoryText(root, *root.GetCategoryAt(0)));
        return data;
    }();
    return set;
}

// The root comes first because the string table is read into its string manager and the categories
// are added to it. The loaded data is destroyed at the end of the function, so the timings include
// that too.
void ReadBinary(const LoadedSet& set) {
    QXTagBinaryReader reader;
    QXByteReader rootIn(set.Root, "TagRoot");
    auto root = reader.ReadRoot(rootIn, TranslateType::ENG, 0);
    QXByteReader stringsIn(set.Strings, "TagRoot_S");
    reader.ReadStringTable(*root->StringManager(), stringsIn);
    for (const auto& bytes : set.Categories) {
        QXByteReader in(bytes, "category");
        if (!root->AddCategory(reader.ReadCategory(in), false)) {
            // A category that is refused ends the run, since a partial read would look faster than
            // a whole one.
            throw std::runtime_error("a category did not load");
        }
    }
    benchmark::DoNotOptimize(root);
}

// The same steps in the same order as ReadBinary, so that the two differ in the form they read and
// not in the work around it.
void ReadText(const LoadedSet& set) {
    QXTagTextReader reader;
    auto root = reader.ReadRootText(set.Root, TranslateType::ENG, false, 0);
    reader.ReadStringTable(*root->StringManager(), set.Strings);
    for (const auto& text : set.Categories) {
        QXTagTextStream stream(text, "category");
        if (!root->AddCategory(reader.ReadCategory(stream), false)) {
            throw std::runtime_error("a category did not load");
        }
    }
    benchmark::DoNotOptimize(root);
}

template <const DataSet& (*Set)(), bool Binary> void BM_ReadSet(benchmark::State& state) {
    // Set() is called ahead of the loop, which keeps the building of the data out of the
    // measurement.
    const LoadedSet& set = Binary ? Set().Binary : Set().Text;
    for (auto _ : state) {
        Binary ? ReadBinary(set) : ReadText(set);
    }
    // Bytes per pass times passes, from which the library derives bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.Size()));
    state.counters["set_bytes"] = static_cast<double>(set.Size());
}

// Seconds per read of the text form over seconds per read of the binary form.
template <const DataSet& (*Set)()> void BM_TextOverBinary(benchmark::State& state) {
    const DataSet& set = Set();
    // Repeats a read until 300 ms have gone by and returns the mean, so that short reads are not
    // lost in the resolution of the clock. Reads of 40 ms stop after the eighth, at 320 ms, and
    // give 0.04. A read longer than the limit still runs once.
    auto secondsPerRead = [](auto&& read) {
        using Clock = std::chrono::steady_clock;
        int reads = 0;
        const auto start = Clock::now();
        do {
            read();
            ++reads;
        } while (Clock::now() - start < std::chrono::milliseconds(300));
        return std::chrono::duration<double>(Clock::now() - start).count() / reads;
    };
    double ratio = 0;
    for (auto _ : state) {
        const double binary = secondsPerRead([&] { ReadBinary(set.Binary); });
        const double text = secondsPerRead([&] { ReadText(set.Text); });
        // A ratio of 4 means that the text form takes four times as long. Each pass overwrites it,
        // so the counter shows the last one.
        ratio = text / binary;
    }
    state.counters["text_over_binary"] = ratio;
}

} // namespace

BENCHMARK(BM_ReadSet<TestSet, true>)->Name("TestSet/Binary");
BENCHMARK(BM_ReadSet<TestSet, false>)->Name("TestSet/Text");
// One iteration is enough because the body repeats its reads itself. The result is the counter;
// the reported time is that of both measuring loops, at least 600 ms.
BENCHMARK(BM_TextOverBinary<TestSet>)->Name("TestSet/TextOverBinary")->Iterations(1);
BENCHMARK(BM_ReadSet<SyntheticSet, true>)->Name("SyntheticSet/Binary")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSet<SyntheticSet, false>)->Name("SyntheticSet/Text")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextOverBinary<SyntheticSet>)->Name("SyntheticSet/TextOverBinary")->Iterations(1);

#include "app/single/SGT.h"
#include "engine/io/Paths.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagEditorPaths.h"
#include "tagdata/manager/QXTagManager.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// A set that the game would load with holes must not build.
void CheckComplete(const QXTag::QXTagManager& manager) {
    for (const std::string& name : manager.Root()->CategoryNameList()) {
        if (!manager.GetCategory(name)) {
            throw std::runtime_error("category " + name + " did not load");
        }
    }
    const QXFieldCategory* fields = Module::SGT<QXFieldCategory>::Instance();
    const QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
    if (!fields || !stages) {
        return;
    }
    for (const auto* list : fields->FieldLists()) {
        for (const auto& field : *list) {
            if (!stages->Datas.Find(field->StageMapUID)) {
                throw std::runtime_error("field " + std::to_string(field->UID) + " names the missing stage " +
                                         std::to_string(field->StageMapUID));
            }
        }
    }
}

} // namespace

// tagc ASSETS_DIR GENERATED_DIR: the text data set of the assets, saved in the
// binary form (set, stage files, tutorial step files) into the generated resources.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tagc <assets folder> <generated resources folder>\n";
        return 2;
    }
    // The manager unbinds the tables when it goes; that must happen before the
    // holders themselves are torn down at exit.
    struct Release {
        ~Release() { Module::SGT<QXTag::QXTagManager>::Clear(); }
    } release;
    try {
        const std::filesystem::path generated = argv[2];
        eng::Paths::SetAssetsDir(argv[1]);
        QXTag::QXTagEditorPaths::SetResourcesDir(generated);
        std::filesystem::path binaryRoot = generated / QXTag::QXTagManager::BinaryRootPath;
        // Stages and tutorials dropped from the text set must not linger as files.
        std::filesystem::remove_all(binaryRoot.parent_path());

        QXTag::QXGameTagBindings::Install();
        QXTag::QXTagManager* manager = Module::SGT<QXTag::QXTagManager>::Create();
        // Editor mode keeps every language of the string table.
        manager->LoadTextDataFrom(QXTag::QXTagManager::TextRootPath, QXTag::TranslateType::ENG, true, 0);
        CheckComplete(*manager);
        binaryRoot += ".bytes";
        manager->SaveBinary(binaryRoot);
    } catch (const std::exception& error) {
        std::cerr << "tagc: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

/*
 * Points the asset and atlas lookups at the test data folder first, then instantiates the gallery,
 * so its loads find their files.
 */
#include "Gallery.h"

#include "engine/io/Paths.h"
#include "engine/templates/Instantiate.h"
#include "toolkit/render/AtlasLibrary.h"

const char* Gallery::AssetsDir() {
    return VORLA_TEST_DIR "/data";
}

const char* Gallery::ResourceRoot() {
    return VORLA_TEST_DIR "/data/Resources";
}

eng::Object* Gallery::Open() {
    eng::Paths::SetAssetsDir(AssetsDir());
    tk::AtlasLibrary::Get().SetRoot(ResourceRoot());
    return eng::Instantiate("Gallery");
}

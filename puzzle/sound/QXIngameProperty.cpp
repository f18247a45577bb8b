/*
 * Looks up the loaded property singleton anew on each call and falls back to one shared default
 * object.
 */
#include "puzzle/sound/QXIngameProperty.h"

#include "app/single/SGT.h"
#include "meta/property/QXGamePropertyData.h"

const QXGamePropertyData& QXIngameProperty::Get() {
    if (const QXGamePropertyData* loaded = Module::SGT<QXGamePropertyData>::Instance()) {
        return *loaded;
    }
    static const QXGamePropertyData defaults;
    return defaults;
}

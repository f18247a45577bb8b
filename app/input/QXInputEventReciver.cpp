/*
 * Takes a dying receiver off the back-key list while the shared helper exists.
 */
#include "app/input/QXInputEventReciver.h"

#include "app/input/QXInputHelper.h"
#include "app/single/SGT.h"

QXInputEventReciver::~QXInputEventReciver() {
    if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
        helper->Remove(this);
    }
}

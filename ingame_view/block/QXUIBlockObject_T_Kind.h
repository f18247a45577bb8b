/*
 * Gives 24 tile looks a component class apiece by filling one class template with a look type.
 * Since the look type is a template argument, QXUIBlockObject_T_001 and QXUIBlockObject_T_002 are
 * separate types that meet only in QXUIBlockObject_T_Base, so a component lookup or a cast can
 * tell them apart. The names below are aliases and not classes of their own: a forward declaration
 * such as "class QXUIBlockObject_T_001;" clashes with them, so code that needs the name includes
 * this header. A further look needs its enumerator first and then an alias here.
 */
#pragma once

#include "ingame_view/block/QXUIBlockObject_T_Base.h"

// One tile kind's look. The kinds differ only in the look type they answer and
// in their templates, which hold the picture, the water and the corner pieces.
template <QXUIBlockObjectType Type> class QXUIBlockObject_T_Kind : public QXUIBlockObject_T_Base {
public:
    // Fixed at compile time and not stored in the object, so code that holds a base pointer can
    // ask for the look type: a QXUIBlockObject_T_005 answers T_005.
    QXUIBlockObjectType GetBlockObjectType() const override { return Type; }
};

using QXUIBlockObject_T_001 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_001>;
using QXUIBlockObject_T_002 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_002>;
using QXUIBlockObject_T_003 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_003>;
using QXUIBlockObject_T_004 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_004>;
using QXUIBlockObject_T_005 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_005>;
using QXUIBlockObject_T_006 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_006>;
using QXUIBlockObject_T_007 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_007>;
using QXUIBlockObject_T_008 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_008>;
using QXUIBlockObject_T_009 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_009>;
using QXUIBlockObject_T_010 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_010>;
using QXUIBlockObject_T_011 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_011>;
using QXUIBlockObject_T_012 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_012>;
using QXUIBlockObject_T_013 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_013>;
using QXUIBlockObject_T_014 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_014>;
using QXUIBlockObject_T_015 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_015>;
using QXUIBlockObject_T_016 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_016>;
using QXUIBlockObject_T_017 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_017>;
using QXUIBlockObject_T_018 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_018>;
using QXUIBlockObject_T_019 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_019>;
using QXUIBlockObject_T_020 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_020>;
using QXUIBlockObject_T_021 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_021>;
using QXUIBlockObject_T_022 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_022>;
using QXUIBlockObject_T_023 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_023>;
using QXUIBlockObject_T_024 = QXUIBlockObject_T_Kind<QXUIBlockObjectType::T_024>;

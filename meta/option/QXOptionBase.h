#pragma once

#include "meta/option/QXOptionDefines.h"

// Every option record: a plain value, copied wherever it goes.
class QXOptionBase {
public:
    virtual ~QXOptionBase() = default;

    virtual QXOptionDefines::GameOptionType OptionType() const = 0;
    // A record of another type is never equal.
    virtual bool Equals(const QXOptionBase& other) const = 0;
    // The values a player starts with.
    virtual void Initialize() = 0;

protected:
    QXOptionBase() = default;
    QXOptionBase(const QXOptionBase&) = default;
    QXOptionBase& operator=(const QXOptionBase&) = default;
};

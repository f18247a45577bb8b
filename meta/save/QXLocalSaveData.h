#pragma once

// Base of every record the save store writes.
class QXLocalSaveData {
public:
    virtual ~QXLocalSaveData() = default;

protected:
    QXLocalSaveData() = default;
    QXLocalSaveData(const QXLocalSaveData&) = default;
    QXLocalSaveData& operator=(const QXLocalSaveData&) = default;
};

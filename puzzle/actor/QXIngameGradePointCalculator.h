#pragma once

class QXIngameActorManager;
class QXIngameInfoData;

// Bound to the running stage's counters; a stage is graded by its stars alone,
// so nothing is computed from them yet.
class QXIngameGradePointCalculator {
public:
    bool Initialize(const QXIngameActorManager* actorManager, const QXIngameInfoData* infoData);
    void Release() { m_InfoData = nullptr; }
    const QXIngameInfoData* GetInfoData() const { return m_InfoData; }

private:
    const QXIngameInfoData* m_InfoData = nullptr;
};

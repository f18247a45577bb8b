#pragma once

// One guard entry: a sound UID that started at a moment and may not start
// again until its duration has passed.
class QXSoundPlayDataList {
public:
    QXSoundPlayDataList(float startTime, float duration) : m_StartTime(startTime), m_Duration(duration) {}

    void Update();
    bool IsExpired() const { return m_IsExpired; }

private:
    bool m_IsExpired = false;
    float m_StartTime = 0.0f;
    float m_Duration = 0.0f;
};

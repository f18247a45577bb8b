/*
 * Keeps posted callbacks in one list and splits it on every Update into those that run now and
 * those that wait.
 */
#include "platform/local/QXLocalAnswerQueue.h"

#include "app/single/SGT.h"
#include "engine/time/Time.h"

#include <utility>

void QXLocalAnswerQueue::Post(std::weak_ptr<const void> owner, std::function<void()> answer) {
    QXLocalAnswerQueue* queue = Module::SGT<QXLocalAnswerQueue>::Create("LocalServiceAnswers", true);
    if (queue == nullptr || !answer) {
        return;
    }
    queue->m_Answers.push_back({eng::Time::FrameCount(), std::move(owner), std::move(answer)});
}

void QXLocalAnswerQueue::Update() {
    const std::int64_t frame = eng::Time::FrameCount();
    std::vector<Answer> due;
    std::vector<Answer> later;
    // Strictly earlier: an answer posted in frame 7 stays queued throughout frame 7 and runs in
    // frame 8.
    for (Answer& answer : m_Answers) {
        (answer.m_PostedFrame < frame ? due : later).push_back(std::move(answer));
    }
    // Answers may queue further answers, which wait for the next frame.
    m_Answers = std::move(later);
    for (Answer& answer : due) {
        // The locked pointer holds the owner alive until its answer has returned.
        if (const auto owner = answer.m_Owner.lock()) {
            answer.m_Run();
        }
    }
}

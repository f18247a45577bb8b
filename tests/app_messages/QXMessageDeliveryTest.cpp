/*
 * Drives the message bus and records in one string who was called, with which packet and in which
 * order. Send() queues a packet, with a delay if wanted, and Update() delivers what is due;
 * SendImmediate() first delivers what is due and then its own packet. Frame() moves the engine's
 * time before it flushes, so delays can be counted in frames. The delivery must exist before
 * receivers register, and the fixture destroys the receivers before the delivery.
 */
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/QXMessage.h"
#include "app/messages/QXMessageDeliveryEx.h"
#include "app/messages/QXMessageReceiver.h"
#include "app/messages/QXMessageReceiverEx.h"
#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "tests/app_support/AppTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class TestPacket final : public QXMessagePacket {
public:
    TestPacket(int id, std::string label) : QXMessagePacket(id), Label(std::move(label)) {}
    std::string Label;
};

std::shared_ptr<TestPacket> Packet(int id, std::string label) {
    return std::make_shared<TestPacket>(id, std::move(label));
}

// Logs "<name>:<label>" for every packet, then runs its reaction if it has one.
class LogReceiver : public QXMessageReceiver {
public:
    LogReceiver(std::string name, std::string& log) : m_Name(std::move(name)), m_Log(&log) {}

    // The cast to TestPacket is unchecked, so only packets of that type may be sent to the ids
    // this receiver listens to.
    void OnMessageProc(const QXMessagePacket& packet) override {
        if (!m_Log->empty()) {
            *m_Log += ' ';
        }
        *m_Log += m_Name;
        *m_Log += ':';
        *m_Log += static_cast<const TestPacket&>(packet).Label;
        // Comes last because a reaction may destroy this very receiver; no member may be used
        // after the call.
        if (OnReceive) {
            OnReceive();
        }
    }

    std::function<void()> OnReceive;

private:
    std::string m_Name;
    std::string* m_Log;
};

class MessageBusTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
    }
    void TearDown() override {
        // Receivers go first, while the delivery they are registered with still exists.
        m_Receivers.clear();
        Module::SGT<QXMessageDelivery>::Destroy();
        AppTest::TearDown();
    }

    // Ids are registered in the order given. The returned reference stays valid when the vector
    // grows, since the vector moves only the owning pointers.
    LogReceiver& Make(const std::string& name, std::initializer_list<int> ids) {
        m_Receivers.push_back(std::make_unique<LogReceiver>(name, m_Log));
        for (int id : ids) {
            m_Receivers.back()->RegistReceiver(id);
        }
        return *m_Receivers.back();
    }
    static QXMessageDelivery& Bus() { return *Module::SGT<QXMessageDelivery>::Instance(); }
    // A frame as the root framework runs it: the engine's frame, then the flush.
    static void Frame() {
        Step();
        Bus().Update();
    }

    std::string m_Log;
    std::vector<std::unique_ptr<LogReceiver>> m_Receivers;
};

TEST_F(MessageBusTest, ReachesEachReceiverOfTheIdOnceInRegistrationOrder) {
    LogReceiver& a = Make("A", {1});
    Make("B", {1, 2});
    Make("C", {1});
    a.RegistReceiver(1); // a second registration lists it once
    Make("D", {2});

    QXMessage::Send(Packet(1, "p"));
    QXMessage::Send(Packet(2, "q"));
    EXPECT_EQ(m_Log, "");
    Bus().Update();
    // Packets go out in sending order, and each one visits the receivers of its id in the order
    // they registered.
    EXPECT_EQ(m_Log, "A:p B:p C:p B:q D:q");
}

TEST_F(MessageBusTest, DelayedPacketsFallDueInScaledTime) {
    struct Case {
        float delay;
        float timeScale;
        int deliveredAtFrame; // 0 when not within eight frames
    };
    // Frames are 0.25 s apart.
    const Case cases[] = {
        {0.0f, 1.0f, 1}, {0.5f, 1.0f, 2}, {0.6f, 1.0f, 3}, {1.0f, 0.5f, 8}, {0.5f, 0.0f, 0}, {0.0f, 0.0f, 1},
    };
    // Worked through: 0.6 s isn't reached by two frames (0.5 s), so it takes a third. At scale 0.5
    // a frame counts 0.125 s, so 1 s takes eight. At scale 0 time stands still and only a packet
    // without delay arrives.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " scale " << c.timeScale);
        Reset();
        Module::SGT<QXMessageDelivery>::Destroy();
        // A fresh delivery for each case, so the packet that stays queued at scale 0 can't turn up
        // in the next one.
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
        m_Receivers.clear();
        m_Log.clear();
        Make("R", {1});
        QXTime::SetTimeScale(c.timeScale);
        QXMessage::Send(Packet(1, "p"), c.delay);
        int delivered = 0;
        for (int frame = 1; frame <= 8 && delivered == 0; ++frame) {
            Frame();
            if (!m_Log.empty()) {
                delivered = frame;
            }
        }
        EXPECT_EQ(delivered, c.deliveredAtFrame);
    }
}

TEST_F(MessageBusTest, SendImmediateDeliversWhatWasDueFirstAndLeavesTheRestQueued) {
    Make("R", {1});
    QXMessage::Send(Packet(1, "due"));
    QXMessage::Send(Packet(1, "later"), 1.0f);
    QXMessage::Send(Packet(1, "due2"));
    // The two packets without delay go out ahead of this one, although no Update() has run, while
    // the delayed one stays in the queue.
    QXMessage::SendImmediate(Packet(1, "now"));
    EXPECT_EQ(m_Log, "R:due R:due2 R:now");

    m_Log.clear();
    // The delay of 1 s takes four frames: this one, which must bring nothing, and the three below.
    Frame();
    EXPECT_EQ(m_Log, "");
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(m_Log, "R:later");
}

TEST_F(MessageBusTest, PacketSentDuringAFlushWaitsForTheNextFlush) {
    LogReceiver& a = Make("A", {1});
    Make("B", {2});
    // The reply is queued while the flush is running and has to wait for the next. Otherwise
    // receivers that answer each other could keep one flush going forever.
    a.OnReceive = [] { QXMessage::Send(Packet(2, "reply")); };

    QXMessage::Send(Packet(1, "p"));
    Bus().Update();
    EXPECT_EQ(m_Log, "A:p");
    Bus().Update();
    EXPECT_EQ(m_Log, "A:p B:reply");
}

TEST_F(MessageBusTest, SendImmediateFromAReceiverRunsAfterTheRunningFlushAndDeliversNothingTwice) {
    LogReceiver& a = Make("A", {1});
    Make("B", {2});
    bool sent = false;
    a.OnReceive = [&sent] {
        // A receives two packets, and the flag keeps the second from sending another urgent one.
        if (!sent) {
            sent = true;
            QXMessage::SendImmediate(Packet(2, "urgent"));
        }
    };

    QXMessage::Send(Packet(1, "p1"));
    QXMessage::Send(Packet(1, "p2"));
    Bus().Update();
    // The urgent packet waits until the running flush has delivered p2. The second Update() shows
    // that neither p1 nor p2 was left in the queue to go out again.
    EXPECT_EQ(m_Log, "A:p1 A:p2 B:urgent");
    Bus().Update();
    EXPECT_EQ(m_Log, "A:p1 A:p2 B:urgent");
}

TEST_F(MessageBusTest, PacketWithoutReceiversIsDroppedWhenDue) {
    QXMessage::Send(Packet(7, "lost"));
    QXMessage::Send(Packet(7, "kept"), 0.5f);
    // Drops "lost", which is due with nobody listening. "kept" falls due two frames later and
    // finds Late, because receivers are looked up at delivery and not at sending.
    Bus().Update();
    Make("Late", {7});
    Frame();
    Frame();
    EXPECT_EQ(m_Log, "Late:kept");
}

TEST_F(MessageBusTest, ReceiverRegisteredDuringTheWalkIsReachedInTheSameWalk) {
    LogReceiver& a = Make("A", {1});
    a.OnReceive = [this] {
        if (m_Receivers.size() == 1) {
            // A is running while the vector that owns it grows. Only the pointer to A moves, so A
            // itself stays valid.
            Make("New", {1});
        }
    };
    QXMessage::Send(Packet(1, "p"));
    Bus().Update();
    EXPECT_EQ(m_Log, "A:p New:p");
}

// B reacts to the first packet; A, C and D only listen. The second packet shows
// the lists as they were left.
TEST_F(MessageBusTest, ChangesToTheListDuringDeliveryNeitherSkipNorRepeatAReceiver) {
    struct Case {
        const char* what;
        // Gets the fixture's receivers by reference; indices 0 to 3 are A to D.
        std::function<void(std::vector<std::unique_ptr<LogReceiver>>&)> react;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"unregisters itself", [](auto& r) { r[1]->UnregistReceiver(1); }, "A:1 B:1 C:1 D:1", "A:2 C:2 D:2"},
        {"unregisters a later one", [](auto& r) { r[2]->UnregistReceiver(1); }, "A:1 B:1 D:1", "A:2 B:2 D:2"},
        {"unregisters an earlier one", [](auto& r) { r[0]->UnregistReceiver(1); }, "A:1 B:1 C:1 D:1",
         "B:2 C:2 D:2"},
        {"destroys a later one", [](auto& r) { r[2].reset(); }, "A:1 B:1 D:1", "A:2 B:2 D:2"},
        {"destroys an earlier one", [](auto& r) { r[0].reset(); }, "A:1 B:1 C:1 D:1", "B:2 C:2 D:2"},
        {"unregisters and registers again",
         [](auto& r) {
             r[1]->UnregistReceiver(1);
             // B keeps its place: the second packet visits A B C D and not A C D B. The first
             // packet doesn't reach B twice either.
             r[1]->RegistReceiver(1);
         },
         "A:1 B:1 C:1 D:1", "A:2 B:2 C:2 D:2"},
        {"unregisters everyone",
         [](auto& r) {
             for (auto& receiver : r) {
                 // C and D are still ahead of the walk when they are unregistered, so the first
                 // packet doesn't reach them.
                 receiver->UnregistReceiver(1);
             }
         },
         "A:1 B:1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Destroying the receivers of the previous case takes them off the list, so the four made
        // below are alone on it.
        m_Receivers.clear();
        Make("A", {1});
        LogReceiver& b = Make("B", {1});
        Make("C", {1});
        Make("D", {1});
        bool reacted = false;
        b.OnReceive = [this, &c, &reacted] {
            if (!reacted) {
                reacted = true;
                c.react(m_Receivers);
            }
        };

        m_Log.clear();
        QXMessage::SendImmediate(Packet(1, "1"));
        EXPECT_EQ(m_Log, c.first);
        m_Log.clear();
        QXMessage::SendImmediate(Packet(1, "2"));
        EXPECT_EQ(m_Log, c.second);
    }
}

TEST_F(MessageBusTest, ReceiverThatDestroysItselfDuringDeliveryIsNotCalledAgain) {
    Make("A", {1});
    LogReceiver& b = Make("B", {1});
    Make("C", {1});
    // The slot stays in the vector, now empty. The bus has to take B off its list while B's own
    // OnMessageProc is still being called.
    b.OnReceive = [this] { m_Receivers[1].reset(); };
    QXMessage::SendImmediate(Packet(1, "1"));
    QXMessage::SendImmediate(Packet(1, "2"));
    EXPECT_EQ(m_Log, "A:1 B:1 C:1 A:2 C:2");
}

TEST_F(MessageBusTest, WithoutAnAppWideDeliveryEverythingIsDropped) {
    Module::SGT<QXMessageDelivery>::Destroy();
    // Made without ids so that both ways of registering can be tried by hand while there is no
    // delivery.
    LogReceiver& r = Make("R", {});
    r.RegistReceiver(1);
    QXMessage::Regist(1, &r);
    QXMessage::Send(Packet(1, "lost"));
    QXMessage::SendImmediate(Packet(1, "lost"));

    Module::SGT<QXMessageDelivery>::Create()->Initialize();
    // The earlier registrations weren't kept, so the receiver must register again. The empty log
    // after the frame shows that the packets sent before weren't stored either.
    r.RegistReceiver(1);
    Frame();
    EXPECT_EQ(m_Log, "");
    QXMessage::SendImmediate(Packet(1, "found"));
    EXPECT_EQ(m_Log, "R:found");
}

TEST_F(MessageBusTest, AnOwnDeliveryServesOnlyTheReceiversBoundToIt) {
    class ExReceiver : public QXMessageReceiverEx {
    public:
        ExReceiver(QXMessageDelivery* d, std::string& log) : QXMessageReceiverEx(d), m_Log(&log) {}
        void OnMessageProc(const QXMessagePacket& packet) override {
            *m_Log += "Ex:" + static_cast<const TestPacket&>(packet).Label;
        }

    private:
        std::string* m_Log;
    };

    // Declared before the receiver bound to it, so it is destroyed after that receiver.
    QXMessageDeliveryEx own;
    own.Initialize();
    // Setting up a delivery of one's own doesn't replace the app-wide one.
    EXPECT_EQ(QXMessageReceiver::Instance(), &Bus());

    ExReceiver ex(&own, m_Log);
    ex.RegistReceiver(1);
    Make("App", {1});
    own.Send(Packet(1, "own"));
    own.Flush();
    // App listens to the same id but on the app-wide delivery, so it hears nothing.
    EXPECT_EQ(m_Log, "Ex:own");
}

} // namespace

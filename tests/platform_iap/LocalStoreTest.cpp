/*
 * Tests the local purchase store on its own, with a listener that writes down what it hears as
 * lines of text. A purchase is written to disk, delivered on a later frame and kept on disk until
 * it is confirmed or the listener returns Complete. The listener answers Pending unless a test
 * changes that, so confirming is a separate step. A second store object over the same folder
 * stands for the next run of the program and delivers again what the first left unconfirmed.
 */
#include "engine/core/Frame.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "platform/iap/QXIAPReceipt.h"
#include "platform/iap/QXIAPUtils.h"
#include "platform/iap/store/QXIAPStore_Local.h"
#include "tests/support/TempDataDir.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using Reason = QXIAPPurchaseFailureReason;

class RecordingListener : public QXIAPStoreListener {
public:
    void OnInitialized(QXIAPStore&) override { m_Events.push_back("initialized"); }
    void OnInitializeFailed(QXIAPInitFailureReason reason) override {
        m_Events.push_back("init failed " + QXIAPUtils::GetInitFailureReasonName(reason));
    }
    QXIAPProcessResult ProcessPurchase(const QXIAPStoreProduct& product) override {
        m_Events.push_back("purchase " + product.m_DefinitionID);
        m_Purchases.push_back(product);
        // The hook runs after the purchase is recorded and before m_Result is read, so it can look
        // at the state in the middle of a delivery and could still change the answer.
        if (m_OnProcess) {
            m_OnProcess(product);
        }
        return m_Result;
    }
    void OnPurchaseFailed(const QXIAPStoreProduct& product, QXIAPPurchaseFailureReason reason) override {
        // Gives lines such as "failed a UserCancelled", with the game's own product ID and not the
        // one used at the store.
        m_Events.push_back("failed " + product.m_DefinitionID + " " +
                           QXIAPUtils::GetFailureReasonName(reason));
    }

    std::vector<std::string> m_Events;
    std::vector<QXIAPStoreProduct> m_Purchases;
    // Pending leaves the purchase on disk until ConfirmPendingPurchase() is called.
    QXIAPProcessResult m_Result = QXIAPProcessResult::Pending;
    std::function<void(const QXIAPStoreProduct&)> m_OnProcess;
};

class LocalStoreTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
    }
    void TearDown() override {
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    static QXIAPStoreCatalogue Catalogue() {
        // The text is known to parse, so the optional is opened without a check. It prices a and
        // store.b; the plain ID b is missing on purpose.
        return *QXIAPStoreCatalogue::Parse(
            R"({"Products":[{"ID":"a","Price":1.5,"Currency":"EUR","PriceText":"1,50 €","Title":"A","Description":"a"},
                            {"ID":"store.b","Price":3,"Currency":"EUR","PriceText":"3,00 €","Title":"B","Description":"b"}]})");
    }
    static std::vector<QXIAPProductDefinition> Definitions() {
        // Three cases: a has the same ID at the store, b is sold there under store.b, and c has no
        // store ID and no price.
        return {{"a", 0, {{"GooglePlay", "a"}}}, {"b", 0, {{"GooglePlay", "store.b"}}}, {"c", 0, {}}};
    }
    static void Frame() { eng::Frame::Step(1.0 / 60.0); }
    void Start(QXIAPStore_Local& store) {
        // Stores started in one test share this listener, so their events and purchases add up in
        // the same lists.
        store.Initialize(m_Listener, Definitions());
        Frame();
    }

    RecordingListener m_Listener;
};

TEST_F(LocalStoreTest, TheCheckedInCatalogueOffersEveryProductOfTheShop) {
    const QXIAPStoreCatalogue catalogue = QXIAPStoreCatalogue::Load();
    for (const char* id : {"vorlamere.hints.small", "vorlamere.hints.medium", "vorlamere.hints.large",
                           "vorlamere.removeads", "vorlamere.hardstages"}) {
        SCOPED_TRACE(id);
        const QXIAPStoreCatalogue::Entry* entry = catalogue.Find(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_GT(entry->m_Price, 0.0);
        EXPECT_EQ(entry->m_Currency.size(), 3u);
        EXPECT_FALSE(entry->m_PriceText.empty());
        EXPECT_FALSE(entry->m_Title.empty());
    }
}

TEST_F(LocalStoreTest, ACatalogueEntryWithAFaultIsLeftOut) {
    struct Case {
        const char* m_Name;
        const char* m_Text;
        int m_Entries; // -1: no catalogue
    };
    // The valid remainder of an entry, without its braces, so that a case can spoil the ID or the
    // price and leave the other fields whole.
    const char* whole = R"("Currency":"USD","PriceText":"$1","Title":"T","Description":"D")";
    const std::string good = std::string(R"({"ID":"p","Price":1,)") + whole + "}";
    // Text that does not parse, a top level that is not an object, or a Products field that is not
    // a list gives no catalogue at all. An empty list still gives one with 0 entries. Below that
    // level a fault costs just the entry: a repeated ID counts once, and 7 and null are skipped
    // while the good entry beside them stays.
    const std::vector<std::pair<std::string, int>> cases = {
        {"{broken", -1},
        {"[]", -1},
        {R"({"Products":{}})", -1},
        {R"({"Products":[]})", 0},
        {R"({"Products":[)" + good + "]}", 1},
        {R"({"Products":[)" + good + "," + good + "]}", 1},
        {R"({"Products":[{"ID":"p","Price":"1",)" + std::string(whole) + "}]}", 0},
        {R"({"Products":[{"ID":"p","Price":-1,)" + std::string(whole) + "}]}", 0},
        {R"({"Products":[{"ID":"","Price":1,)" + std::string(whole) + "}]}", 0},
        {R"({"Products":[{"ID":"p","Price":1}]})", 0},
        {R"({"Products":[7,null,)" + good + "]}", 1},
    };
    for (const auto& [text, entries] : cases) {
        SCOPED_TRACE(text);
        const auto catalogue = QXIAPStoreCatalogue::Parse(text);
        // An expected count of -1 demands no value, while 0 demands a catalogue without entries.
        // The assertion comes first because the count below needs the value.
        ASSERT_EQ(catalogue.has_value(), entries >= 0);
        if (catalogue) {
            EXPECT_EQ(static_cast<int>(catalogue->Entries().size()), entries);
        }
    }
}

TEST_F(LocalStoreTest, ProductsArePricedByTheirIdAtThisStore) {
    QXIAPStore_Local store(Catalogue(), "GooglePlay");
    Start(store);
    EXPECT_EQ(m_Listener.m_Events, std::vector<std::string>{"initialized"});
    // Products keep the order of the definitions, and c is listed although it cannot be bought, so
    // the indexes below are a, b and c.
    ASSERT_EQ(store.Products().size(), 3u);
    EXPECT_TRUE(store.Products()[0].m_AvailableToPurchase);
    EXPECT_DOUBLE_EQ(store.Products()[0].m_LocalizedPrice, 1.5);
    EXPECT_EQ(store.Products()[0].m_LocalizedPriceString, "1,50 €");
    EXPECT_EQ(store.Products()[1].m_LocalizedTitle, "B") << "by its id at this store";
    EXPECT_FALSE(store.Products()[2].m_AvailableToPurchase);

    // Another store's name: only the products whose own ids the catalogue knows.
    QXIAPStore_Local editor(Catalogue(), "Editor");
    Start(editor);
    EXPECT_TRUE(editor.Products()[0].m_AvailableToPurchase);
    // With no ID for this store, b is looked up as b, and the catalogue knows only store.b.
    EXPECT_FALSE(editor.Products()[1].m_AvailableToPurchase);

    // A listener of its own keeps this store's events apart. If no product can be sold,
    // initialising fails instead of reporting an empty shop.
    RecordingListener none;
    QXIAPStore_Local empty(QXIAPStoreCatalogue{}, "GooglePlay");
    empty.Initialize(none, Definitions());
    Frame();
    EXPECT_EQ(none.m_Events, std::vector<std::string>{"init failed NoProductsAvailable"});
}

TEST_F(LocalStoreTest, APurchaseIsOnDiskBeforeTheGameHearsOfItAndUntilItIsConfirmed) {
    QXIAPStore_Local store(Catalogue(), "GooglePlay");
    Start(store);
    std::vector<size_t> onDisk;
    m_Listener.m_OnProcess = [&](const QXIAPStoreProduct&) {
        // Counts the saved purchases from inside the delivery. A count of 1 proves that the file
        // was written before the listener was told, so a crash while the reward is being granted
        // does not lose the purchase.
        onDisk.push_back(QXIAPStore_Local::ReadUnconfirmed().size());
    };
    store.InitiatePurchase("a");
    EXPECT_EQ(m_Listener.m_Purchases.size(), 0u) << "the store answers on a later frame";
    Frame();
    ASSERT_EQ(m_Listener.m_Purchases.size(), 1u);
    EXPECT_EQ(onDisk, std::vector<size_t>{1});
    // A copy, because the list grows further down and a reference into it could be left dangling.
    const QXIAPStoreProduct bought = m_Listener.m_Purchases[0];
    const auto receipt = nlohmann::json::parse(bought.m_Receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], bought.m_TransactionID);
    const QXIAPReceipt payload = QXIAPReceipt::Read(bought.m_Receipt);
    EXPECT_FALSE(payload.m_Signature.empty());
    // The payload inside the receipt is itself JSON kept as text, so it is parsed a second time.
    EXPECT_EQ(nlohmann::json::parse(payload.m_Json)["productId"], "a");

    // Pending: a second sale waits for the confirmation, and a restart delivers it again.
    store.InitiatePurchase("a");
    Frame();
    EXPECT_EQ(m_Listener.m_Events.back(), "failed a DuplicateTransaction");
    QXIAPStore_Local next(Catalogue(), "GooglePlay");
    // Starting is enough to deliver the unconfirmed purchase. The same transaction ID and receipt
    // let the game recognise it as the one it has already seen.
    Start(next);
    ASSERT_EQ(m_Listener.m_Purchases.size(), 2u);
    EXPECT_EQ(m_Listener.m_Purchases[1].m_TransactionID, bought.m_TransactionID);
    EXPECT_EQ(m_Listener.m_Purchases[1].m_Receipt, bought.m_Receipt);

    next.ConfirmPendingPurchase(m_Listener.m_Purchases[1]);
    EXPECT_TRUE(QXIAPStore_Local::ReadUnconfirmed().empty());
    // Complete needs no confirmation.
    m_Listener.m_Result = QXIAPProcessResult::Complete;
    // Also shows that the confirmation lifted the block: the same product was refused as a
    // duplicate while it was pending.
    next.InitiatePurchase("a");
    Frame();
    EXPECT_EQ(m_Listener.m_Purchases.size(), 3u);
    EXPECT_TRUE(QXIAPStore_Local::ReadUnconfirmed().empty());
}

TEST_F(LocalStoreTest, PurchasesTheStoreCannotMake) {
    QXIAPStore_Local early(Catalogue(), "GooglePlay");
    early.InitiatePurchase("a");
    Frame();
    EXPECT_EQ(m_Listener.m_Events, std::vector<std::string>{}) << "no listener before the initialisation";

    QXIAPStore_Local store(Catalogue(), "GooglePlay");
    // No frame is stepped after this, so the purchase below is asked for before the store has
    // reported itself ready.
    store.Initialize(m_Listener, Definitions());
    store.InitiatePurchase("a");
    Frame();
    EXPECT_EQ(m_Listener.m_Events.back(), "failed a PurchasingUnavailable") << "asked before it was ready";

    struct Case {
        std::function<void()> m_Start;
        std::string m_Event;
    };
    // The cases run in order on one store. The last one starts a purchase of a that is not
    // confirmed, so a case added after it could not buy a again.
    const std::vector<Case> cases = {
        {[&] { store.InitiatePurchase("c"); }, "failed c ProductUnavailable"},
        {[&] { store.InitiatePurchase("zzz"); }, "failed zzz ProductUnavailable"},
        {[&] {
             // The failure is set for the next purchase alone, so it has to be set right before
             // the purchase it is meant for.
             store.FailNextPurchase(Reason::UserCancelled);
             store.InitiatePurchase("a");
         },
         "failed a UserCancelled"},
        {[&] {
             // Both are asked for within one frame; the second is refused because the first has
             // not been answered yet.
             store.InitiatePurchase("a");
             store.InitiatePurchase("b");
         },
         "failed b ExistingPurchasePending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Event);
        // Clearing keeps the event of an earlier case from passing for this one. Only the last
        // event is compared, so the outcome of a in the two-purchase case is not checked.
        m_Listener.m_Events.clear();
        c.m_Start();
        Frame();
        ASSERT_FALSE(m_Listener.m_Events.empty());
        EXPECT_EQ(m_Listener.m_Events.back(), c.m_Event);
    }
}

TEST_F(LocalStoreTest, ADamagedFileOfUnconfirmedPurchasesIsSetAside) {
    const std::filesystem::path file = QXIAPStore_Local::UnconfirmedFilePath();
    for (const char* damaged : {"{\"Purchases\":[", R"({"Purchases":"none"})", "[]"}) {
        SCOPED_TRACE(damaged);
        // The folder may not exist yet, since no store has written to it in this test.
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(eng::Files::WriteAtomic(file, damaged));
        EXPECT_TRUE(QXIAPStore_Local::ReadUnconfirmed().empty());
        // The damaged file must be out of the way, not just read as empty, so that the next write
        // starts a new one.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Entries with a wrong field are skipped, the rest kept.
    ASSERT_TRUE(eng::Files::WriteAtomic(
        file, R"({"Purchases":[{"ProductID":"a","TransactionID":"T1","Receipt":"r"},{"ProductID":1},)"
              R"({"ProductID":"a","TransactionID":"","Receipt":"r"}]})"));
    const auto read = QXIAPStore_Local::ReadUnconfirmed();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_TransactionID, "T1");
}

} // namespace

/*
 * Checks the text side of mail: numbered placeholders are filled, dates are written in UTC, and a
 * whole message is built that a reader can turn back into its subject and body. The message test
 * goes round trip, with Build writing the raw text and ReceivedMail parsing it, and then walks the
 * raw lines as well. One fixed time feeds both the date test and the built messages, so the
 * expected dates hold on whatever day the tests run.
 */
#include "app/text/QXTextFormat.h"
#include "platform/mail/QXMailMessage.h"
#include "platform/mail/QXMailText.h"
#include "tests/support/ReceivedMail.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

const system_clock::time_point kJuly = sys_days{year{2025} / July / 1} + hours{12} + minutes{3} + seconds{4};

// Indices count from zero into the values given. With the single value "a", "{2}" has no value,
// while "{x}", "{}" and the unclosed "{0" are no placeholders at all, so the whole text stays as
// typed. "{10}" must be read as ten, not as one followed by a stray digit.
TEST(MailTextTest, PlaceholdersTakeTheirValuesAsTheyStand) {
    EXPECT_EQ(QXTextFormat::Format(QXMailText::Subject, "Purchase Success"), "Vorlamere Purchase Success");
    EXPECT_EQ(QXTextFormat::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(QXTextFormat::Format("{0}{1}", "{1}", "x"), "{1}x") << "a value is not scanned again";
    EXPECT_EQ(QXTextFormat::Format("Failed Text :{4}", "0", "1", "2", "3", "four"), "Failed Text :four");
    EXPECT_EQ(QXTextFormat::Format("{2} {x} {} {0", "a"), "{2} {x} {} {0") << "no value, no placeholder";
    EXPECT_EQ(QXTextFormat::Format("{10}", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"), "ten");
    EXPECT_EQ(QXTextFormat::Format(QXMailText::TimedBody, "2025-07-01 12:03:04", "OS : Linux"),
              "Time(utc) : 2025-07-01 12:03:04\nOS : Linux");
}

TEST(MailMessageTest, DatesAreWrittenInUtc) {
    EXPECT_EQ(QXMailMessage::HeaderDate(kJuly), "Tue, 01 Jul 2025 12:03:04 +0000");
    EXPECT_EQ(QXMailMessage::UtcText(kJuly), "2025-07-01 12:03:04");
}

// Whatever the subject and body hold, a reader gets them back as written, and no
// line of the mail breaks the limits of the mail format.
TEST(MailMessageTest, SubjectAndBodyReachTheReaderAsWrittenInLinesOfLawfulLength) {
    struct Case {
        const char* m_Name;
        std::string m_Subject;
        std::string m_Body;
    };
    const Case cases[] = {
        {"plain", "Vorlamere bug", "Time(utc) : 2025-07-01 12:03:04\nOS : Linux"},
        {"long and in several scripts",
         "Vorlamere " + std::string(40, 'x') + " 구매 성공 — Übersicht ✓ " + std::string(30, 'y') +
             "日本語のテキスト",
         std::string(5000, 'R') + "\r\nmixed\rline\nends 영수증"},
        {"header breaking", "bug\r\nBcc: everyone@vorlamere.test", "\r\n.\r\nQUIT\r\n"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        const std::string text = QXMailMessage::Build(
            "r@vorlamere.test", {"r@vorlamere.test", "p@vorlamere.test"}, c.m_Subject, c.m_Body, kJuly);
        const ReceivedMail mail = ReceivedMail::Parse(text);
        EXPECT_EQ(mail.m_Subject, c.m_Subject);
        std::string crlf;
        // The mail carries line breaks as CRLF, so the expected body turns a lone CR, a lone LF
        // and a CRLF pair into one CRLF each: "mixed\rline\nends" becomes three lines.
        for (size_t i = 0; i < c.m_Body.size(); ++i) {
            if (c.m_Body[i] == '\r' || c.m_Body[i] == '\n') {
                crlf += "\r\n";
                // Adds one when an LF follows the CR, stepping over the pair. Without it "\r\n"
                // would count as two breaks.
                i += c.m_Body[i] == '\r' && i + 1 < c.m_Body.size() && c.m_Body[i + 1] == '\n';
            } else {
                crlf += c.m_Body[i];
            }
        }
        EXPECT_EQ(mail.m_Body, crlf);
        EXPECT_EQ(mail.m_Headers.count("bcc"), 0u);
        EXPECT_EQ(mail.m_Headers.at("to"), "r@vorlamere.test, p@vorlamere.test");
        EXPECT_EQ(mail.m_Headers.at("date"), "Tue, 01 Jul 2025 12:03:04 +0000");
        size_t lines = 0;
        for (size_t at = 0; at < text.size(); ++lines) {
            const size_t end = text.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "every line ends with CRLF";
            // The limit of 78 leaves out the CRLF itself, which is why the length runs from the
            // line's start to the CR.
            EXPECT_LE(end - at, 78u);
            EXPECT_EQ(text.substr(at, end - at).find_first_of("\r\n"), std::string::npos)
                << "no bare CR or LF";
            at = end + 2;
        }
        EXPECT_GT(lines, 6u);
    }
}

TEST(MailMessageTest, EncodedWordsSplitBetweenCharacters) {
    // 38 ASCII bytes put a three-byte character across the first word's end.
    const std::string subject = std::string(38, 'a') + "✓✓";
    const std::string header = QXMailMessage::EncodeHeaderText(subject);
    const size_t fold = header.find("\r\n ");
    ASSERT_NE(fold, std::string::npos);
    // An encoded word opens with ten characters, "=?UTF-8?B?", and closes with two, "?=". For 38
    // bytes the Base64 takes 52 characters, so the fold stands at 64 and 64 - 12 gives back those
    // 52.
    const auto first = DecodeMailBase64(header.substr(10, fold - 12));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, std::string(38, 'a')) << "the character moves whole into the next word";
}

} // namespace

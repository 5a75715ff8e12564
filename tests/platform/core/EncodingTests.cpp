/*
 * Checks the routines that turn bytes into other forms and back: compression, CSV, digests,
 * identifiers and Unicode. Much of it is about damaged input, which must give an error, an empty
 * result or a replacement character, and never a partial value that looks complete.
 */
#include "platform/core/Compression.h"
#include "platform/core/Csv.h"
#include "platform/core/Guid.h"
#include "platform/core/Hashing.h"
#include "platform/core/Unicode.h"

#include <gtest/gtest.h>

namespace
{

// Takes two digits at a time, so the text must have an even number of them; std::stoi throws if a
// pair does not start with a digit.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

/// Holds "../z", which is "six" a hundred times, and then an empty "a".
const std::string kArchive =
    FromHex("504b030414000000080000002100e8672946090000002c010000040000002e2e2f7a2bceac281e45c42100504b0304140000"
            "000000000021000000000000000000000000000100000061504b0102140314000000080000002100e8672946090000002c01"
            "00000400000000000000000000008001000000002e2e2f7a504b010214031400000000000000210000000000000000000000"
            "000001000000000000000000000080012b00000061504b05060000000002000200610000004a0000000000");

TEST(Gzip, RoundTripsAndRefusesWhatIsCutShortChangedOrTooLarge)
{
    const std::string innings(200'000, '4');
    std::string packed = Gzip(innings);
    EXPECT_EQ(Gunzip(packed), innings);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // The limit applies to the unpacked size, and here it is one byte too small.
    EXPECT_THROW(Gunzip(packed, innings.size() - 1), CompressionError);
    // Every shorter prefix is tried, the empty one included. The repeated character packs into few
    // bytes, which keeps the loop short.
    for (size_t length = 0; length < packed.size(); ++length)
        EXPECT_THROW(Gunzip(packed.substr(0, length)), CompressionError) << length;
    // Done last because it spoils `packed`. Gzip carries a checksum of its content, so one flipped
    // bit is enough to be noticed.
    packed[packed.size() / 2] ^= 1;
    EXPECT_THROW(Gunzip(packed), CompressionError);
}

TEST(Zip, GivesTheFirstEntryOrAnError)
{
    const std::string entry = UnzipFirstEntry(kArchive).value();
    EXPECT_EQ(entry.size(), 300u);
    EXPECT_TRUE(entry.starts_with("sixsix"));
    // An end record followed by 18 zero bytes is a valid archive with no entries, which is not an
    // error.
    EXPECT_EQ(UnzipFirstEntry("PK\5\6" + std::string(18, '\0')), std::nullopt);
    EXPECT_THROW(UnzipFirstEntry(kArchive, 299), CompressionError);
    for (size_t length = 0; length < kArchive.size(); ++length)
        EXPECT_THROW(UnzipFirstEntry(kArchive.substr(0, length)), CompressionError) << length;

    std::string changed = kArchive;
    // The local header takes 30 bytes and the name "../z" four, so byte 35 lies in the packed data
    // and not in the header.
    changed[35] ^= 1;
    EXPECT_THROW(UnzipFirstEntry(changed), CompressionError);
}

TEST(Csv, KeepsBlanksAndQuotedSeparatorsAndRefusesBrokenQuotes)
{
    // The byte order mark and the empty line vanish, while spaces stay. Inside quotes a comma and
    // a line break are text and a doubled quote is one quote. The comma at the end of the row adds
    // an empty field.
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBFID,Text\r\n\n1, a ,\"b,\"\"c\"\"\nd\",\n2"),
              (std::vector<CsvRow>{{"ID", "Text"}, {"1", " a ", "b,\"c\"\nd", ""}, {"2"}}));
    // In turn: a quote left open, a quote inside a plain field, and text after a closing quote.
    for (const char* text : {"a,\"b", "a,b\"c", "\"a\"b"})
        EXPECT_THROW(ParseCsv(text), CsvError) << text;
}

TEST(Hashing, MatchesThePublishedVectors)
{
    // One digest is compared as Base64 and the others as hex, so both text forms are covered.
    EXPECT_EQ(ToBase64(HmacSha1("Jefe", "what do ya want for nothing?")), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    EXPECT_EQ(ToHex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Guid, IsLowerCaseText)
{
    const std::string guid = NewGuid();
    EXPECT_NE(guid, NewGuid());
    EXPECT_EQ(ParseGuid(guid), guid);
    // Capitals are accepted but come back in lower case, so two spellings of one id compare equal.
    EXPECT_EQ(ParseGuid("0F8FAD5B-D9CB-469F-A165-70867728950E"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(ParseGuid("0f8fad5b"), std::nullopt);
}

TEST(Unicode, CountsUnitsAndReplacesWhatIsNotWellFormed)
{
    EXPECT_EQ(ToUtf16("aé€🏏"), u"aé€🏏");
    EXPECT_EQ(ToUtf8(u"aé€🏏"), "aé€🏏");
    // The last character takes two UTF-16 units, five in all. A cut at four would split it, so it
    // is left out whole.
    EXPECT_EQ(Utf16Prefix("aé€🏏", 4), "aé€");
    // Each broken sequence becomes one replacement character, whether it has two bytes or three.
    EXPECT_EQ(ToUtf16("\xC0\x80-\xED\xA0\x80-\xE2\x82"), u"\uFFFD-\uFFFD-\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, 'a'}), "\uFFFDa");
}

}

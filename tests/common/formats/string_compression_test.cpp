/*
 * Checks compression to base64 text over raw deflate, with Python's zlib as an independent partner
 * in both directions. Further tests cover damaged input, the limit on inflated size and the
 * strictness of the base64 decoder underneath. Python 3 must be on the path, since the helper
 * starts it as a child process.
 */
#include "common/formats/string_compression.h"

#include "common/formats/base64.h"
#include "support/child_process.h"
#include "support/files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using string_compression::compress;
using string_compression::decompress;

// What a Python expression makes of the bytes `data`.
std::string python(const std::string& expression, const std::string& data)
{
    const support::temporary_folder folder;
    const std::filesystem::path file = folder.path() / "data";
    support::write_file(file, data);
    // Data and result pass through the same file, and the expression is an argument of its own, so
    // neither needs quoting for a shell.
    const std::string script = "import base64, pathlib, sys, zlib; file = pathlib.Path(sys.argv[1]); "
                               "data = file.read_bytes(); file.write_bytes(eval(sys.argv[2]))";
    support::child_process program({"python3", "-c", script, file, expression});
    // Waiting comes first, or the file might be read before the script has replaced its content.
    EXPECT_EQ(program.wait(), 0) << program.output();
    return support::read_file(file);
}

TEST(string_compression, agrees_both_ways_with_python)
{
    std::string text;
    // Makes about half a megabyte, far more than deflate's window of 32 KiB. As 10'007 is prime,
    // the numbers repeat only after that many steps.
    for (int i = 0; i < 20'000; ++i)
        text += fmt::format("Моллярк 🐌 {};", i * 7919 % 10'007);

    // The -15 tells zlib to expect a raw stream with no header. With `validate=True` a line break
    // in the base64 text would be an error.
    EXPECT_EQ(python("zlib.decompress(base64.b64decode(data, validate=True), -15)", compress(text)), text);
    // Without its two bytes of header and four of checksum, a zlib stream is a raw one.
    EXPECT_EQ(decompress(python("base64.b64encode(zlib.compress(data, 9)[2:-4])", text)), text);
}

TEST(string_compression, short_texts_come_back_and_malformed_ones_are_repaired)
{
    for (const char* text : {"", "a", "ab", "abc", "\uFEFFmarked"})
        EXPECT_EQ(decompress(compress(text)), text);
    // 0xFF never occurs in UTF-8, and 0xD0 wants a second byte that the end of the text cuts off.
    // Each becomes one U+FFFD, and the letters around them stay.
    EXPECT_EQ(decompress(compress("a\xFFz\xD0")), "a\uFFFDz\uFFFD");
}

TEST(string_compression, refuses_what_is_not_a_complete_stream)
{
    // Cut as bytes and then encoded again, so that the base64 is valid and the failure comes from
    // the incomplete stream.
    const std::string stream = base64::decode(compress("a text that is about to be cut short"));
    for (const std::string& text : {std::string(), base64::encode("\xFF\xFF"), base64::encode(stream.substr(0, 9))})
        EXPECT_THROW(decompress(text), std::runtime_error) << text;
}

TEST(string_compression, refuses_a_text_that_inflates_too_far)
{
    // The limit itself is still allowed and one byte more is not. A single repeated letter keeps
    // the compressed text small.
    std::string text(string_compression::largest_text, 'a');
    EXPECT_EQ(decompress(compress(text)).size(), text.size());
    EXPECT_THROW(decompress(compress(text + 'a')), std::runtime_error);
}

TEST(base64, is_strict_about_everything_but_white_space)
{
    EXPECT_EQ(base64::decode("YW\r\nJj ZA=="), "abcd");
    // In order: a group of three, a foreign character, text after the padding, a lone character
    // that holds less than a byte, a letter behind a padding sign, and the dash of the URL
    // alphabet.
    for (const char* text : {"YWJ", "YW!j", "YQ==YQ==", "Y===", "YQ=a", "YWJj----"})
        EXPECT_THROW(base64::decode(text), std::runtime_error) << text;
}

} // namespace

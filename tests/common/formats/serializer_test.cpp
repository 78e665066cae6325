/*
 * Takes a sample type through the XML and JSON serializers as text, resource and file, and checks
 * the cipher and the object copier beside them. The password is state shared by the whole process,
 * set through `set_password`, so a test that encrypts sets it first. Much of the rest concerns
 * failure: which calls throw, which stay silent, and what is left on disk afterwards.
 */
#include "common/formats/dormant/serializer.h"

#include "common/formats/dormant/encryption_helper.h"
#include "common/formats/dormant/object_copier.h"
#include "support/resource_folder.h"

#include <gtest/gtest.h>

namespace {

// Has a default for each member, so a test can tell a member that was left alone from one that was
// read. It stays an aggregate, which the designated initialisers below need.
struct pet {
    std::string name = "Pip";
    double weight = 1.5;
    bool hungry = false;
    std::vector<std::string> tricks = {"doze"};
    std::map<std::string, int> toys;

    bool operator==(const pet&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(pet, name, weight, hungry, tricks, toys)

struct unwritable {};
// Lets the type compile as serializable and then fail while being written, which is the failure
// that the tests want.
void to_json(nlohmann::json&, const unwritable&)
{
    throw std::runtime_error("no form");
}

// Each value is hard on a text format: markup characters, a carriage return, a very large number,
// empty and blank strings, a string that looks like a number, and a key that could not be an XML
// element's name.
const pet awkward{"<Жук> & \"co\"\r\n", 1e307, true, {"", " ", "12"}, {{"red ball", -3}}};

void set_password(std::string password)
{
    encryption_helper::configure({std::move(password), "thirteen-salt"});
}

// key=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:snail7 -kdfopt salt:thirteen-salt
//       -kdfopt iter:1000 PBKDF2 | tr -d :)
// printf "$clear" | iconv -t UTF-16LE | openssl enc -aes-256-cbc -K ${key:0:64} -iv ${key:64} -a -A
TEST(cipher, agrees_with_the_openssl_command)
{
    // In UTF-16 this is 19 units, two of them for the snail, so 38 bytes, which padding fills up
    // to three blocks of 16.
    const std::string clear = "Моллярк runs 🐌 far";
    std::string enciphered = "7D3IN+1v3SkGUDwKJNq+jeHVOl5qGKlk2UdENCv83CX3LIVmYHhI+TUBEdulWk6c";
    // Holds only while no password has been set in this process, so it must come before any call
    // of `set_password`.
    EXPECT_THROW(encryption_helper::encrypt(clear), std::runtime_error);

    set_password("snail7");
    EXPECT_EQ(encryption_helper::encrypt(clear), enciphered);
    // A plus sign turns into a space when a form is decoded, and such a text must still decrypt.
    std::ranges::replace(enciphered, '+', ' ');
    EXPECT_EQ(encryption_helper::decrypt(enciphered), clear);

    set_password("wrong!");
    EXPECT_THROW(encryption_helper::decrypt(enciphered), std::runtime_error);
}

TEST(serializer, texts_round_trip_with_and_without_indentation)
{
    for (const bool optimized : {true, false}) {
        EXPECT_EQ(serializer::from_string<pet>(serializer::to_string(awkward, optimized)), awkward);
        EXPECT_EQ(serializer::from_string_json<pet>(serializer::to_string_json(awkward, optimized)), awkward);
        // `pet()` has no line breaks in its own texts, so one that is found can come only from the
        // indentation.
        EXPECT_EQ(serializer::to_string(pet(), optimized).find('\n') == std::string::npos, optimized);
        EXPECT_EQ(serializer::to_string_json(pet(), optimized).find('\n') == std::string::npos, optimized);
    }
    EXPECT_ANY_THROW(serializer::from_string<pet>("<object>"));
    // A failure to serialize yields an empty text here and no exception.
    EXPECT_EQ(serializer::to_string(unwritable(), true), "");
}

TEST(serializer, missing_members_keep_their_defaults)
{
    // The macro's own reader throws on a missing key, so filling in the defaults is up to the
    // serializer. Unknown keys are ignored.
    EXPECT_EQ(serializer::from_string_json<pet>(R"({"hungry": true, "wings": 2})"), pet{.hungry = true});

    const support::resource_folder resources;
    resources.write("pets/bo.xml", R"(<object><string name="name">Bo</string></object>)");
    EXPECT_EQ(serializer::from_text_asset<pet>("pets/bo"), pet{.name = "Bo"});
    EXPECT_THROW(serializer::from_text_asset<pet>("pets/nobody"), std::runtime_error);
}

TEST(serializer, files_round_trip_and_survive_a_failed_write)
{
    const support::temporary_folder folder;
    const auto file = folder.path() / "pet";
    set_password("snail7");

    serializer::to_file_json(awkward, file, true, true);
    EXPECT_EQ(serializer::from_file_json<pet>(file, true), awkward);
    // Enciphered content is no JSON, so reading it as plain must fail and not return a default
    // pet.
    EXPECT_ANY_THROW(serializer::from_file_json<pet>(file, false));

    serializer::to_file(awkward, file, false, false);
    // Fails without throwing, and must do so before the file is touched, as the next line still
    // reads the earlier pet.
    serializer::to_file(unwritable(), file, false, false);
    EXPECT_EQ(serializer::from_file<pet>(file, false), awkward);

    // A regular file stands where a folder would be needed, so the path cannot be created. The XML
    // writer swallows this and the JSON writer throws.
    EXPECT_NO_THROW(serializer::to_file(awkward, file / "below_a_file", true, false));
    EXPECT_THROW(serializer::to_file_json(awkward, file / "below_a_file", true, false), std::runtime_error);
    EXPECT_THROW(serializer::from_file<pet>(folder.path() / "missing", false), std::runtime_error);
}

TEST(object_copier, copies_only_what_can_be_serialized)
{
    EXPECT_EQ(*ObjectCopier::Clone(&awkward), awkward);
    EXPECT_EQ(ObjectCopier::Clone<pet>(nullptr), nullptr);
    // The type is judged before the pointer: null gives null for a pet, but throws for a stream.
    EXPECT_THROW(ObjectCopier::Clone<std::ifstream>(nullptr), std::invalid_argument);
}

} // namespace

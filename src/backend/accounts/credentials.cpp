/*
 * Checks addresses and passwords, throwing a failure whose phrase tells which rule was broken, and
 * brings an address into the lower-case form under which accounts are looked up.
 */
#include "backend/accounts/credentials.h"

#include "backend/failure.h"

#include <QRegularExpression>
#include <QString>

namespace backend::credentials {
namespace {

constexpr std::size_t max_email_length = 254;

QString decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

// Dotted words, "@", two or more labels. No quotes, comments or lists, which a mail program would interpret.
bool is_plain_address(const QString& email)
{
    static const QString word = R"([\p{L}\p{N}!#$%&'*+/=?^_`{|}~-]+)";
    static const QString label = R"([\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)";
    static const QRegularExpression address(QString(R"(\A%1(?:\.%1)*@%2(?:\.%2)+\z)").arg(word, label));
    return address.match(email).hasMatch();
}

} // namespace

std::string checked_email(std::string_view email)
{
    if (email.empty())
        throw failure(status::bad_request, email_missing);
    // The limit counts UTF-8 bytes and comes first, so the pattern never runs on longer input.
    if (email.size() > max_email_length || !is_plain_address(decode(email)))
        throw failure(status::bad_request, email_malformed);
    return decode(email).toLower().toStdString();
}

void check_password_given(std::string_view password)
{
    if (password.empty())
        throw failure(status::bad_request, password_missing);
}

void check_new_password(std::string_view password)
{
    check_password_given(password);
    // Counts code points, not bytes: four emoji of four bytes each count as 4, not 16, and are
    // refused.
    if (decode(password).toUcs4().size() < min_password_length)
        throw failure(status::bad_request, password_invalid);
}

} // namespace backend::credentials

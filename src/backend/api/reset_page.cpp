/*
 * Builds the HTML pages of the password reset: the form, the confirmation and the refusal. Each
 * makes its own fragment, and `page` sets it into a common frame with the status to send.
 */
#include "backend/api/reset_page.h"

#include "backend/accounts/credentials.h"

#include <QString>
#include <fmt/core.h>

namespace backend::reset_page {
namespace {

// A format string for fmt: the doubled braces in the styles come out single, and the lone {} takes
// the content.
constexpr const char* page_html = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Mollarks: reset your password</title>
<style>
body {{ font: 18px/1.5 system-ui, sans-serif; background: #1b1740; color: #fff; max-width: 22em; margin: 4em auto; padding: 0 1em }}
input, button {{ font: inherit; box-sizing: border-box; width: 100%; margin: .4em 0; padding: .6em; border: 0; border-radius: .5em }}
button {{ background: #ffc93c; font-weight: bold; cursor: pointer }}
</style>
<h1>Mollarks</h1>
{}
</html>
)";

constexpr const char* form_html = R"(<form method="post" action="{action}">
<input type="hidden" name="token" value="{token}">
<label>New password ({length} characters or more)
<input type="password" name="password" minlength="{length}" autocomplete="new-password" required autofocus></label>
<button>Change password</button>
</form>)";

// Quotes are escaped as well, which the form needs, as it puts these values inside quoted
// attributes.
std::string escape(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text)).toHtmlEscaped().toStdString();
}

// `content` goes in as it is, so callers must escape any text that is not their own markup.
response page(const std::string& content, status code = status::ok)
{
    return {.body = fmt::format(page_html, content), .content_type = "text/html; charset=utf-8", .code = code};
}

} // namespace

response password_form(std::string_view action, std::string_view token)
{
    return page(fmt::format(form_html, fmt::arg("action", escape(action)), fmt::arg("token", escape(token)),
                            fmt::arg("length", credentials::min_password_length)));
}

response done()
{
    return page("<p>Your password has been changed. Go back to the game and sign in with it.</p>");
}

response refused(const failure& reason)
{
    // The full stop is added here, so the texts of failures are written without one.
    return page("<p>" + escape(reason.what()) + ".</p>", reason.code());
}

} // namespace backend::reset_page

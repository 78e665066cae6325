/*
 * Plays the account and cloud save windows through a scripted player against a running server, and
 * checks the window texts, the record stored on the device and the copy in the cloud against one
 * another. Most tests use the fixture account, whose phone and tablet share one server; the rest
 * run a device without naming a server. The free helpers press and type, while owner() and the
 * helpers built on it reach the server without going through either device's game. One play() is
 * one launch: the stored record, the sign-in and the server's data last into the next launch, so
 * the order of the launches in a test matters.
 */
#include "backend/storage/database.h"
#include "common/localization/localization.h"
#include "common/routines/coroutines.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/save/save_data_json_serializer.h"
#include "framework/popups/scoped_fence.h"
#include "platform/http/http_client.h"
#include "platform/settings_store.h"
#include "services/account/account_popup.h"
#include "services/account/dormant/account_deleted_restart_app_popup.h"
#include "services/cloud/cloud_services.h"
#include "support/api_client.h"
#include "support/device.h"
#include "support/files.h"
#include "support/server_process.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using localization::localize;
using playtest::driver;
using testing::HasSubstr;

const std::string email = "ada@example.com";
const std::string password = support::api_client::default_password;
// The same name serves to ask whether the window is shown and to name its picture.
const std::string chooser = "choose_cloud_save_data_source_popup";

// Super Serum tells the two devices' records apart: nothing changes it by itself.
constexpr int phone_serum = 111;
// Both values differ from zero too, so a record that starts from nothing is not mistaken for
// either device's.
constexpr int tablet_serum = 222;

// Works from the main screen and from settings that are already open. Where it ends depends on the
// sign-in: enter_account_popup for a player who is signed out, account_popup for one who is signed
// in with an email.
void open_account(driver& player)
{
    if (!player.shows("settings_controller"))
        player.press("m_menu_button");
    player.press("settings_controller/m_account");
}

// The window is part of the path because the sign-in and sign-up windows name their fields alike.
// Nothing is submitted, so a caller can send the form with a plain press or with
// press_and_lose_network().
void fill_in(driver& player, const std::string& window, const std::string& address, const std::string& secret)
{
    player.type(window + "/m_email_input_field", address);
    player.type(window + "/m_password_input_field", secret);
}

// Needs a device that is signed out, since open_account() leads elsewhere otherwise. The outcome
// is not checked here: with a copy in the cloud the player usually lands in the chooser, and the
// caller has to answer it.
void sign_in(driver& player, const std::string& secret = password)
{
    open_account(player);
    fill_in(player, "enter_account_popup", email, secret);
    player.press("m_sign_in_button");
}

// Reaches the sign-up window by way of the sign-in window and stops before the last button, so
// that a test can lose the network on exactly that tap.
void fill_in_sign_up(driver& player, const std::string& address = email)
{
    open_account(player);
    player.press("enter_account_popup/m_sign_up_button");
    fill_in(player, "create_account_popup", address, password);
}

// Ends in the account window.
void sign_up(driver& player, const std::string& address = email)
{
    fill_in_sign_up(player, address);
    player.press("create_account_popup/m_sign_up_button");
}

// Compares the text with the localized one for the key, then closes the window by pressing the
// message itself. A wrong text is recorded as a failure, but the window is still pressed, so the
// scenario goes on.
void dismiss_message(driver& player, std::string_view key)
{
    EXPECT_EQ(player.text("common_congrats/m_message"), localize(key));
    player.press("common_congrats/m_message");
}

// Taps, lets that many requests through, and cuts the network for those that follow.
void press_and_lose_network(driver& player, const std::string& path, int requests_that_pass)
{
    // The tap starts the first request, and each frame brings an answer that starts the next.
    player.network(requests_that_pass > 0);
    // With 2, the network is up for the tap that starts the first request, one frame brings the
    // answer that starts the second, and the cut meets whatever comes next. With 0, the network is
    // down before the tap.
    player.tap(path);
    player.frames(requests_that_pass - 1);
    player.network(false);
    // The time offline lets the request that met the cut fail before the network returns. The wait
    // afterwards gives the flow time to show its message, which callers check at once.
    player.wait(0.5);
    player.network(true);
    player.wait(2);
}

// Sets the amount instead of adding to it: after 111, earn_serum(112) leaves 112. The field
// reality_crystals is what the windows call Super Serum and the cloud copy super_serum. Saving at
// once lets stored_record() see the change.
void earn_serum(int amount)
{
    game::common().reality_crystals = amount;
    game::save();
}

// Parses what lies in the device's store, so it shows that a change was really written, where
// game::common() shows the running game's values. It needs a record to be there: after a log-out
// that wipes the store there is nothing to parse.
save_data stored_record(const driver& player)
{
    return save_data_json_serializer::deserialize(player.stored().value());
}

// The observer throws the error of a full disk whenever it is told of a write. It stays on the
// shared settings store until another one replaces it, so a test that wants to store something
// later must first call observe_writes({}).
void fail_every_write()
{
    platform::settings_store::instance().observe_writes(
        [](platform::write_step) { throw std::system_error(std::make_error_code(std::errc::no_space_on_device)); });
}

// Two devices and one real server.
class account : public testing::Test {
protected:
    // Both devices must know the server's address before their first launch, and the settings file
    // must be in place by then as well.
    account()
    {
        m_phone.options.server = m_tablet.options.server = m_server.url();
        serve_settings();
    }

    // The phone's remote_settings are the ones written to the server's folder, whichever device
    // plays. A test that changes them has to call this again before the launch that should see the
    // change.
    void serve_settings() const
    {
        support::write_file(m_server.data_folder() / "config.json", m_phone.remote_settings.dump());
    }

    // Leaves the phone signed in and a cloud copy with 111. The serum is set before the sign-up
    // because the first upload, which is part of signing up, has to carry it.
    void sign_up_on_phone()
    {
        m_phone.play([](driver& player) {
            earn_serum(phone_serum);
            sign_up(player);
        });
    }

    // Signs in anew on each call with the default password, which is why the account must still
    // have that password. Once the account is gone the sign-in brings no token, and a test uses
    // that as proof of deletion.
    support::api_client owner(const std::string& address = email) const
    {
        support::api_client client(m_server.url());
        client.sign_in(address);
        return client;
    }

    // Asks the server directly, so the answer does not depend on what a device believes it has
    // uploaded.
    nlohmann::json cloud_copy() const
    {
        auto client = owner();
        return client.get(client.document_path()).json();
    }

    // Reads the summary in meta_data and not the record under data, so the check is the same
    // whether or not the record is compressed. at() throws when a key is missing, so an incomplete
    // copy cannot pass for a zero.
    int cloud_serum() const { return cloud_copy().at("meta_data").at("super_serum"); }

    // As a player would on another device: following the mailed link ends every sign-in of the account. The new
    // password is the old one, so that the account can still be used afterwards.
    void reset_password_elsewhere(const std::string& address = email) const
    {
        // This client needs no sign-in, as the address alone asks for the mail. A failed ASSERT
        // leaves this helper but not the calling test, which then goes on with its steps.
        support::api_client other_device(m_server.url());
        ASSERT_EQ(other_device.post("/auth/reset_password", {{"email", address}}).status, 200);
        // Takes the newest mail, since a test may reset the password several times and earlier
        // mails stay in the list. The password is escaped because the body is sent as a form.
        const std::string form = "token=" + support::reset_token_in(m_server.mails().back()) +
                                 "&password=" + platform::escape_component(password);
        ASSERT_EQ(other_device.send("POST", "/auth/reset", form).status, 200);
    }

    // The deletion comes from a client of its own, so the games on the devices have to find out
    // about it by themselves.
    void delete_account_elsewhere() const { ASSERT_EQ(owner().send("DELETE", "/auth/account").status, 200); }

    // Puts a whole document in place of the old one. Callers therefore start from cloud_copy() and
    // change what they need, so that the other keys survive.
    void replace_cloud_copy(const nlohmann::json& document) const
    {
        auto client = owner();
        ASSERT_EQ(client.send("PUT", client.document_path(), document.dump()).status, 200);
    }

    // The server's database refuses to collect what waits, as a failing disk would, and still takes grants.
    void refuse_collecting_rewards() const
    {
        // The trigger tells the two kinds of update apart by the granted column: a new grant
        // changes it and passes, while collecting leaves it as it was and is aborted.
        const std::vector<std::string> sqlite{
            "CREATE TRIGGER refuse_collection BEFORE UPDATE ON rewards WHEN NEW.granted = OLD.granted"
            " BEGIN SELECT RAISE(ABORT, 'the disk is failing'); END"};
        // PostgreSQL wants the trigger's body as a function of its own, so there are two
        // statements here and the function has to come first.
        const std::vector<std::string> postgres{
            "CREATE FUNCTION refuse_collection() RETURNS trigger LANGUAGE plpgsql"
            " AS $$ BEGIN RAISE EXCEPTION 'the disk is failing'; END $$",
            "CREATE TRIGGER refuse_collection BEFORE UPDATE ON rewards FOR EACH ROW"
            " WHEN (NEW.granted = OLD.granted) EXECUTE FUNCTION refuse_collection()"};
        // Opens the server's own database from the test while the server runs. An empty address
        // means SQLite in the data folder, which also decides the dialect of the statements. The
        // trigger then stays for the rest of the test.
        backend::database(m_server.data_folder(), m_server.database_url()).transact([&](backend::sql_connection& data) {
            for (const std::string& statement : m_server.database_url().empty() ? sqlite : postgres)
                data.execute(statement);
        });
    }

    // A launch that lets the device settle, and the coins that it then holds.
    static void expect_coins(support::device& device, std::int64_t coins)
    {
        // This is a real launch and not a mere look: a grant that waits may be paid during the
        // second it lasts, and the expected number has to include it.
        device.play([&](driver& player) {
            player.wait(1);
            EXPECT_EQ(game::common().crystals, coins);
        });
    }

    // Members are built in this order and destroyed in reverse, so the server is up before the
    // constructor asks for its address and outlives both devices.
    support::server_process m_server;
    support::device m_phone;
    support::device m_tablet;
};

// The parameter is the value of the compression setting, so the same exchange of copies runs once
// with false and once with true.
class account_with_compression : public account, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(off_and_on, account_with_compression, testing::Bool());

// The phone uploads 111, the tablet keeps its own 222 and so replaces the cloud copy, and a third
// device takes that copy. If the tablet's choice went the wrong way, the laptop would end with
// 111.
TEST_P(account_with_compression, each_copy_can_be_chosen_in_turn)
{
    m_phone.remote_settings["use_firestore_save_data_compression"] = GetParam();
    serve_settings();
    sign_up_on_phone();
    // Shows that the setting reached the phone; without this check both runs could be testing the
    // same format.
    EXPECT_EQ(cloud_copy()["meta_data"]["is_data_compressed"], GetParam());

    m_tablet.play([&](driver& player) {
        earn_serum(tablet_serum);
        sign_in(player);
        EXPECT_THAT(player.text("m_cloud_data_text"), HasSubstr("Super Serum: 111\nWorlds count: 1\n"));
        EXPECT_THAT(player.text("m_local_data_text"), HasSubstr("Super Serum: 222\nWorlds count: 1\n"));
        support::shot(player, chooser);

        player.press("m_use_local_button");
        support::shot(player, "choose_local_data_popup");
        // Closing the confirmation must leave everything as it was, so the cloud still holds the
        // phone's 111. The second press of the same button shows that the chooser can still be
        // used.
        player.press("choose_local_data_popup/m_close_button");
        EXPECT_EQ(cloud_serum(), phone_serum);

        player.press("m_use_local_button");
        player.press("m_use_button");
        EXPECT_FALSE(player.shows(chooser));
        EXPECT_TRUE(stored_record(player).cloud_save_data.enabled);
    });

    // A device that has not played before, so the serum it ends with can have come from nowhere
    // but the cloud.
    support::device laptop;
    laptop.options.server = m_server.url();
    laptop.play([](driver& player) {
        sign_in(player);
        player.press("m_use_cloud_button");
        support::shot(player, "restart_app_required_popup");
        player.tap("restart_app_required_popup/m_ok_button");
        EXPECT_TRUE(player.has_ended());
    });
    // The game ended after taking the copy, so the result is read in the next launch, which loads
    // the stored record. The sign-in must have survived that restart too.
    laptop.play([](driver&) {
        EXPECT_EQ(game::common().reality_crystals, tablet_serum);
        EXPECT_TRUE(game::record().cloud_save_data.enabled);
        EXPECT_EQ(cloud_services::get_user_email(), email);
    });
}

// Needs the phone's account so that a wrong password and an address already in use can be told
// from an unknown player. The tablet stays signed out throughout, since each attempt here is
// refused or fails.
TEST_F(account, the_forms_show_each_error_line)
{
    sign_up_on_phone();
    m_tablet.play([](driver& player) {
        const auto expect_line = [&](const std::string& line, std::string_view key) {
            EXPECT_EQ(player.text(line), localize(key));
        };
        // Fills in the form as from a keyboard: the tab moves on to the password field and the
        // line break submits. The password field is emptied first, so that the new secret does not
        // join one left by the attempt before.
        const auto send = [&](const std::string& window, const std::string& address, const std::string& secret) {
            player.type(window + "/m_password_input_field", "");
            player.type(window + "/m_email_input_field", address + '\t' + secret + '\n');
            player.wait(0.5);
        };

        open_account(player);
        support::shot(player, "enter_account_popup");
        EXPECT_TRUE(player.find("m_email_input_field").flag("activeFocus"));
        player.press("m_sign_in_button");
        expect_line("m_email_error_text", "EMAIL_IS_EMPTY");
        expect_line("m_password_error_text", "PASSWORD_IS_EMPTY");
        support::shot(player, "enter_account_popup_errors");
        // Typing takes away the error of the field being edited and leaves the other field's error
        // standing.
        player.type("m_email_input_field", "a");
        EXPECT_FALSE(player.shows("m_email_error_text"));
        EXPECT_TRUE(player.shows("m_password_error_text"));

        // An address of blanks counts as empty, not as invalid.
        send("enter_account_popup", "  ", password);
        expect_line("m_email_error_text", "EMAIL_IS_EMPTY");
        send("enter_account_popup", "ada", password);
        expect_line("m_email_error_text", "EMAIL_IS_INVALID");
        send("enter_account_popup", "bo@example.com", password);
        expect_line("m_other_errors_text", "SIGN_IN_USER_NOT_FOUND");
        send("enter_account_popup", email, "not the password");
        expect_line("m_password_error_text", "PASSWORD_INCORRECT");
        // After a wrong password the cursor is back in the password field, ready for another try.
        EXPECT_TRUE(player.find("m_password_input_field").flag("activeFocus"));
        // Without a network the failure belongs to neither field, so it appears on the line for
        // other errors.
        press_and_lose_network(player, "m_sign_in_button", 0);
        expect_line("m_other_errors_text", "SIGN_IN_FAILED_MESSAGE");

        player.press("enter_account_popup/m_sign_up_button");
        // The address is free, so the refusal can come from nothing but the password. The same
        // text serves for a password refused at sign-up and for a wrong one at sign-in.
        send("create_account_popup", "bo@example.com", "short");
        expect_line("m_password_error_text", "PASSWORD_INCORRECT");
        send("create_account_popup", email, password);
        expect_line("m_other_errors_text", "SIGN_UP_EMAIL_ALREADY_USED");
        support::shot(player, "create_account_popup");
        press_and_lose_network(player, "m_sign_up_button", 0);
        expect_line("m_other_errors_text", "SIGN_UP_FAILED_MESSAGE");

        player.press("create_account_popup/m_close_button");
        // Opening the window again must start clean, although earlier attempts left a password and
        // an error in it.
        open_account(player);
        EXPECT_EQ(player.text("m_password_input_field"), "");
        EXPECT_FALSE(player.shows("m_other_errors_text"));
    });
}

TEST_F(account, a_password_reset_lets_one_device_in_and_signs_the_other_out)
{
    sign_up_on_phone();
    m_tablet.play([&](driver& player) {
        open_account(player);
        player.press("m_forgot_password_button");
        player.type("forgot_password_popup/m_email_input_field", email);
        support::shot(player, "forgot_password_popup");
        // The first try fails and reports it in the same window, and pressing again with the
        // network back goes through without typing the address anew.
        press_and_lose_network(player, "m_reset_password_button", 0);
        EXPECT_EQ(player.text("m_other_errors_text"), localize("RESET_PASSWORD_FAILED_MESSAGE"));
        player.press("m_reset_password_button");
        support::shot(player, "post_password_reset_popup");
        // The folder is named for a player whose mail stays on the device; here a separate server
        // handles the mail.
        EXPECT_FALSE(player.shows("m_mail_folder_text"));
        player.press("post_password_reset_popup/m_ok_button");

        // The try without a network left no mail, so the first one in the list belongs to the
        // second press. The new password differs from the old one, which proves that the reset
        // took effect.
        const std::string form = "token=" + support::reset_token_in(m_server.mails().at(0)) + "&password=brand-new-one";
        ASSERT_EQ(support::api_client(m_server.url()).send("POST", "/auth/reset", form).status, 200);
        fill_in(player, "enter_account_popup", email, "brand-new-one");
        player.press("m_sign_in_button");
        EXPECT_TRUE(player.shows(chooser));
    });
    // The reset ended the phone's sign-in while its game was not running. The next launch finds
    // that out, turns cloud saving off and keeps the record with its 111.
    m_phone.play([](driver& player) {
        EXPECT_FALSE(cloud_services::is_signed_in_with_email());
        EXPECT_FALSE(stored_record(player).cloud_save_data.enabled);
        EXPECT_EQ(game::common().reality_crystals, phone_serum);
    });
}

TEST(password_reset, names_the_folder_in_which_the_embedded_backend_leaves_the_mail)
{
    // No server is named here, so the embedded backend answers. The sign-up is needed first, since
    // the reset has to concern an existing account.
    support::play([](driver& player) {
        sign_up(player);
        player.press("account_popup/m_close_button");
        cloud_services::sign_out();
        open_account(player);
        player.press("m_forgot_password_button");
        player.type("forgot_password_popup/m_email_input_field", email + '\n');
        player.wait(1);
        support::shot(player, "post_password_reset_popup_embedded");
        // The text on the screen is used as a path. is_empty() throws if no such folder exists, so
        // a wrong name fails the test as surely as an empty folder does.
        EXPECT_FALSE(std::filesystem::is_empty(player.text("m_mail_folder_text")));
    });
}

// Qt would name such a folder in another, mended name.
TEST(data_folder_not_named_in_utf8, keeps_the_sign_in_the_time_and_the_mail_of_the_embedded_backend)
{
    support::device phone;
    const std::filesystem::path place = phone.options.data_dir.parent_path();
    // A lone byte e9 at the end of a name is not valid UTF-8, so converting the path to text and
    // back would not give the same folder.
    phone.options.data_dir = place / "jos\xe9";
    phone.play([](driver& player) {
        sign_up(player);
        player.press("account_popup/m_close_button");
    });
    // The three launches check both directions: the second must find the sign-in written by the
    // first, and the third must find the sign-out written by the second.
    phone.play([](driver&) {
        EXPECT_TRUE(cloud_services::is_signed_in_with_email()) << "the sign-in was not kept";
        cloud_services::sign_out();
    });
    phone.play([](driver& player) {
        EXPECT_FALSE(cloud_services::is_signed_in_with_email()) << "the sign-out was not kept";
        open_account(player);
        player.press("m_forgot_password_button");
        player.type("forgot_password_popup/m_email_input_field", email + '\n');
        player.wait(1);
        EXPECT_TRUE(player.shows("post_password_reset_popup"));
    });
    const std::filesystem::path backend = phone.options.data_dir / "backend";
    EXPECT_THAT(support::mails_in(backend), testing::ElementsAre(HasSubstr("/auth/reset?token=")));
    EXPECT_TRUE(std::filesystem::is_regular_file(backend / "latest_time"));
    // These three bytes are the UTF-8 form of U+FFFD, the character that a converter puts in place
    // of a byte it cannot read. A folder of this name would mean that some path went through such
    // a conversion.
    EXPECT_FALSE(std::filesystem::exists(place / "jos\xef\xbf\xbd")) << "a mended name was written";
}

TEST_F(account, logging_out_wipes_the_record_only_once_the_cloud_has_it)
{
    m_phone.play([&](driver& player) {
        sign_up(player);
        support::shot(player, "account_popup");
        // Changed after the sign-up's upload, so the cloud does not have this value yet and
        // logging out has something to lose.
        earn_serum(phone_serum);
        player.press("account_popup/m_log_out_button");
        support::shot(player, "log_out_account_popup");

        // The upload that must come before the wipe fails, so the log-out is refused: the player
        // stays signed in and the record stays stored. The confirmation window remains open, and
        // the next press repeats the attempt.
        press_and_lose_network(player, "log_out_account_popup/m_log_out_button", 0);
        support::shot(player, "log_out_refused");
        dismiss_message(player, "LOG_OUT_NOT_UPLOADED");
        EXPECT_TRUE(cloud_services::is_signed_in_with_email());
        EXPECT_EQ(stored_record(player).common.reality_crystals, phone_serum);

        player.press("log_out_account_popup/m_log_out_button");
        player.wait(1);
        EXPECT_FALSE(player.shows("common_congrats")) << "the player's own sign-out needs no explaining";
        player.tap("restart_app_required_popup/m_ok_button");
        EXPECT_EQ(player.stored(), "");
    });
    EXPECT_EQ(cloud_serum(), phone_serum);
    // The game begins anew without the old record. is_signed_in() and is_signed_in_with_email()
    // part ways here: the device has a sign-in again, but one without an email.
    m_phone.launch([](driver& player) {
        player.start();
        EXPECT_EQ(game::common().reality_crystals, 0);
        EXPECT_TRUE(cloud_services::is_signed_in());
        EXPECT_FALSE(cloud_services::is_signed_in_with_email());
    });
}

TEST_F(account, deleting_it_signs_out_both_devices_and_keeps_both_games)
{
    sign_up_on_phone();
    m_tablet.play([](driver& player) {
        sign_in(player);
        player.press("m_use_local_button");
        player.press("m_use_button");
        open_account(player);
        player.press("m_delete_button");
        support::shot(player, "account_deletion_popup");
        player.press("m_delete_account_button");
        support::shot(player, "account_was_deleted_popup");
        player.press("account_was_deleted_popup/m_ok_button");
        EXPECT_FALSE(player.shows("account_popup"));
        EXPECT_FALSE(player.shows("common_congrats")) << "the player's own sign-out needs no explaining";

        // Serum earned after the deletion must still be stored, which shows that local saving goes
        // on once cloud saving is off.
        earn_serum(tablet_serum);
        EXPECT_EQ(stored_record(player).common.reality_crystals, tablet_serum);
        EXPECT_FALSE(stored_record(player).cloud_save_data.enabled);
    });
    // Signing in with the right address and password yields no token, so the account is gone from
    // the server and not just from the tablet.
    EXPECT_EQ(owner().token, "");
    m_phone.play([](driver& player) {
        EXPECT_FALSE(cloud_services::is_signed_in());
        EXPECT_FALSE(stored_record(player).cloud_save_data.enabled);
        EXPECT_EQ(game::common().reality_crystals, phone_serum);
    });
}

TEST(account_deletion, asks_for_a_recent_sign_in_and_then_goes_through)
{
    support::play([](driver& player) {
        const auto delete_account = [&] {
            player.press("m_delete_button");
            player.press("m_delete_account_button");
        };
        sign_up(player);
        // Lets the sign-in grow too old for a deletion. The test can then show both sides: the
        // first attempt asks for a new sign-in, and the one right after it goes through.
        player.wait(301);
        delete_account();
        support::shot(player, "recent_login_required_popup");
        player.press("recent_login_required_popup/m_ok_button");
        fill_in(player, "enter_account_popup", email, password);
        player.press("m_sign_in_button");
        // The same player comes back to the same record, so cloud saving is on again without an
        // answer to the chooser, and the game listens to the cloud copy once more.
        EXPECT_TRUE(stored_record(player).cloud_save_data.enabled);
        EXPECT_TRUE(application::instance().save_data_listeing);

        open_account(player);
        delete_account();
        EXPECT_TRUE(player.shows("account_was_deleted_popup"));
    });
}

TEST_F(account, nothing_is_uploaded_before_the_player_has_chosen)
{
    sign_up_on_phone();
    m_tablet.play([&](driver& player) {
        game::record().cloud_save_data.enabled = true; // As a record from another account's time would have it.
        earn_serum(tablet_serum);
        sign_in(player);
        // Longer than the 125 seconds within which another test sees play uploaded by itself. The
        // direct call that follows tries the other way in; neither may replace the phone's 111
        // while the chooser is unanswered.
        player.wait(130);
        application::instance().save_on_cloud();
        player.wait(1);
    });
    EXPECT_EQ(cloud_serum(), phone_serum);

    // The unanswered choice lasts into the next launch: signed in, but with cloud saving off.
    // Logging out then takes a single press and keeps the record, because the cloud holds no copy
    // of it.
    m_tablet.play([&](driver& player) {
        open_account(player);
        support::shot(player, "account_popup_cloud_off");
        EXPECT_FALSE(player.shows("m_save_button"));
        player.press("account_popup/m_log_out_button");
        EXPECT_FALSE(cloud_services::is_signed_in());
        EXPECT_FALSE(player.shows("common_congrats")) << "the player's own sign-out needs no explaining";
        EXPECT_EQ(stored_record(player).common.reality_crystals, tablet_serum);
    });
}

TEST_F(account, a_cloud_copy_that_cannot_be_used_leaves_the_chooser_usable)
{
    sign_up_on_phone();
    // Each case is patched onto this copy and not onto the last one, since every case ends by
    // uploading the tablet's serum over the cloud copy.
    const nlohmann::json sound = cloud_copy();
    // Runs one case on a new device: sign in, go through the steps that the bad copy calls for,
    // then keep the local record. merge_patch() merges nested objects, so a change to one key of
    // meta_data leaves its other keys alone.
    const auto choose_with = [&](const nlohmann::json& changes, const support::scenario& steps) {
        nlohmann::json document = sound;
        document.merge_patch(changes);
        replace_cloud_copy(document);
        support::device device;
        device.options.server = m_server.url();
        device.play([&](driver& player) {
            earn_serum(tablet_serum);
            sign_in(player);
            steps(player);
            // The refused copy must not have touched the stored record, nor left saving switched
            // off. Choosing the local record afterwards has to work and brings 222 into the cloud.
            EXPECT_EQ(stored_record(player).common.reality_crystals, tablet_serum);
            EXPECT_TRUE(application::instance().saving_allowed);
            player.press("m_use_local_button");
            player.press("m_use_button");
        });
        EXPECT_EQ(cloud_serum(), tablet_serum);
    };
    const auto refused_with = [](std::string_view key) {
        // The key is captured by value because the returned function runs after refused_with() has
        // ended. The view itself stays valid, as it points to a string literal.
        return [key](driver& player) {
            player.press("m_use_cloud_button");
            dismiss_message(player, key);
        };
    };

    // The first copy holds JSON that breaks off in the middle. The second holds a sound record
    // whose flag wrongly says that it is compressed, so unpacking it fails.
    choose_with({{"data", R"({"common": {"crys)"}}, refused_with("CLOUD_COPY_DAMAGED"));
    choose_with({{"meta_data", {{"is_data_compressed", true}}}}, refused_with("CLOUD_COPY_DAMAGED"));
    choose_with(nlohmann::json::object(), [&](driver& player) {
        fail_every_write();
        refused_with("CLOUD_COPY_NOT_STORED")(player);
        // Writing must work again before choose_with() goes on, as keeping the local record stores
        // it with cloud saving on.
        platform::settings_store::instance().observe_writes({});
    });
    // A copy from a newer game cannot be taken, so its button is hidden and a request to update
    // stands in its place. The local record can still be chosen.
    choose_with({{"meta_data", {{"save_data_version", 99}}}}, [](driver& player) {
        support::shot(player, "chooser_needs_update");
        EXPECT_EQ(player.text("m_cloud_data_need_update_desc"), "Update the app to use cloud save!");
        EXPECT_FALSE(player.shows("m_use_cloud_button"));
    });
}

TEST_F(account, a_failed_download_is_not_taken_for_a_missing_copy)
{
    sign_up_on_phone();
    m_tablet.play([&](driver& player) {
        earn_serum(tablet_serum);
        open_account(player);
        fill_in(player, "enter_account_popup", email, password);
        // The sign-in passes and the download is cut. Were that taken for an account without a
        // copy, the tablet's 222 could be uploaded over the phone's 111.
        press_and_lose_network(player, "m_sign_in_button", 1);
        dismiss_message(player, "CLOUD_DOWNLOAD_FAILED");
        EXPECT_TRUE(player.shows("m_account/m_notification"));
        support::shot(player, "cloud_save_badge");

        open_account(player);
        // The player is signed in by now, so the retry starts from the account window. It fails
        // once more without a network and then reaches the chooser.
        press_and_lose_network(player, "m_enable_cloud_saving_button", 0);
        dismiss_message(player, "CLOUD_DOWNLOAD_FAILED");
        player.press("m_enable_cloud_saving_button");
        EXPECT_TRUE(player.shows(chooser));
        EXPECT_EQ(cloud_serum(), phone_serum);

        player.press("m_use_local_button");
        // One request gets through, yet the cloud still holds 111, so the upload itself is among
        // those cut. The tablet's own record must be unharmed as well.
        press_and_lose_network(player, "m_use_button", 1);
        dismiss_message(player, "CLOUD_UPLOAD_FAILED");
        EXPECT_EQ(cloud_serum(), phone_serum);
        EXPECT_EQ(stored_record(player).common.reality_crystals, tablet_serum);
    });
}

TEST_F(account, a_failed_first_upload_is_reported_and_can_be_made_up_for)
{
    m_phone.play([&](driver& player) {
        earn_serum(phone_serum);
        fill_in_sign_up(player);
        // Two requests pass, so the account exists while its first upload is lost. The message has
        // to name the upload, not the sign-up.
        press_and_lose_network(player, "create_account_popup/m_sign_up_button", 2);
        dismiss_message(player, "CLOUD_UPLOAD_FAILED");
        player.wait(10);
        // The button for saving now reports a failure in the same way, and a later press with a
        // network succeeds.
        press_and_lose_network(player, "m_save_button", 0);
        dismiss_message(player, "CLOUD_UPLOAD_FAILED");
        player.press("m_save_button");
        EXPECT_EQ(cloud_serum(), phone_serum);
    });
}

TEST_F(account, the_next_launch_makes_up_for_a_failed_first_upload)
{
    m_phone.play([](driver& player) {
        earn_serum(phone_serum);
        fill_in_sign_up(player);
        press_and_lose_network(player, "create_account_popup/m_sign_up_button", 2);
        dismiss_message(player, "CLOUD_UPLOAD_FAILED");
    });
    // Nothing is pressed in this launch: the game itself must notice that the first upload is
    // still owed.
    m_phone.play([&](driver& player) {
        player.wait(10);
        EXPECT_TRUE(cloud_services::is_signed_in_with_email());
        EXPECT_EQ(cloud_serum(), phone_serum);
    });

    // The opposite case. A copy that did reach the cloud and was then deleted must not be uploaded
    // again, although the cloud looks just as empty as it did after the failed upload.
    auto other_device = owner();
    other_device.send("DELETE", other_device.document_path());
    m_phone.play([](driver&) { EXPECT_FALSE(cloud_services::is_signed_in()) << "a deleted copy stays deleted"; });
}

TEST_F(account, a_deletion_that_loses_the_network_says_so_and_saving_goes_on)
{
    sign_up_on_phone();
    m_phone.play([&](driver& player) {
        open_account(player);
        player.press("m_delete_button");
        // With no request getting through, nothing is deleted. The game asks for a new sign-in and
        // goes on saving, so the next launch finds 112.
        press_and_lose_network(player, "m_delete_account_button", 0);
        EXPECT_TRUE(player.shows("recent_login_required_popup"));
        EXPECT_EQ(cloud_serum(), phone_serum);
        earn_serum(phone_serum + 1);
    });
    m_phone.play([](driver&) { EXPECT_EQ(game::common().reality_crystals, phone_serum + 1); });
}

TEST_F(account, a_deletion_cut_off_halfway_keeps_the_record_and_the_next_sign_in_uploads_it)
{
    sign_up_on_phone();
    m_phone.play([&](driver& player) {
        open_account(player);
        player.press("m_delete_button");
        // One request of the deletion passes and the rest are cut. The chooser is not answered
        // after the new sign-in, so signing in alone has to leave 111 in the cloud.
        press_and_lose_network(player, "m_delete_account_button", 1);
        player.press("recent_login_required_popup/m_ok_button");
        fill_in(player, "enter_account_popup", email, password);
        player.press("m_sign_in_button");
        EXPECT_EQ(cloud_serum(), phone_serum);
    });
}

TEST_F(account, play_is_uploaded_by_itself_until_another_device_deletes_the_copy)
{
    sign_up_on_phone();
    m_phone.play([&](driver& player) {
        earn_serum(phone_serum + 1);
        // No button is pressed; 112 in the cloud after this wait can come from the automatic
        // upload alone.
        player.wait(125);
        EXPECT_EQ(cloud_serum(), phone_serum + 1);

        auto other_device = owner();
        other_device.send("DELETE", other_device.document_path());
        // The running game has to notice the deletion by itself. It signs out and turns cloud
        // saving off instead of uploading the record again, and what was played stays on the
        // device.
        player.wait(5);
        EXPECT_FALSE(cloud_services::is_signed_in());
        EXPECT_FALSE(stored_record(player).cloud_save_data.enabled);
        EXPECT_EQ(stored_record(player).common.reality_crystals, phone_serum + 1);
    });
}

TEST_F(account, logging_out_of_an_account_that_is_gone_keeps_the_record)
{
    sign_up_on_phone();
    m_phone.play([&](driver& player) {
        open_account(player);
        player.press("account_popup/m_log_out_button");
        // The account vanishes while the confirmation is open, so the upload that a log-out relies
        // on has nowhere to go. Wiping the record now would lose it, hence it must still hold 111.
        owner().send("DELETE", "/auth/account");
        player.press("log_out_account_popup/m_log_out_button");
        dismiss_message(player, "SIGNED_OUT_ELSEWHERE");
        EXPECT_FALSE(player.shows("account_popup"));
        EXPECT_EQ(stored_record(player).common.reality_crystals, phone_serum);
    });
}

// Whichever flow's request finds the sign-in gone, the player learns that they were signed out and why, once.
TEST_F(account, a_request_that_finds_the_sign_in_gone_says_so_instead_of_blaming_the_connection)
{
    // The state that each flow below must end in: one message and no second, signed out, cloud
    // saving off, and the record kept with the given serum. Opening the account at the end leads
    // to the sign-in window.
    const auto expect_told = [](driver& player, std::string_view shot_name, int serum) {
        support::shot(player, shot_name);
        dismiss_message(player, "SIGNED_OUT_ELSEWHERE");
        EXPECT_FALSE(player.shows("common_congrats"));
        EXPECT_FALSE(player.shows("account_popup"));
        EXPECT_FALSE(cloud_services::is_signed_in());
        EXPECT_FALSE(stored_record(player).cloud_save_data.enabled);
        EXPECT_EQ(stored_record(player).common.reality_crystals, serum);
        open_account(player);
        EXPECT_TRUE(player.shows("enter_account_popup"));
    };

    sign_up_on_phone();
    m_phone.play([&](driver& player) {
        open_account(player);
        // The sign-in ends after the window has opened and before the press, so the window still
        // offers what a signed-in player can do.
        reset_password_elsewhere();
        player.press("m_save_button");
        expect_told(player, "signed_out_by_save_now", phone_serum);
    });

    m_tablet.play([&](driver& player) {
        earn_serum(tablet_serum);
        sign_in(player);
        // Ended between the opening of the chooser and the choice, so the upload of the tablet's
        // record is what finds the sign-in gone.
        reset_password_elsewhere();
        player.press("m_use_local_button");
        player.press("m_use_button");
        expect_told(player, "signed_out_by_use_local", tablet_serum);
    });

    // Signed in, but the copies are not chosen yet: cloud save is off, so nothing watches the account.
    m_tablet.play([](driver& player) { sign_in(player); });
    m_tablet.play([&](driver& player) {
        open_account(player);
        delete_account_elsewhere();
        player.press("m_enable_cloud_saving_button");
        expect_told(player, "signed_out_by_switch_on", tablet_serum);
    });

    // Deleting needs a recent sign-in, but one that is gone is not what stopped it.
    m_phone.play([&](driver& player) {
        // The tablet's last step deleted the account, so the same address can be signed up again,
        // this time with the phone's kept record.
        sign_up(player);
        reset_password_elsewhere();
        player.press("m_delete_button");
        player.press("m_delete_account_button");
        EXPECT_FALSE(player.shows("recent_login_required_popup"));
        expect_told(player, "signed_out_by_deletion", phone_serum);
    });
}

TEST_F(account, an_open_account_window_follows_a_sign_out_from_elsewhere)
{
    sign_up_on_phone();
    m_phone.play([&](driver& player) {
        open_account(player);
        EXPECT_TRUE(player.shows("account_popup/m_synced_time_text"));
        reset_password_elsewhere();
        // Nothing is pressed after the reset: the game has to learn of it while the window stands
        // open. The window is then asked directly whether it is open, right when the sign-out is
        // seen.
        player.until_true([] { return !cloud_services::is_signed_in(); });
        EXPECT_FALSE(disasters_controller::instance->m_account_popup->is_open());
        player.wait(1);
        support::shot(player, "signed_out_while_the_account_window_was_open");
        dismiss_message(player, "SIGNED_OUT_ELSEWHERE");
        EXPECT_FALSE(player.shows("account_popup"));
        // Only the account window closes. The settings beneath it stay, and their button now leads
        // to the sign-in window.
        EXPECT_TRUE(player.shows("settings_controller"));
        player.press("settings_controller/m_account");
        EXPECT_TRUE(player.shows("enter_account_popup"));
    });
}

TEST_F(account, the_chooser_forgets_its_last_opening)
{
    sign_up_on_phone();
    // A version newer than the game's makes the first opening show the request to update and hide
    // the button for the cloud copy, which is the state that must not linger.
    nlohmann::json from_a_newer_game = cloud_copy();
    from_a_newer_game["meta_data"]["save_data_version"] = 99;
    replace_cloud_copy(from_a_newer_game);
    m_tablet.play([](driver& player) {
        // More than a signed 32-bit number can hold (2,147,483,647), so a coin count narrowed on
        // its way to the text would show.
        game::common().crystals = 3'000'000'000;
        sign_in(player);
        player.press("m_use_local_button");
        player.press("m_use_button");

        cloud_services::sign_out();
        sign_in(player);
        // Keeping the local record has replaced the newer copy, so the second opening has nothing
        // to warn of. The whole text is compared, so leftover lines from the first opening would
        // be noticed too.
        EXPECT_EQ(player.text("m_local_data_text"),
                  "Golden Coins: 3000000000\nEnergy Coins: 0\nSuper Serum: 0\nWorlds count: 1\n");
        EXPECT_EQ(player.text("m_cloud_data_need_update_desc"), "");
        EXPECT_TRUE(player.shows("m_use_cloud_button"));
    });
}

TEST_F(account, a_grant_is_paid_once_into_each_record_wherever_the_record_goes)
{
    constexpr int cool_down = 5;
    m_phone.remote_settings["check_for_rewards"] = true;
    // A short pause between uploads lets the paid coins reach the cloud within the 30 seconds (5 *
    // 6) that the phone waits below.
    m_phone.remote_settings["cloud_save_cooldown_s"] = cool_down;
    serve_settings();
    support::device laptop;
    laptop.options.server = m_server.url();

    // The game ends with the last tap, so what was taken is seen in a later launch, which
    // expect_coins() provides.
    const auto take_cloud_copy = [](support::device& device) {
        device.play([](driver& player) {
            sign_in(player);
            player.press("m_use_cloud_button");
            player.tap("restart_app_required_popup/m_ok_button");
        });
    };

    m_phone.play([](driver& player) {
        game::common().crystals = 1'000;
        game::save();
        sign_up(player);
    });
    const std::string id = owner().user_id;
    ASSERT_TRUE(m_server.grant(id, 100));
    // From here on a grant stays waiting on the server even after it was paid, so the record
    // itself has to remember what it already holds.
    refuse_collecting_rewards();

    // The phone pays, its delete fails, and its record goes to the cloud.
    m_phone.play([](driver& player) {
        player.wait(cool_down * 6);
        EXPECT_EQ(game::common().crystals, 1'100);
    });
    EXPECT_EQ(cloud_copy()["meta_data"]["golden_coins"], 1'100);

    // The tablet takes that copy: the grant is in it already.
    take_cloud_copy(m_tablet);
    // 1,000 + 100 came with the copy; 1,200 would mean that the waiting grant was paid a second
    // time.
    expect_coins(m_tablet, 1'100);
    // Both grants wait now, since none could be collected, but just the new 50 is missing from
    // this record: 1,100 + 50 = 1,150.
    ASSERT_TRUE(m_server.grant(id, 50));
    expect_coins(m_tablet, 1'150);

    // The laptop puts its own record, which holds neither grant, in the cloud, and the tablet is signed out.
    laptop.play([](driver& player) {
        game::common().crystals = 300;
        game::save();
        sign_in(player);
        player.press("m_use_local_button");
        player.press("m_use_button");
    });
    EXPECT_EQ(cloud_copy()["meta_data"]["golden_coins"], 300);
    // Signs the tablet out, so that it can sign in again and meet the chooser with the laptop's
    // copy in the cloud.
    reset_password_elsewhere();

    // Taken back onto the tablet, which has paid both grants into its own record, that copy is paid both.
    take_cloud_copy(m_tablet);
    // 300 + 100 + 50 = 450. What has been paid must be judged by the record taken from the cloud;
    // judged by the device, the tablet would pay nothing and stay at 300.
    expect_coins(m_tablet, 450);
}

TEST_F(account, a_record_keeps_the_grant_mark_of_each_player_who_takes_a_turn_on_it)
{
    const std::string other_email = "bob@example.com";
    m_phone.remote_settings["check_for_rewards"] = true;
    serve_settings();

    m_phone.play([](driver& player) {
        game::common().crystals = 1'000;
        game::save();
        sign_up(player);
    });
    ASSERT_TRUE(m_server.grant(owner().user_id, 100));
    refuse_collecting_rewards();
    // 1,000 + 100, with the grant still waiting on the server because it could not be collected.
    expect_coins(m_phone, 1'100);

    // Signed out from elsewhere, the phone keeps its record, and another player signs up on it and is paid.
    reset_password_elsewhere();
    m_phone.play([&](driver& player) { sign_up(player, other_email); });
    ASSERT_TRUE(m_server.grant(owner(other_email).user_id, 10));
    // The second player's own grant is added to the same record: 1,100 + 10. The first player's
    // grant belongs to another account and must not count here.
    expect_coins(m_phone, 1'110);

    // The first player comes back to the same record: their grant, which still waits, is in it already.
    reset_password_elsewhere(other_email);
    m_phone.play([](driver& player) {
        sign_in(player);
        player.press("m_use_local_button");
        player.press("m_use_button");
    });
    // Still 1,110. If the record kept a single mark, the second player's turn would have replaced
    // the first one's, and the waiting 100 would be paid again, making 1,210.
    expect_coins(m_phone, 1'110);
}

TEST(fence, swallows_taps_for_as_long_as_it_lives)
{
    support::play([](driver& player) {
        {
            // The fence lasts until the end of this block. The same press is made inside and after
            // it, so the fence alone explains the different outcome.
            const scoped_fence fence(localize("PLEASE_WAIT"));
            player.press("m_menu_button");
            support::shot(player, "fence_controller");
            EXPECT_FALSE(player.shows("settings_controller"));
        }
        player.press("m_menu_button");
        EXPECT_TRUE(player.shows("settings_controller"));
    });
}

TEST(account_deletion, the_spare_restart_window_quits_too)
{
    support::play([](driver& player) {
        // The window is opened directly, without an account or a deletion. execute() has to return
        // while it is still open, since the tap that answers it comes afterwards.
        execute(disasters_controller::instance->m_account_deleted_restart_app_popup->show_and_wait());
        player.wait(0.5);
        support::shot(player, "account_deleted_restart_app_popup");
        player.tap("account_deleted_restart_app_popup/m_ok_button");
        EXPECT_TRUE(player.has_ended());
    });
}

} // namespace

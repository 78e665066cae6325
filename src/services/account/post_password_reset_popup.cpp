/*
 * Shows the folder line only when the platform names a mail folder; the base prepare must run too,
 * as it binds OK.
 */
#include "services/account/post_password_reset_popup.h"

#include "platform/services/services.h"

namespace mollarks {

ENGINE_COMPONENT(post_password_reset_popup);

void post_password_reset_popup::prepare()
{
    notice_window::prepare();
    const std::string& folder = platform::services().mail_folder;
    m_mail_folder_holder.set_active(!folder.empty());
    m_mail_folder_text.set_text(folder);
}

} // namespace mollarks

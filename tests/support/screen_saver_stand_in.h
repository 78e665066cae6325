#pragma once

#include "support/service_stand_in.h"

#include <QStringList>

namespace support {

// The desktop's screen saver as far as the game knows it: it notes who asks to keep the screen on.
class screen_saver_stand_in : public service_stand_in {
public:
    struct request {
        QString caller;
        QStringList arguments;
    };

    explicit screen_saver_stand_in(const std::string& address);

    // The screen stays on while the caller's connection lasts.
    bool is_connected(const QString& caller) const;

    guarded_list<request> requests;

protected:
    QDBusMessage answer(const QDBusMessage& call) override;
};

} // namespace support

/*
 * Asks a time server for the time in one UDP exchange. The request is a packet of zeros but for
 * its first byte, and the answer is read into the same buffer, from which transmit_time() takes
 * the date. A failed lookup, send or wait, or a short answer, gives none.
 */
#include "platform/dormant/time_server.h"

#include <QHostInfo>
#include <QUdpSocket>
#include <QtEndian>

namespace platform {
namespace {

constexpr int packet_size = 48;
// 3 * 8 + 3 = 27: the version sits above the three mode bits.
constexpr char client_request = 27; // protocol version 3, client mode
constexpr int receive_timeout_ms = 3000;
constexpr int transmit_seconds_offset = 40;
constexpr int transmit_fraction_offset = 44;

engine::date_time transmit_time(const QByteArray& packet)
{
    using namespace std::chrono;
    using fraction = duration<std::int64_t, std::ratio<1, std::int64_t{1} << 32>>;

    const seconds whole(qFromBigEndian<quint32>(packet.data() + transmit_seconds_offset));
    // Counts parts of 1/2^32 second: 2147483648 gives half a second.
    const fraction part(qFromBigEndian<quint32>(packet.data() + transmit_fraction_offset));
    return sys_days(1900y / January / 1) + whole + duration_cast<engine::ticks>(part);
}

} // namespace

std::optional<engine::date_time> get_utc_from_server(const std::string& host, std::uint16_t port)
{
    const auto addresses = QHostInfo::fromName(QString::fromStdString(host)).addresses();
    if (addresses.isEmpty())
        return std::nullopt;

    QByteArray packet(packet_size, 0);
    packet[0] = client_request;
    QUdpSocket socket;
    socket.connectToHost(addresses.first(), port);
    if (!socket.waitForConnected(receive_timeout_ms) || socket.write(packet) != packet_size)
        return std::nullopt;
    if (!socket.waitForReadyRead(receive_timeout_ms) || socket.read(packet.data(), packet_size) != packet_size)
        return std::nullopt;
    return transmit_time(packet);
}

} // namespace platform

#include "backend/storage/sql_connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace backend {
namespace {

[[noreturn]] void fail(const QSqlError& error)
{
    // Further lines may quote the statement's values.
    throw std::runtime_error("database: " + error.text().section('\n', 0, 0).toStdString());
}

// SQLite's own files, under the name that it was given, with nothing resolved: the name that reaches a file through
// the descriptor of its folder stays short however long the folder's path is, which SQLite would refuse beyond some
// 500 bytes, and it needs no text, which a folder whose name is not UTF-8 could not be given as.
const char* as_named_vfs()
{
    static const char* const name = []() -> const char* {
        sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
        // A sandbox without /proc reaches no folder through its descriptor.
        if (!system || ::access("/proc/self/fd", X_OK) != 0)
            return nullptr;
        static sqlite3_vfs as_named = *system;
        as_named.pNext = nullptr;
        as_named.zName = "mollarks-as-named";
        as_named.xFullPathname = [](sqlite3_vfs*, const char* given, int room, char* full) {
            if (given[0] != '/' || std::strlen(given) >= static_cast<std::size_t>(room))
                return SQLITE_CANTOPEN;
            std::strcpy(full, given);
            return SQLITE_OK;
        };
        return sqlite3_vfs_register(&as_named, 0) == SQLITE_OK ? as_named.zName : nullptr;
    }();
    return name;
}

// The folder's descriptor, which the connection's name goes through while it is open; -1 when SQLite gets the path.
int aim_at_sqlite(QSqlDatabase& database, const std::filesystem::path& path)
{
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Made here, since SQLite would let every user of the machine read it.
    if (folder >= 0) {
        const int made = ::openat(folder, path.filename().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made >= 0)
            ::close(made);
    }
    const char* vfs = as_named_vfs();
    if (folder < 0 || !vfs) {
        if (folder >= 0)
            ::close(folder);
        database.setDatabaseName(QString::fromStdString(path.string()));
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=20000");
        return -1;
    }
    // A URI's name is taken as it is written, so the file's name is written as it must be read.
    const QByteArray file = QByteArray::fromStdString(path.filename().string()).toPercentEncoding();
    database.setDatabaseName(
        QString::fromStdString(fmt::format("file:/proc/self/fd/{}/{}?vfs={}", folder, file.toStdString(), vfs)));
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=20000;QSQLITE_OPEN_URI");
    return folder;
}

void aim_at_postgres(QSqlDatabase& database, const std::string& address)
{
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || (url.scheme() != "postgres" && url.scheme() != "postgresql"))
        throw std::runtime_error("the database must be given as postgres://[user@][host][:port]/name");
    const QUrlQuery parameters(url);
    if (!url.password().isEmpty() || parameters.hasQueryItem("password"))
        throw std::runtime_error("give the database password in PGPASSWORD, where other users cannot see it");

    database.setHostName(url.host());
    database.setPort(url.port());
    database.setUserName(url.userName());
    database.setDatabaseName(url.path().mid(1));
    QStringList options{"connect_timeout=10"};
    for (const auto& [name, value] : parameters.queryItems(QUrl::FullyDecoded))
        options << name + "='" + value + "'";
    database.setConnectOptions(options.join(';'));
}

// SQLite takes a U+FEFF at the start of UTF-16 text, which is how its driver binds text, for a byte-order mark and
// drops it. So there, every text goes in behind a mark of its own.
QVariant to_variant(const sql_connection::value& value, bool is_sqlite)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return static_cast<qlonglong>(*number);
    const auto text = std::get<std::string_view>(value);
    // A null string would be bound as NULL.
    if (text.empty())
        return QString("");
    // The plain conversion would drop a byte-order mark as well.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder(QByteArrayView(text.data(), std::ssize(text)));
    return is_sqlite ? QChar(QChar::ByteOrderMark) + decoded : decoded;
}

} // namespace

struct sql_connection::state {
    explicit state(const char* driver) : database(QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString())) {}

    ~state()
    {
        const QString name = database.connectionName();
        prepared.clear();
        database = {};
        QSqlDatabase::removeDatabase(name);
        if (folder >= 0)
            ::close(folder);
    }

    QSqlQuery& prepare(const char* statement)
    {
        if (const auto known = prepared.find(statement); known != prepared.end())
            return known->second;
        QSqlQuery query(database);
        if (!query.prepare(statement))
            fail(query.lastError());
        return prepared.emplace(statement, std::move(query)).first->second;
    }

    QSqlDatabase database;
    bool is_sqlite = database.driverName() == "QSQLITE";
    std::unordered_map<std::string, QSqlQuery> prepared;
    int folder = -1;
};

sql_connection::sql_connection(const database_location& location)
    : m_state(std::make_unique<state>(location.is_postgres() ? "QPSQL" : "QSQLITE"))
{
    if (location.is_postgres())
        aim_at_postgres(m_state->database, location.postgres_url);
    else
        m_state->folder = aim_at_sqlite(m_state->database, location.sqlite_file);
    if (!m_state->database.open())
        fail(m_state->database.lastError());

    if (location.is_postgres()) {
        execute("SET client_min_messages = warning");
    } else {
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = FULL");
        execute("PRAGMA foreign_keys = ON");
        execute("PRAGMA temp_store = MEMORY");
    }
}

sql_connection::~sql_connection() = default;

void sql_connection::execute(const std::string& statement)
{
    QSqlQuery query(m_state->database);
    if (!query.exec(QString::fromStdString(statement)))
        fail(query.lastError());
}

sql_connection::row sql_connection::query(const char* statement, std::initializer_list<value> values)
{
    QSqlQuery& query = m_state->prepare(statement);
    for (int position = 0; const value& bound : values)
        query.bindValue(position++, to_variant(bound, m_state->is_sqlite));
    if (!query.exec())
        fail(query.lastError());

    row first;
    if (query.isSelect() && query.next()) {
        for (int column = 0, count = query.record().count(); column < count; ++column)
            first.push_back(query.value(column).toString().toStdString());
    }
    query.finish();
    return first;
}

} // namespace backend

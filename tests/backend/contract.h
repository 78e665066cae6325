#pragma once

#include "backend/storage/database.h"
#include "support/api_client.h"
#include "support/server_process.h"

#include <gmock/gmock.h>

// The real server program, and a look into its database.
class server_contract : public testing::Test {
protected:
    support::api_client signed_up(const std::string& email)
    {
        support::api_client client(server.url());
        EXPECT_EQ(client.sign_up(email).status, 200);
        return client;
    }

    // Connected only for the moment, so that a killed server has to recover its files by itself.
    backend::database tables() const { return {server.data_folder(), server.database_url()}; }
    std::vector<std::string> first_row(const std::string& statement) { return tables().read(statement.c_str(), {}); }
    int count(const std::string& rows) { return std::stoi(first_row("SELECT COUNT(*) FROM " + rows).at(0)); }

    support::server_process server;
    support::api_client stranger{server.url()};
};

#pragma once

#include "platform/services/result.h"

namespace platform {

// Whole JSON documents under paths such as "users/ID".
class document_database {
public:
    virtual ~document_database() = default;

    // The value is empty when there is no such document.
    virtual void read(const std::string& path, completion<std::optional<std::string>> done) = 0;
    virtual void exists(const std::string& path, completion<bool> done) = 0;
    virtual void write(const std::string& path, const std::string& json, completion<> done) = 0;
    virtual void remove(const std::string& path, completion<> done) = 0;

    // Reports each time that the document is found missing; an unreachable service reports nothing.
    // The watch lasts until the next one replaces it or the signed-in user changes.
    virtual void watch_removal(const std::string& path, std::function<void()> on_missing) = 0;

    // True for a while after the service was slow or silent. Calls that can wait should.
    virtual bool is_congested() const = 0;
};

} // namespace platform

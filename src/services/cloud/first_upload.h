#pragma once

// Remembers, across launches, that the signed-in account's copy has yet to be created. Without this note a first upload
// that failed would look like a copy that another device has deleted.
namespace mollarks::first_upload {

// Both reach the disk with the next save.
void mark_as_owed();
void mark_as_done();

bool is_owed();

} // namespace mollarks::first_upload

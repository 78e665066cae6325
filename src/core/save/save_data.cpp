/*
 * Lets the record be stored only while the application allows saving; otherwise the storage is not
 * asked.
 */
#include "core/save/save_data.h"

#include "core/application.h"
#include "core/save/record_storage.h"

namespace mollarks {

bool save_data::save() const
{
    return application::instance().saving_allowed && record_storage::store(*this);
}

bool save_data::delete_local()
{
    return record_storage::erase();
}

} // namespace mollarks

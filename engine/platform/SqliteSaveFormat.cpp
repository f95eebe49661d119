/*
 * Sorts SQLite result codes into troubles of the machine and all others by their low byte, so
 * extended code 266 counts as its primary code 10.
 */
#include "engine/platform/SqliteSaveFormat.h"

#include <sqlite3.h>

namespace eng::sqlite_save {

bool isEnvironmentFailure(int code) {
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
    }
}

}  // namespace eng::sqlite_save

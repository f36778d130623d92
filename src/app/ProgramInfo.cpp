/*
 * Turns two macros, which must be string literals, into QStrings.
 */
#include "app/ProgramInfo.h"

QString programVersion() {
    return QStringLiteral(ORRINDEL_VERSION);
}

QString programId() {
    return QStringLiteral(ORRINDEL_APP_ID);
}

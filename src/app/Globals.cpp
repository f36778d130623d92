/*
 * Defines FeastWritings, which starts with one empty string at index 0.
 */
#include "app/Globals.h"

QStringList FeastWritings{QString()};

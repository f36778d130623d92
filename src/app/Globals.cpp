#include "app/Globals.h"

bool WritingPage = false;
bool PageFound = false;
bool PageSearching = false;
bool QueryActive = false;
bool IgnoreSectionClick = false;

QString QueryTexts[QueryTermCount];

QStringList FeastWritings{QString()};

#pragma once
// The program's icon (an open book), at every size it is drawn at.
#include <QIcon>

QIcon programIcon();

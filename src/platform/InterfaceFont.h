#pragma once
// The system's interface font at a given size, for the dialogs' own labels and lists.
#include <QFont>

QFont interfaceFont(double points);

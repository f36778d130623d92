#pragma once
// Controls keep the names the program gives them as objectNames; an element of a control array
// carries its index: "cmdFind(2)".
#include <QString>

template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

inline QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

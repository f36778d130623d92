#pragma once
#include <QByteArray>
#include <QString>

class Ui;

// Creates or replaces the file with these bytes. When it cannot (no such folder, no permission,
// a full disk, a folder of that name) the reader is told which file and why, and the old file,
// if any, is left as it was. True when the file was written.
bool writeTextFile(const QString& path, const QByteArray& bytes, Ui& ui);

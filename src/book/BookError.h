#pragma once
// An error of the book engine: a criteria text that does not parse, an engine failure, a write
// that the file refuses. description() is the text a caller shows the reader.
#include <QString>
#include <stdexcept>

class BookError : public std::runtime_error {
public:
    explicit BookError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }
};

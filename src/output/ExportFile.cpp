/*
 * Composes the text of an exported page and turns it into bytes. The encoding goes one character
 * at a time, so that each character the set lacks costs exactly one "?". exportedPageBytes chains
 * the two steps, and neither of them touches a file.
 */
#include "output/ExportFile.h"

#include <QStringEncoder>

QByteArray toWindows1252(const QString& text) {
    // The encoder substitutes 0x1A for what it cannot map; the reader expects "?" there.
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
            continue;
        }
        // A surrogate pair is encoded whole: for a pair at 4 and 5 the length is 2, one "?" comes
        // out and the loop goes on at 6.
        qsizetype length = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QByteArray one = encoder.encode(QStringView(text).mid(i, length));
        encoder.resetState();
        i += length - 1;
        // An empty or longer result also ends as "?", so the output never has more bytes than the
        // text has UTF-16 units.
        if (one.size() == 1 && one.at(0) != '\x1a')
            bytes.append(one);
        else
            bytes.append('?');
    }
    return bytes;
}

QString exportedPageText(const QString& caption, const QString& pageText, const QString& noteText) {
    const QString crlf = QStringLiteral("\r\n");
    QString content = caption + crlf + crlf + pageText + crlf;
    if (noteText.size() > 1)
        content += QStringLiteral("Your Note:") + crlf + noteText;
    content += crlf;
    return content;
}

QByteArray exportedPageBytes(const QString& caption, const QString& pageText,
                             const QString& noteText) {
    return toWindows1252(exportedPageText(caption, pageText, noteText));
}

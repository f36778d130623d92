#include "reading/NoteBinding.h"

#include "book/BookError.h"
#include "platform/Ui.h"

namespace {
const QString OneSpace = QStringLiteral(" ");

QString errorText(const std::exception& e) {
    if (const auto* book = dynamic_cast<const BookError*>(&e))
        return book->description();
    return QString::fromStdString(e.what());
}

QString notSavedMessage(const QString& reason) {
    return QStringLiteral("Your note could not be saved:\r\n\r\n") + reason;
}
} // namespace

NoteBinding::NoteBinding(Recordset& book, Ui& ui, QObject* parent)
    : QObject(parent), m_book(book), m_ui(ui) {}

void NoteBinding::edit(const QString& text) {
    m_text = text;
    m_dirty = true;
}

void NoteBinding::applySingleSpaceRule() {
    if (editable() && m_text.isEmpty()) {
        edit(OneSpace);
        emit textReplaced(m_text);
    }
}

void NoteBinding::replaceText(const QString& text) {
    m_text = text;
    emit textReplaced(m_text);
}

void NoteBinding::followCurrentRecord() {
    std::optional<Recordset::Bookmark> record;
    QString note;
    try {
        if (m_book.hasCurrent()) {
            record = m_book.bookmark();
            note = m_book.field(QStringLiteral("note")).toString();
        }
    } catch (const std::exception& e) {
        // The record cannot be read: show no note rather than a wrong one.
        record.reset();
        note.clear();
        m_ui.message(errorText(e), MsgIcon::None);
    }
    // Still the same record: keep what the reader is typing, and the caret where it is.
    if (record && record == m_record && (m_dirty || note == m_loaded))
        return;
    const auto kept = record ? m_kept.constFind(*record) : m_kept.cend();
    const bool wasEditable = editable();
    m_record = record;
    m_loaded = note;
    m_dirty = kept != m_kept.cend();
    replaceText(m_dirty ? *kept : note);
    // Without a current record there is nothing to write a note to.
    if (editable() != wasEditable)
        emit editableChanged(editable());
}

void NoteBinding::store(Recordset::Bookmark record, const QString& note) {
    m_book.setNote(record, note);
}

bool NoteBinding::writeEdited() {
    if (!m_dirty)
        return true;
    if (!m_record) {
        m_dirty = false;
        return true;
    }
    if (m_text.isEmpty())
        replaceText(OneSpace); // a cleared note is stored as one space, however the box was left
    if (m_text == m_loaded) {
        m_dirty = false;
        m_kept.remove(*m_record);
        return true;
    }
    try {
        if (!m_book.hasCurrent() || m_book.bookmark() != *m_record)
            return false;
        store(*m_record, m_text);
        m_kept.remove(*m_record);
        m_loaded = m_text;
        m_dirty = false;
        return true;
    } catch (const std::exception& e) {
        // Still pending: while the section stays (a redraw), the next leave and the end of the
        // run try again, and say so again if it fails; kept for when the section comes back.
        m_kept.insert(*m_record, m_text);
        m_ui.message(notSavedMessage(errorText(e)), MsgIcon::Exclamation);
        return false;
    }
}

QString NoteBinding::writeKept() {
    QString failure;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (m_record && it.key() == *m_record) {
            ++it;
            continue;
        }
        try {
            store(it.key(), it.value());
            it = m_kept.erase(it);
        } catch (const std::exception& e) {
            if (failure.isEmpty())
                failure = errorText(e);
            ++it;
        }
    }
    return failure;
}

bool NoteBinding::writeAll() {
    const bool written = writeEdited();
    if (m_kept.isEmpty())
        return written;
    const QString failure = writeKept();
    if (written && !failure.isEmpty())
        m_ui.message(notSavedMessage(failure), MsgIcon::Exclamation);
    return written && failure.isEmpty();
}

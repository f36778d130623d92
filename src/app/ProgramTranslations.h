#pragma once
// The texts in the reader's language: Qt's own (its dialogs, context menus, the About Qt box)
// and the program's, for the system's locale. The texts are written in English, so English
// needs no file of the program's.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

class ProgramTranslations {
public:
    // Installs the translations found for `locale` into the application object, which must
    // exist; they are removed again when this object goes.
    explicit ProgramTranslations(const QLocale& locale = QLocale(),
                                 const QStringList& programFolders = programTranslationFolders());
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    bool hasQtTranslation() const { return m_qt != nullptr; }
    bool hasProgramTranslation() const { return m_program != nullptr; }

    // Where the program's orrindel_*.qm files are looked for: beside the program in its build
    // folder, in share/orrindel/translations of its installation, then in the data folders.
    static QStringList programTranslationFolders();

private:
    std::unique_ptr<QTranslator> install(const QLocale& locale, const QString& name,
                                         const QStringList& folders);

    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_program;
};

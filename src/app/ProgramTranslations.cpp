/*
 * Two translators, Qt's and the program's, are loaded by one shared folder search and stay
 * installed in the application object for this object's lifetime. A search that finds nothing
 * leaves a null pointer, which the destructor passes over.
 */
#include "app/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>

ProgramTranslations::ProgramTranslations(const QLocale& locale, const QStringList& programFolders) {
    // Qt asks the translator installed last first, so the program's text wins where both translate
    // the same one.
    m_qt = install(locale, QStringLiteral("qtbase"),
                   {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    m_program = install(locale, QStringLiteral("orrindel"), programFolders);
}

ProgramTranslations::~ProgramTranslations() {
    for (QTranslator* translator : {m_program.get(), m_qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
}

QStringList ProgramTranslations::programTranslationFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    // With the program in /opt/x/bin, the second entry becomes /opt/x/share/orrindel/translations.
    QStringList folders{
        programFolder + QStringLiteral("/translations"),
        QDir::cleanPath(programFolder + QStringLiteral("/../share/orrindel/translations"))};
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("orrindel/translations"),
                                         QStandardPaths::LocateDirectory);
    return folders;
}

std::unique_ptr<QTranslator> ProgramTranslations::install(const QLocale& locale,
                                                          const QString& name,
                                                          const QStringList& folders) {
    // The reader's languages in their order of preference (LANGUAGE, then the locale): the
    // first that has a file wins; none, as for English, leaves the texts as they are written.
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        // Folder order outranks language order: a file for the reader's second language in one
        // folder beats a file for the first language in the next.
        if (translator->load(locale, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get()))
            return translator;
    }
    return nullptr;
}

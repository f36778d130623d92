// The program in the reader's language: German from the shipped translation, Qt's own texts
// from Qt's, and English (or the C locale) exactly as the texts are written.
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "app/ProgramTranslations.h"

#include <QMenuBar>
#include <QTest>

namespace {
QStringList menuTitles(MainWindow& main) {
    QStringList titles;
    for (const QAction* menu : main.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// The message of a find with nothing to look for.
QString emptyFindMessage(MainWindow& main) {
    scriptedUi->clear();
    txtFind(main)->clear();
    cmdFind(main, 0)->click();
    return scriptedUi->messages.value(0).text;
}

const QStringList programFolders{QStringLiteral(ORRINDEL_TRANSLATIONS_DIR)};
} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        clearSettings();
        scriptedUi->clear();
    }
    void germanReaderGetsGermanTexts();
    void englishTextsStayAsWritten_data();
    void englishTextsStayAsWritten();
};

void TranslationsTest::germanReaderGetsGermanTexts() {
    {
        const ProgramTranslations german(QLocale(QLocale::German, QLocale::Germany),
                                         programFolders);
        QVERIFY(german.hasProgramTranslation());
        QVERIFY(german.hasQtTranslation());
        auto main = startProgramOn(simpleSections(3));
        QVERIFY(main);
        QCOMPARE(menuTitles(*main), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "E&xtras",
                                                 "&Lesezeichen", "&Hilfe"}));
        QCOMPARE(mnuFile(main, 4)->text(), QString("&Beenden"));
        QCOMPARE(emptyFindMessage(*main), QString("Bitte geben Sie zuerst einen Suchtext ein."));
        // Qt's own texts: a text box's context menu, the standard buttons.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Rückgängig"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    }
    // Gone with the object: the next window is English again.
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QCOMPARE(mnuFile(main, 4)->text(), QString("E&xit"));
}

void TranslationsTest::englishTextsStayAsWritten_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("C") << QLocale::c();
}

void TranslationsTest::englishTextsStayAsWritten() {
    QFETCH(QLocale, locale);
    const ProgramTranslations translations(locale, programFolders);
    QVERIFY(!translations.hasProgramTranslation());
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QCOMPARE(menuTitles(*main),
             QStringList({"&File", "&Edit", "&View", "&Tools", "&BookMark", "&Help"}));
    QCOMPARE(mnuFile(main, 4)->text(), QString("E&xit"));
    QCOMPARE(emptyFindMessage(*main), QString("Please enter some text to first look for."));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Undo"));
}

ORRINDEL_TEST_MAIN(TranslationsTest)
#include "test_translations.moc"

// Finds that ignore accents and apostrophe styles, switched on in the preferences: what they
// find in the book and what they select on the page.
#include "TestEnv.h"

#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QSignalSpy>
#include <QTest>

// Lets QVariant hold the two enums, which addColumn() and QFETCH need to carry them in the data
// table.
Q_DECLARE_METATYPE(FindStep)
Q_DECLARE_METATYPE(FindMatch)

namespace {
const QString NoMoreFound =
    QStringLiteral("There were no more paragraphs found containing your search text.");

// Sections 2 and 4 hold the same word, once with a single accented letter and once with a plain e
// followed by U+0301, so a search has to treat both spellings alike. Sections 3 and 5 bring the
// curly apostrophe and quotes, and section 1 matches none of the searches.
QList<SectionRow> accentedBook() {
    return {{1, "Plain words first", 1, "Romans"},
            {2, QString::fromUtf8("Le caf\u00e9 de la gare"), 2, "Romans"},
            {3, QString::fromUtf8("A na\u00efve man said O\u2019Brien"), 3, "Romans"},
            {4, QString::fromUtf8("cafe\u0301 written with a combining accent"), 4, "Romans"},
            {5, QString::fromUtf8("He said \u201cyes\u201d"), 5, "Romans"}};
}
} // namespace

class FindAccentsTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void init();
    void findSelectsTheTextAsItStands_data();
    void findSelectsTheTextAsItStands();
    void switchedOffFindsOnlyTheSameLetters();
    void queryFindsAccentedSections();

private:
    Preferences preferences;
    // Declared after the preferences it is opened with, so it is destroyed before them.
    std::unique_ptr<ReadingSession> session;
};

// Hides the base class's init(), so that one has to be called by hand. The old session goes before
// its preferences are replaced. With one section to a page, the page a find shows holds the found
// section alone.
void FindAccentsTest::init() {
    FreshStartTest::init();
    session.reset();
    preferences = Preferences();
    preferences.paragraphsPerPage = 1;
    preferences.ignoreAccents = true;
}

void FindAccentsTest::findSelectsTheTextAsItStands_data() {
    QTest::addColumn<FindStep>("step");
    QTest::addColumn<FindMatch>("match");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("selected");
    QTest::newRow("plain letters, accented text") << FindStep::First << FindMatch::AnyPart << "cafe"
                                                  << qint64(2) << QString::fromUtf8("caf\u00e9");
    QTest::newRow("accent typed, plain text")
        << FindStep::Last << FindMatch::AnyPart << QString::fromUtf8("caf\u00e9") << qint64(4)
        << QString::fromUtf8("cafe\u0301"); // the combining accent is selected with its letter
    // The expected selection of a whole word includes the space on either side of it.
    QTest::newRow("whole word") << FindStep::First << FindMatch::WholeWord << "naive" << qint64(3)
                                << QString::fromUtf8(" na\u00efve ");
    QTest::newRow("apostrophe styles") << FindStep::First << FindMatch::AnyPart << "o'brien"
                                       << qint64(3) << QString::fromUtf8("O\u2019Brien");
    QTest::newRow("quote styles") << FindStep::Next << FindMatch::AnyPart << "\"yes\"" << qint64(5)
                                  << QString::fromUtf8("\u201cyes\u201d");
}

void FindAccentsTest::findSelectsTheTextAsItStands() {
    QFETCH(FindStep, step);
    QFETCH(FindMatch, match);
    QFETCH(QString, typed);
    QFETCH(qint64, id);
    QFETCH(QString, selected);
    session = openSessionOn(accentedBook(), preferences);
    // Attached once the session is open, so what is emitted during opening is not recorded.
    QSignalSpy selections(session.get(), &ReadingSession::selectionRequested);
    session->setFindText(typed);
    session->find(step, match, 0);
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QCOMPARE(session->book().field("ID").toLongLong(), id);
    QVERIFY(!selections.isEmpty());
    // The signal carries a start and a length within the page text. The last one counts, as a find
    // may emit several; cutting that range out of the page shows that the original spelling is
    // selected, not the typed one.
    const int start = selections.last().at(0).toInt();
    QCOMPARE(session->pageText().mid(start, selections.last().at(1).toInt()), selected);
}

void FindAccentsTest::switchedOffFindsOnlyTheSameLetters() {
    preferences.ignoreAccents = false;
    session = openSessionOn(accentedBook(), preferences);
    session->setFindText("naive");
    session->find(FindStep::First, FindMatch::AnyPart, 0);
    QCOMPARE(scriptedUi->messageTexts().last(), NoMoreFound);
    // Switched on while the book is open: the next find follows.
    preferences.ignoreAccents = true;
    // The session has to be told that its preferences changed. Clearing the messages afterwards
    // removes the failed find's report, so the empty list below speaks for the second find alone.
    session->followPreferences();
    scriptedUi->clear();
    session->find(FindStep::First, FindMatch::AnyPart, 0);
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QCOMPARE(session->book().field("ID").toLongLong(), qint64(3));
}

void FindAccentsTest::queryFindsAccentedSections() {
    session = openSessionOn(accentedBook(), preferences);
    QVERIFY(session->applyQuery("SELECT * FROM tblMain WHERE body LIKE '*cafe*'", "cafe",
                                QueryReport::Count));
    // Sections 2 and 4: the plain pattern in the query matches both the single accented letter and
    // the combining accent.
    QCOMPARE(session->book().recordCount(), 2);
}

ORRINDEL_TEST_MAIN(FindAccentsTest)
#include "test_findaccents.moc"

// The source line of a passage copied with its reference: the section in which a position of
// the page lies, its writing and its printed page.
#include "TestEnv.h"

#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QTest>

class PageReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void referenceOfThePositionsSection_data();
    void referenceOfThePositionsSection();
};

void PageReferenceTest::referenceOfThePositionsSection_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("reference");
    // "Title page." CR LF CR LF "Grace." CR LF CR LF "Peace." ...: sections start at 0, 15, 25.
    QTest::newRow("a section with no writing") << 0 << QString::fromUtf8("\u2014 Orrindel p.1");
    QTest::newRow("its line ends") << 14 << QString::fromUtf8("\u2014 Orrindel p.1");
    QTest::newRow("start of the second") << 15 << QString::fromUtf8("\u2014 Romans, Orrindel p.2");
    QTest::newRow("the third") << 27 << QString::fromUtf8("\u2014 1 Corinthians, Orrindel p.4");
}

void PageReferenceTest::referenceOfThePositionsSection() {
    QFETCH(int, position);
    QFETCH(QString, reference);
    clearSettings();
    Preferences preferences;
    auto session = openSessionOn({{1, "Title page.", 1, QVariant()},
                                  {2, "Grace.", 2, "Romans"},
                                  {3, "Peace.", 4, "1 Corinthians"}},
                                 preferences);
    QCOMPARE(session->pageText().mid(15, 6), QString("Grace."));
    QCOMPARE(session->referenceAt(position), reference);
}

ORRINDEL_TEST_MAIN(PageReferenceTest)
#include "test_pagereference.moc"

#pragma once
// The finding windows: the query dialog and the go-to-page dialog (one of each at a time), and
// the headers index, built afresh at each opening, and Find All (one at a time).
#include <QObject>
#include <QPointer>

class FindAllWindow;
class GotoDialog;
class HeadersWindow;
class QueryDialog;
class QWidget;
class ReadingSession;
class Ui;

class SearchFeature : public QObject {
    Q_OBJECT
public:
    SearchFeature(ReadingSession& session, Ui& ui, QWidget* parent);

    void showQuery();
    void showHeaders();
    void showGoto();
    void showFindAll();

private:
    ReadingSession& m_session;
    Ui& m_ui;
    QWidget* m_parent;
    QPointer<QueryDialog> m_query;
    QPointer<HeadersWindow> m_headers;
    QPointer<GotoDialog> m_goto;
    QPointer<FindAllWindow> m_findAll;
};

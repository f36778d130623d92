#pragma once
// One of the four frames along the bottom of the main window: a captioned frame whose controls
// have design sizes in twips. At the interface font the design is made for, they keep them; a
// larger font grows the whole row alike (the window gives every frame the same growth), so that
// nothing is cut and the arrangement stays.
#include <QGroupBox>
#include <QList>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// Design lengths in twips, grown with the bottom row, as pixels.
class Grown {
public:
    explicit Grown(double growth) : m_growth(growth) {}
    int x(double twips) const;
    int y(double twips) const;
    double growth() const { return m_growth; }

private:
    double m_growth;
};

class BottomFrame : public QGroupBox {
    Q_OBJECT
public:
    BottomFrame(const QString& caption, const QString& name, double widthTwips, QWidget* parent);

    // How much the frame must grow for the texts of its caption and controls at the fonts they
    // have: 1 when the design sizes hold them.
    double neededGrowth() const;
    // The frame and its controls at their design sizes times `growth`, laid out again.
    void setGrowth(double growth);

signals:
    // The frame's font or style changed (a style sheet, the application's font, the platform's
    // theme): the row is to be measured again.
    void fontChanged();

protected:
    // A control of the frame and its design size.
    void addControl(QWidget* control, double widthTwips, double heightTwips);
    // The frame's layout at the given sizes: its first control `left` and `top` twips from the
    // frame's top left corner (the caption's room included), the next ones `spacing` apart.
    QVBoxLayout* newColumn(const Grown& grown, double left, double top, double spacing);
    // Builds the frame's layout of its controls.
    virtual void arrange(const Grown& grown) = 0;

    // Controls keep their sizes and sit at the top left of the room their box gives them; what
    // room is left over stays at the end of the box.
    static void add(QBoxLayout* box, QWidget* widget);
    static void add(QBoxLayout* box, QLayout* inner);
    static void endBox(QBoxLayout* box);
    // A row of controls `spacing` twips apart, the first `indent` in from the column's edge.
    static QHBoxLayout* newRow(const Grown& grown, double spacing, double indent = 0);

    bool event(QEvent* event) override;

private:
    struct DesignSize {
        QWidget* widget;
        double width, height; // twips
    };
    QList<DesignSize> m_sizes;
    double m_growth = 0; // not laid out yet
};

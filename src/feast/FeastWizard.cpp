#include "feast/FeastWizard.h"

#include "book/BookError.h"
#include "book/FileExists.h"
#include "book/Recordset.h"
#include "feast/FeastFile.h"
#include "feast/FeastSelectDialog.h"
#include "output/Printing.h"
#include "output/TextFile.h"
#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/InterfaceFont.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/SearchText.h"
#include "settings/Preferences.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <optional>

namespace {
// The design, in twips: the window (its step frames at the right are 3270 by 2115), and the
// frames' columns.
constexpr double WindowWidth = 4365, WindowHeight = 2310;
constexpr double Inset = 105; // frame edge to text, window edge to frame
constexpr double ButtonWidth = 1065, ButtonHeight = 435, ButtonGap = 90;
constexpr double StepLabelWidth = 855, StepLabelHeight = 435;

const QString WholeBook = QStringLiteral("tblMain");

// The wizard is a window of its own that a reader works through like a dialog: screen readers
// are told so (a plain widget is a filler to them).
QAccessibleInterface* wizardAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("FeastWizard") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* stepLabel(const QString& caption, QWidget* parent, const QString& name) {
    auto* label = named(new QLabel(caption, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::blue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setFont(interfaceFont(13.5));
    label->setMinimumSize(Twips::sizeToPixels(StepLabelWidth, StepLabelHeight));
    return label;
}

// A row of two buttons in the frame's columns, right-aligned 105 twips from the text's right
// edge; a missing left button leaves its column empty.
QHBoxLayout* buttonRow(QPushButton* left, QPushButton* right) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch();
    if (left)
        row->addWidget(left);
    row->addSpacing(Twips::toPixelsX(ButtonGap));
    row->addWidget(right);
    row->addSpacing(Twips::toPixelsX(Inset));
    return row;
}

// The row of a step's field, `left` twips in from the text's left edge. A field that `fills`
// runs to the right column's edge; one that does not keeps its own width. A field with no
// `left` stands against the right column's edge and grows to the left.
QHBoxLayout* fieldRow(QWidget* field, std::optional<double> left, bool fills) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    if (!left) {
        row->addStretch();
        row->addWidget(field);
        row->addSpacing(Twips::toPixelsX(Inset));
        return row;
    }
    row->addSpacing(Twips::toPixelsX(*left));
    row->addWidget(field, fills ? 1 : 0);
    if (fills)
        row->addSpacing(Twips::toPixelsX(Inset));
    else
        row->addStretch();
    return row;
}
} // namespace

FeastWizard::FeastWizard(ReaderPreferences& preferences, QStringList& writings,
                         BookDatabase* database, PagePrinter& printer, Ui& ui, const QDate& today,
                         QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_preferences(preferences), m_writings(writings), m_printer(printer), m_ui(ui) {
    static const bool accessibleAsDialog = [] {
        QAccessible::installFactory(wizardAccessible);
        return true;
    }();
    (void)accessibleAsDialog;
    setObjectName("frmFeast");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("19-Day Feast Preparation Wizard"));
    setFont(interfaceFont(8.25));
    markProgramWindow(this);
    m_found = named(new Recordset(database, this), "datFeast");
    buildControls();
    fixDialogSizeTwips(this, WindowWidth, WindowHeight);
    setUp(today);
}

FeastWizard::~FeastWizard() = default;

QGroupBox* FeastWizard::buildStepFrame(int index, const QString& caption,
                                       const QString& instruction, QWidget* field,
                                       QHBoxLayout* fieldRow) {
    // The instruction at the top, the step's field below it, and the buttons at the bottom.
    auto* frame = named(new QGroupBox(caption, m_steps), indexed("famFeast", index));
    // The label indexes are the program's own; they do not follow the frames in order.
    const int labelIndex[StepCount] = {0, 1, 3, 2, 4};
    QLabel* label = named(new QLabel(instruction, frame), indexed("Label1", labelIndex[index]));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The instruction takes what its lines need; the row of buttons stays at the bottom.
    if (field)
        label->setBuddy(field);
    m_instructions[labelIndex[index]] = label;

    auto* layout = new QVBoxLayout(frame);
    const int inset = Twips::toPixelsX(Inset);
    layout->setContentsMargins(inset, 0, 0, Twips::toPixelsY(Inset));
    layout->setSpacing(0);
    auto* instructionRow = new QHBoxLayout;
    instructionRow->addWidget(label);
    instructionRow->addSpacing(inset);
    layout->addLayout(instructionRow);
    layout->addSpacing(Twips::toPixelsY(30));
    if (fieldRow)
        layout->addLayout(fieldRow);
    m_frames[index] = frame;
    m_steps->addWidget(frame);
    return frame;
}

void FeastWizard::buildControls() {
    m_stepLabel = stepLabel(tr("Step"), this, "lblStep");
    m_stepNumber = stepLabel(tr("1 of 5"), this, "lblStepNumber");
    // The frames take the window's room beside the step labels: their design size at the
    // design size of the window, and what their content needs at a larger font. (A minimum
    // size set here would win over what the content needs.)
    m_steps = new QStackedWidget(this);

    m_communityName = named(new TextBox, "txtCommunityName");
    m_communityName->setAccessibleName(tr("Community name"));
    // Two lines high, as designed (540 twips at the usual font), and more for a larger font
    // (a style sheet's font is the box's once polished).
    m_communityName->ensurePolished();
    m_communityName->setFixedHeight(
        qMax(Twips::toPixelsY(540), 2 * m_communityName->fontMetrics().lineSpacing() +
                                        2 * m_communityName->frameWidth() +
                                        2 * int(m_communityName->document()->documentMargin())));
    m_feastName = named(new QComboBox, "cmbFeastname");
    m_feastName->setAccessibleName(tr("Feast name"));
    // The list shows its longest Feast whole, growing to the left from the buttons' edge.
    m_feastName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_writingCount = named(new QComboBox, "cmbNumber");
    m_writingCount->setAccessibleName(tr("Number of writings"));
    for (int n = 1; n <= 19; ++n)
        m_writingCount->addItem(QString::number(n));
    m_theme = named(new QLineEdit, "txtConcept");
    m_theme->setAccessibleName(tr("Theme"));

    buildStepFrame(0, tr("Community Name"),
                   tr("Please enter the name of the Assembly administering this Feast. eg 'The "
                      "Local Assembly of London'"),
                   m_communityName, fieldRow(m_communityName, 0, true));
    buildStepFrame(1, tr("Feast Name"), tr("Please choose the name of the Feast."), m_feastName,
                   fieldRow(m_feastName, std::nullopt, false));
    buildStepFrame(2, tr("How Many Writings to Use"),
                   tr("How many Writings would you like to use? You will be able to change this "
                      "later if you wish."),
                   m_writingCount, fieldRow(m_writingCount, 840 - Inset, false));
    buildStepFrame(3, tr("Topic for this Feast"),
                   tr("Enter ONE word describing a theme for the Writings to be selected. eg "
                      "'unity'"),
                   m_theme, fieldRow(m_theme, 210 - Inset, true));
    buildStepFrame(4, tr("Output"),
                   tr("How would you like to output the Writings you chose? SAVE TO DISK is "
                      "strongly recommended as it gives you more control."),
                   nullptr, nullptr);
    // The design's field sizes: the community name and the theme run to the buttons' right
    // edge, the Feast list is at least 2430 twips wide, the number list 1380.
    m_feastName->setMinimumWidth(Twips::toPixelsX(2430));
    m_writingCount->setFixedWidth(Twips::toPixelsX(1380));

    // cmdNext(i) sits in frame i, cmdPrevious(i) in frame i + 1.
    void (FeastWizard::*const nextSteps[4])() = {
        &FeastWizard::communityNamed, &FeastWizard::feastChosen, &FeastWizard::writingCountChosen,
        &FeastWizard::chooseWritings};
    for (int i = 0; i < 4; ++i) {
        m_next[i] = named(new QPushButton(tr(">> &Next"), m_frames[i]), indexed("cmdNext", i));
        m_next[i]->setAccessibleName(tr("Next step"));
        connect(m_next[i], &QPushButton::clicked, this, nextSteps[i]);
        m_previous[i] =
            named(new QPushButton(tr("<< Previous"), m_frames[i + 1]), indexed("cmdPrevious", i));
        m_previous[i]->setAccessibleName(tr("Previous step"));
        connect(m_previous[i], &QPushButton::clicked, this, [this, i] { showStep(i + 1); });
    }
    m_print = named(new QPushButton(tr("&Print"), m_frames[4]), "cmdOutput(0)");
    m_print->setAccessibleName(tr("Print the writings"));
    connect(m_print, &QPushButton::clicked, this, &FeastWizard::printWritings);
    m_save = named(new QPushButton(tr("&Save to Disk"), m_frames[4]), "cmdOutput(1)");
    m_save->setAccessibleName(tr("Save the writings to disk"));
    connect(m_save, &QPushButton::clicked, this, &FeastWizard::saveAndClose);
    m_cancel = named(new QPushButton(tr("&Cancel"), m_frames[4]), "cmdcancel");
    m_cancel->setAccessibleName(tr("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

    // The buttons share one width: the design's, or what the widest caption needs.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    giveButtonsOneWidth(buttons, ButtonWidth);
    for (QPushButton* button : buttons)
        button->setMinimumHeight(qMax(Twips::toPixelsY(ButtonHeight), button->sizeHint().height()));

    // The frames' bottom rows; the output step has its two choices above.
    for (int i = 0; i < 4; ++i) {
        auto* layout = static_cast<QVBoxLayout*>(m_frames[i]->layout());
        layout->addStretch();
        layout->addLayout(buttonRow(i == 0 ? nullptr : m_previous[i - 1], m_next[i]));
    }
    auto* output = static_cast<QVBoxLayout*>(m_frames[4]->layout());
    output->addLayout(buttonRow(m_print, m_save));
    output->addStretch();
    output->addLayout(buttonRow(m_previous[3], m_cancel));

    // The step labels at the left, the step's frame at the right.
    auto* stepColumn = new QVBoxLayout;
    stepColumn->setSpacing(0);
    stepColumn->addSpacing(Twips::toPixelsY(105));
    stepColumn->addWidget(m_stepLabel);
    stepColumn->addWidget(m_stepNumber);
    stepColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Twips::toPixelsX(Inset), Twips::toPixelsY(Inset),
                               Twips::toPixelsX(95), Twips::toPixelsY(90));
    layout->setSpacing(Twips::toPixelsX(40));
    layout->addLayout(stepColumn);
    layout->addWidget(m_steps, 1);
}

void FeastWizard::setUp(const QDate& today) {
    CenterForm(this);
    restoreWholeBook();
    m_communityName->setText(m_preferences.values().communityName);
    m_communityName->setSelStart(int(m_communityName->text().size()));
    for (int row = 1; row <= FeastCount; ++row)
        m_feastName->addItem(feastListItem(row));
    m_writingCount->setCurrentIndex(4);
    m_feastName->setCurrentIndex(preselectedFeastRow(today) - 1);
    setWindowState(Qt::WindowNoState);
    showStep(1);
}

void FeastWizard::restoreWholeBook() {
    try {
        m_found->setRecordSource(WholeBook);
        m_found->refresh();
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::Exclamation);
    }
}

void FeastWizard::showStep(int step) {
    m_step = step;
    m_stepNumber->setText(tr("%1 of 5").arg(step));
    m_steps->setCurrentIndex(step - 1);
}

void FeastWizard::communityNamed() {
    m_preferences.setCommunityName(m_communityName->text());
    emit communityNameChanged();
    showStep(2);
}

void FeastWizard::feastChosen() {
    showStep(3);
}

void FeastWizard::writingCountChosen() {
    showStep(4);
    m_theme->setFocus();
}

void FeastWizard::chooseWritings() {
    if (trimBlanks(m_theme->text()).isEmpty()) {
        m_ui.message(tr("Please enter a concept or theme for this Feast."), MsgIcon::Information);
        m_theme->setFocus();
        return;
    }
    if (!findWritings())
        return;
    {
        FeastSelectDialog select(*m_found, m_communityName->text(), m_feastName->currentText(),
                                 m_writings, m_ui, this);
        select.exec();
    }
    if (!m_writings.isEmpty())
        showStep(5);
}

bool FeastWizard::findWritings() {
    const QString word = trimBlanks(m_theme->text());
    try {
        {
            BusyPointer busy(m_ui);
            m_found->setRecordSource(feastSearchSource(word));
            m_found->refresh();
        }
        if (m_found->eof() && m_found->bof()) {
            m_ui.message(tr("Sorry, there were no sections containing your text."),
                         MsgIcon::Information);
            m_found->setRecordSource(WholeBook);
            m_found->refresh();
            m_theme->setFocus();
            return false;
        }
        m_found->moveLast();
    } catch (const BookError& e) {
        // A theme the engine refuses (an unclosed "[") is told, and the whole book restored.
        m_ui.message(e.description(), MsgIcon::Exclamation);
        try {
            m_found->setRecordSource(WholeBook);
            m_found->refresh();
        } catch (const BookError&) {
        }
        m_theme->setFocus();
        return false;
    }
    const int found = m_found->recordCount();
    const int requested = m_writingCount->currentIndex() + 1;
    if (found < requested && m_ui.message(fewerWritingsQuestion(found, requested),
                                          MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::No)
        return false;
    return true;
}

void FeastWizard::saveAndClose() {
    // A save that failed keeps the wizard open, so the writings can be saved elsewhere.
    if (saveWritings() != SaveOutcome::Failed)
        close();
}

FeastWizard::SaveOutcome FeastWizard::saveWritings() {
    const std::optional<QString> chosen =
        m_ui.saveAs(tr("Text File (*.txt)|*.txt"), "c:\\", tr("Save Feast Writings"));
    if (!chosen || chosen->isEmpty())
        return SaveOutcome::Cancelled;
    const QString fileName = *chosen;
    if (FileExists(fileName) && m_ui.message(tr("File Exists. Overwrite it?"), MsgIcon::Question,
                                             MsgButtons::YesNo) == MsgAnswer::No)
        return SaveOutcome::Declined;
    if (!writeTextFile(fileName, feastFileBytes(m_writings), m_ui))
        return SaveOutcome::Failed;
    m_ui.message(
        feastSavedMessage(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())),
        MsgIcon::Information);
    return SaveOutcome::Written;
}

void FeastWizard::printWritings() {
    if (!m_printer.choose())
        return;
    // Printing failures end the action silently; every writing is a page of its own.
    m_printer.print(m_writings);
}

/*
 * Runs a five-step dialog that gathers a community name, a Feast, a number and a theme word, then
 * prints or saves the writings chosen. The constructor builds the controls, fits them to the font
 * and fills them; from then on the buttons drive everything, and a change of step goes through
 * goToStep and SetStep. The theme word becomes the record source of datFeast, which frmFeastSelect
 * reads in turn to fill the shared list FeastWritings. Entry 0 of that list is an empty
 * placeholder, so the output methods start at entry 1.
 */
#include "feast/frmFeast.h"

#include "app/CenterForm.h"
#include "app/ConstantTables.h"
#include "app/Globals.h"
#include "book/BookError.h"
#include "book/FileExists.h"
#include "book/Recordset.h"
#include "feast/FeastFile.h"
#include "feast/frmFeastSelect.h"
#include "output/Printing.h"
#include "output/TextFile.h"
#include "platform/Clock.h"
#include "platform/InterfaceFont.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"
#include "reading/SearchText.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
// Becomes null by itself when the wizard is destroyed, so instance() never returns a dangling
// pointer.
QPointer<frmFeast> theWizard;

// Sizes and positions are in twips and depend on each other. A shown frame ends at 1000 + 3270 =
// 4270, which leaves 95 of the window's 4365 as a right margin. The left button column ends at 840
// + 1065 = 1905, 90 short of the right column at 1995.
constexpr double ClientWidth = 4365, ClientHeight = 2310;
constexpr double FrameWidth = 3270, FrameHeight = 2115, FrameTop = 105;
constexpr double FrameShownLeft = 1000, FrameParkedLeft = -20000;
constexpr double ButtonWidth = 1065, ButtonHeight = 435, ButtonRowTop = 1575;
constexpr double LeftColumnLeft = 840, RightColumnLeft = 1995, LabelLeft = 105;

// Builds a control-array style name, such as "cmdNext(2)". fitToFonts finds the instruction labels
// by the "Label1" prefix of these names, so a changed prefix must be changed there too.
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Hands the widget back with its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* stepLabel(const QString& caption, QWidget* parent, const QString& name) {
    auto* label = named(new QLabel(caption, parent), name);
    label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the blue Window colour set in the palette below.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::blue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setFont(interfaceFont(13.5));
    return label;
}
} // namespace

frmFeast* frmFeast::instance() {
    return theWizard.data();
}

frmFeast::frmFeast(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    theWizard = this;
    setObjectName("frmFeast");
    // Closing deletes the wizard together with its child controls and datFeast. Pointers kept
    // elsewhere must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("19-Day Feast Preparation Wizard");
    // Must come before buildControls: the child controls inherit this font, and fitToFonts
    // measures their captions with it.
    setFont(interfaceFont(8.25));
    markProgramWindow(this);
    setFixedSize(Twips::sizeToPixels(ClientWidth, ClientHeight));
    // Form_Load fills the controls and opens the record set that buildControls creates, so the two
    // calls cannot change places.
    buildControls();
    Form_Load();
}

frmFeast::~frmFeast() = default;

void frmFeast::buildControls() {
    lblStep = stepLabel("Step", this, "lblStep");
    placeTwips(lblStep, 105, 210, 855, 435);
    lblStepNumber = stepLabel("1 of 5", this, "lblStepNumber");
    placeTwips(lblStepNumber, 105, 630, 855, 435);

    const char* const frameCaptions[5] = {"Community Name", "Feast Name",
                                          "How Many Writings to Use", "Topic for this Feast",
                                          "Output"};
    // Each frame starts parked far to the left of the window; SetStep later brings one of them
    // into view.
    for (int i = 0; i < 5; ++i) {
        famFeast[i] = named(new QGroupBox(frameCaptions[i], this), indexed("famFeast", i));
        placeTwips(famFeast[i], FrameParkedLeft, FrameTop, FrameWidth, FrameHeight);
    }

    // The label indexes are the program's own; they do not follow the frames in order.
    struct LabelPlace {
        int index, frame;
        const char* text;
        double height;
    };
    // Label1(2) belongs to frame 3 and Label1(3) to frame 2, so Label1[i] is not always the
    // instruction of step i + 1. The last text is longer and gets a height of 780; its frame has
    // no field, and the output buttons start at 1050, just below the label's end at 240 + 780 =
    // 1020.
    const LabelPlace labels[5] = {
        {0, 0,
         "Please enter the name of the Assembly administering this Feast. eg 'The Local Assembly "
         "of London'",
         675},
        {1, 1, "Please choose the name of the Feast.", 675},
        {3, 2,
         "How many Writings would you like to use? You will be able to change this later if you "
         "wish.",
         675},
        {2, 3, "Enter ONE word describing a theme for the Writings to be selected. eg 'unity'",
         675},
        {4, 4,
         "How would you like to output the Writings you chose? SAVE TO DISK is strongly "
         "recommended as it gives you more control.",
         780}};
    for (const LabelPlace& place : labels) {
        QLabel* label =
            named(new QLabel(place.text, famFeast[place.frame]), indexed("Label1", place.index));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeTwips(label, 105, 240, 3060, place.height);
        Label1[place.index] = label;
    }

    txtCommunityName = named(new TextBox(famFeast[0]), "txtCommunityName");
    placeTwips(txtCommunityName, 105, 945, 2955, 540);

    cmbFeastname = named(new QComboBox(famFeast[1]), "cmbFeastname");
    placeTwips(cmbFeastname, 630, 945, 2430, 315);

    cmbNumber = named(new QComboBox(famFeast[2]), "cmbNumber");
    placeTwips(cmbNumber, 840, 945, 1380, 315);
    // Item n stands at index n - 1; FindFeastWrittings relies on this when it turns the index back
    // into a number.
    for (int n = 1; n <= 19; ++n)
        cmbNumber->addItem(QString::number(n));

    txtConcept = named(new QLineEdit(famFeast[3]), "txtConcept");
    placeTwips(txtConcept, 210, 945, 2850, 330);

    // cmdNext(i) sits in frame i, cmdPrevious(i) in frame i + 1.
    for (int i = 0; i < 4; ++i) {
        cmdNext[i] = named(new QPushButton(">> &Next", famFeast[i]), indexed("cmdNext", i));
        placeTwips(cmdNext[i], RightColumnLeft, ButtonRowTop, ButtonWidth, ButtonHeight);
        connect(cmdNext[i], &QPushButton::clicked, this, [this, i] { cmdNext_Click(i); });
        cmdPrevious[i] =
            named(new QPushButton("<< Previous", famFeast[i + 1]), indexed("cmdPrevious", i));
        placeTwips(cmdPrevious[i], LeftColumnLeft, ButtonRowTop, ButtonWidth, ButtonHeight);
        connect(cmdPrevious[i], &QPushButton::clicked, this, [this, i] { cmdPrevious_Click(i); });
    }
    const char* const outputCaptions[2] = {"&Print", "&Save to Disk"};
    for (int i = 0; i < 2; ++i) {
        cmdOutput[i] =
            named(new QPushButton(outputCaptions[i], famFeast[4]), indexed("cmdOutput", i));
        placeTwips(cmdOutput[i], i == 0 ? LeftColumnLeft : RightColumnLeft, 1050, ButtonWidth,
                   ButtonHeight);
        connect(cmdOutput[i], &QPushButton::clicked, this, [this, i] { cmdOutput_Click(i); });
    }
    cmdcancel = named(new QPushButton("&Cancel", famFeast[4]), "cmdcancel");
    placeTwips(cmdcancel, RightColumnLeft, ButtonRowTop, ButtonWidth, ButtonHeight);
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });

    // Runs once all labels and buttons exist, because it finds them by searching the wizard's
    // children.
    fitToFonts();

    frmMain* main = frmMain::instance();
    // Only created here, with the wizard as its parent; Form_Load gives it a source and opens it.
    // Without a main window it gets a null database.
    datFeast = new Recordset(main ? main->database() : nullptr, this);
    datFeast->setObjectName("datFeast");
}

// Works in three passes: instruction heights, the width of the Feast list, then the button widths.
// Only the growth needed is collected in extra and wider, and the frames and the window are
// resized once at the end. It measures from the design geometry, so it is meant to run once,
// straight after the controls are placed.
void frmFeast::fitToFonts() {
    // The design sizes hold at the usual font; a larger one must not clip an instruction or a
    // caption, so the frames (and the window) grow by what the longest label lacks.
    int extra = 0;
    for (QLabel* label : findChildren<QLabel*>(QRegularExpression("^Label1"))) {
        const int lacking = label->heightForWidth(label->width()) - label->height();
        if (lacking <= 0)
            continue;
        // Taken before the label is resized, since the test for what lies below must use the old
        // bottom edge.
        const int labelBottom = label->geometry().bottom();
        label->resize(label->width(), label->height() + lacking);
        for (QWidget* below :
             label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (below != label && below->y() > labelBottom)
                below->move(below->x(), below->y() + lacking);
        // The frames share one height, so the largest shortage counts, not the sum: shortages of
        // 10 and 26 pixels make every frame 26 taller.
        extra = qMax(extra, lacking);
    }
    // The Feast list shows its longest item whole: it grows to the left, as far as the labels'
    // edge, so its right edge stays in line with the buttons'.
    int wider = 0;
    {
        int longest = 0;
        // The list is still empty at this point, as Form_Load fills it later, so the texts are
        // measured straight from feastListItem. Its rows count from 1.
        for (int row = 1; row <= FeastCount; ++row)
            longest =
                qMax(longest, cmbFeastname->fontMetrics().horizontalAdvance(feastListItem(row)));
        QStyleOptionComboBox option;
        option.initFrom(cmbFeastname);
        const int lacking =
            cmbFeastname->style()
                ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                   QSize(longest, cmbFeastname->height()), cmbFeastname)
                .width() -
            cmbFeastname->width();
        if (lacking > 0) {
            QRect place = cmbFeastname->geometry();
            // Growth goes left first and only the rest goes right. At 15 twips to a pixel the list
            // starts at 42 and the limit is 7, so a shortage of 50 takes 35 on the left and 15 on
            // the right. x() below is still the old left edge, because the geometry is set
            // afterwards.
            place.setLeft(qMax(Twips::toPixelsX(LabelLeft), place.left() - lacking));
            place.setRight(place.right() + lacking - (cmbFeastname->x() - place.left()));
            cmbFeastname->setGeometry(place);
            wider = qMax(0, place.right() - famFeast[1]->contentsRect().right());
        }
    }
    // The buttons share one width, as designed. A caption that does not fit widens them all:
    // the left column towards the frame's left edge, the right column to the right, so the gap
    // between them stays; the frames (and the window) widen when that passes their right edge.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    const int designWidth = Twips::toPixelsX(ButtonWidth);
    int buttonWidth = designWidth;
    for (QPushButton* button : buttons) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The "&" marks the shortcut letter and is not drawn, so it is left out of the measured
        // width.
        buttonWidth =
            qMax(buttonWidth,
                 button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) +
                     2 * margin);
    }
    if (buttonWidth > designWidth) {
        const int grow = buttonWidth - designWidth;
        // The left column can move only as far as the frame's inner edge. If the buttons must grow
        // by 60 and there is room for 50, the left column moves 50 to the left and the right
        // column 10 to the right. The left buttons' right edge then also moves by 10, which keeps
        // the gap.
        const int leftward =
            qMin(grow, Twips::toPixelsX(LeftColumnLeft) - famFeast[0]->contentsRect().left());
        for (QPushButton* button : buttons) {
            // Decided by the design position, which is still valid because each button is moved
            // only once, after this test.
            const bool leftColumn = button->x() < Twips::toPixelsX(RightColumnLeft);
            button->setGeometry(button->x() + (leftColumn ? -leftward : grow - leftward),
                                button->y(), buttonWidth, button->height());
            if (!leftColumn)
                wider = qMax(wider, button->geometry().right() -
                                        button->parentWidget()->contentsRect().right());
        }
    }
    if (extra > 0 || wider > 0) {
        for (QGroupBox* frame : famFeast)
            frame->resize(frame->width() + wider, frame->height() + extra);
        // The constructor fixed the window size, so a plain resize would not be enough. The window
        // grows by the same amounts as the frames, which keeps the margins around the shown frame.
        setFixedSize(width() + wider, height() + extra);
    }
}

void frmFeast::Form_Load() {
    CenterForm(this);
    // A book that cannot be opened is reported, but the wizard still loads its fields and appears.
    try {
        datFeast->setRecordSource("tblMain");
        datFeast->refresh();
    } catch (const BookError& e) {
        ui().message(e.description(), MsgIcon::Exclamation);
    }
    CurrentStep = 1;
    if (frmMain* main = frmMain::instance())
        txtCommunityName->setText(main->preferences().communityName);
    txtCommunityName->setSelStart(int(txtCommunityName->text().size()));
    for (int row = 1; row <= FeastCount; ++row)
        cmbFeastname->addItem(feastListItem(row));
    // Index 4 is the item "5", the number offered first.
    cmbNumber->setCurrentIndex(4);
    // The row counts from 1 and the combo box index from 0, hence the subtraction: row 1 selects
    // index 0.
    cmbFeastname->setCurrentIndex(preselectedFeastRow(Clock::today()) - 1);
    setWindowState(Qt::WindowNoState);
    CurrentStep = 1;
    SetStep();
}

// Parks and hides all five frames before showing the one for CurrentStep, so two are never visible
// together. CurrentStep must be from 1 to 5, as it indexes famFeast without a check.
void frmFeast::SetStep() {
    lblStepNumber->setText(QString::number(CurrentStep) + " of 5");
    for (int i = 0; i < 5; ++i) {
        famFeast[i]->move(Twips::toPixelsX(FrameParkedLeft), Twips::toPixelsY(FrameTop));
        famFeast[i]->hide();
    }
    QGroupBox* shown = famFeast[CurrentStep - 1];
    shown->move(Twips::toPixelsX(FrameShownLeft), Twips::toPixelsY(FrameTop));
    shown->show();
}

void frmFeast::goToStep(int step) {
    CurrentStep = step;
    SetStep();
}

void frmFeast::cmdNext_Click(int index) {
    switch (index) {
    case 0:
        // The running program's preferences are updated only if there is a main window; the stored
        // setting is written either way.
        if (frmMain* main = frmMain::instance())
            main->preferences().communityName = txtCommunityName->text();
        SettingsStore::saveCommunityName(txtCommunityName->text());
        goToStep(2);
        break;
    case 1:
        goToStep(3);
        break;
    case 2:
        goToStep(4);
        txtConcept->setFocus();
        break;
    // Leaves step 4 only when the theme is not blank, the search succeeds and at least one writing
    // was assembled. Every other way out keeps the reader here to try another word.
    case 3: {
        if (trimBlanks(txtConcept->text()).isEmpty()) {
            ui().message("Please enter a concept or theme for this Feast.", MsgIcon::Information);
            txtConcept->setFocus();
            return;
        }
        if (!FindFeastWrittings())
            return;
        {
            // exec() returns once the dialog is closed. Its result code is not needed, because the
            // dialog reports through FeastWritings: Cancel leaves only the placeholder, and the
            // test below then fails.
            frmFeastSelect select(this);
            select.exec();
        }
        if (FeastWritings.size() > 1 && !FeastWritings[1].isEmpty())
            goToStep(5);
        break;
    }
    default:
        break;
    }
}

// cmdPrevious(i) is shown on step i + 2, so going back means step i + 1: cmdPrevious(0) on step 2
// returns to step 1.
void frmFeast::cmdPrevious_Click(int index) {
    goToStep(index + 1);
}

// Printing leaves the wizard open, so the same writings can still be saved afterwards.
void frmFeast::cmdOutput_Click(int index) {
    if (index == 0) {
        PrintFeastWritings();
    } else if (index == 1) {
        // A save that failed keeps the wizard open, so the writings can be saved elsewhere.
        if (savetofile() != SaveOutcome::Failed)
            close();
    }
}

void frmFeast::cmdcancel_Click() {
    close();
}

// On success datFeast holds the found sections, and frmFeastSelect lists them from there. An empty
// result or an error puts the whole book back as the source, so the next search does not start
// from a failed one.
bool frmFeast::FindFeastWrittings() {
    const QString word = trimBlanks(txtConcept->text());
    try {
        {
            // The inner block ends the wait cursor's life before any message box can appear.
            WaitCursor wait;
            datFeast->setRecordSource(feastSearchSource(word));
            datFeast->refresh();
        }
        // Both ends at once means an empty record set. This is tested before moveLast, which needs
        // a record to go to.
        if (datFeast->eof() && datFeast->bof()) {
            ui().message("Sorry, there were no sections containing your text.",
                         MsgIcon::Information);
            datFeast->setRecordSource("tblMain");
            datFeast->refresh();
            txtConcept->setFocus();
            return false;
        }
        datFeast->moveLast();
    } catch (const BookError& e) {
        // A theme the engine refuses (an unclosed "[") is told, and the whole book restored.
        ui().message(e.description(), MsgIcon::Exclamation);
        // The first error has already been shown, so a second one while restoring is dropped and
        // the search simply counts as failed.
        try {
            datFeast->setRecordSource("tblMain");
            datFeast->refresh();
        } catch (const BookError&) {
        }
        txtConcept->setFocus();
        return false;
    }
    const int found = datFeast->recordCount();
    const int requested = cmbNumber->currentIndex() + 1;
    // The reader is asked only when there are too few: 3 found for 5 requested asks, 5 for 5 does
    // not. Answering No keeps step 4 open with the found set still in datFeast.
    if (found < requested && ui().message(fewerWritingsQuestion(found, requested),
                                          MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::No)
        return false;
    return true;
}

// Each early return names its reason, but cmdOutput_Click treats only Failed differently; after a
// cancelled dialog or a declined overwrite the wizard closes just as after a successful save.
frmFeast::SaveOutcome frmFeast::savetofile() {
    const std::optional<QString> chosen =
        ui().saveAs("Text File (*.txt)|*.txt", "c:\\", "Save Feast Writings");
    if (!chosen || chosen->isEmpty())
        return SaveOutcome::Cancelled;
    const QString fileName = *chosen;
    if (FileExists(fileName) && ui().message("File Exists. Overwrite it?", MsgIcon::Question,
                                             MsgButtons::YesNo) == MsgAnswer::No)
        return SaveOutcome::Declined;
    // mid(1) drops the empty placeholder, so the file gets only real writings.
    if (!writeTextFile(fileName, feastFileBytes(FeastWritings.mid(1))))
        return SaveOutcome::Failed;
    ui().message(
        feastSavedMessage(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())),
        MsgIcon::Information);
    return SaveOutcome::Written;
}

void frmFeast::PrintFeastWritings() {
    if (!ShowPrintDialog())
        return;
    // Printing failures end the action silently; every writing is a page of its own.
    PrintTexts(FeastWritings.mid(1));
}

/*
 * Builds the Options dialog and runs it on a working copy of the main window's preferences.
 * SetControls takes the copy and shows it in the controls; the combo box, font and colour handlers
 * then change the copy alone, and FormatSample redraws the sample from it after a font or colour
 * choice. The main window's preferences are written in one place, cmdOptions_Click(0), so closing
 * the dialog in another way drops the edits.
 */
#include "settings/frmOptions.h"

#include "app/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

frmOptions::frmOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOptions");
    // Closing destroys the dialog together with its working copy, so the next opening starts again
    // from the main window's preferences.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle("Options");

    famGeneral = new QGroupBox("General settings", this);
    famGeneral->setObjectName("famGeneral");
    Label1 = new QLabel("# of sections to display per page", famGeneral);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    cboParagraphsPerPage = new QComboBox(famGeneral);
    cboParagraphsPerPage->setObjectName("cboParagraphsPerPage");
    for (int k = 1; k <= 10; ++k)
        cboParagraphsPerPage->addItem(QString::number(k));
    auto* general = new QVBoxLayout(famGeneral);
    general->addWidget(Label1);
    general->addWidget(cboParagraphsPerPage);
    general->addStretch();

    famFont = new QGroupBox("Display font", this);
    famFont->setObjectName("famFont");
    txtSample = new TextBox(famFont);
    txtSample->setObjectName("txtSample");
    // At 96 dpi, 1575 by 1335 twips are 105 by 89 pixels.
    txtSample->setFixedSize(Twips::sizeToPixels(1575, 1335));
    txtSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // defaultTextOption returns a copy, so it has to be set back. As the document's default, the
    // alignment also holds for the text set afterwards.
    QTextOption centred = txtSample->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    txtSample->document()->setDefaultTextOption(centred);
    txtSample->setText("Sample");
    cmdChangeFont = new QPushButton("&Font", famFont);
    cmdChangeFont->setObjectName("cmdChangeFont");
    cmdColor = new QPushButton("Text C&olor", famFont);
    cmdColor->setObjectName("cmdColor");
    cmdBackColor = new QPushButton("Back C&olor", famFont);
    cmdBackColor->setObjectName("cmdBackColor");
    auto* fontButtons = new QVBoxLayout;
    for (QPushButton* button : {cmdChangeFont, cmdColor, cmdBackColor}) {
        atLeastTwips(button, 0, 375);
        fontButtons->addWidget(button);
    }
    fontButtons->addStretch();
    auto* font = new QHBoxLayout(famFont);
    font->addWidget(txtSample, 0, Qt::AlignTop);
    font->addLayout(fontButtons);

    const char* const captions[2] = {"&Ok", "&Cancel"};
    auto* okCancel = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdOptions[i] = new QPushButton(captions[i], this);
        cmdOptions[i]->setObjectName(QStringLiteral("cmdOptions(%1)").arg(i));
        atLeastTwips(cmdOptions[i], 0, 375);
        okCancel->addWidget(cmdOptions[i]);
        // The index is captured by value, because the loop variable is gone when the click comes.
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    // Enter then applies the options.
    cmdOptions[0]->setDefault(true);

    // General settings and Ok/Cancel on the left, the display font on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(famGeneral, 1);
    left->addLayout(okCancel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(famFont);

    // Each call places its second widget straight after its first, so the pairs have to run in tab
    // order. The sample comes last.
    setTabOrder(cboParagraphsPerPage, cmdChangeFont);
    setTabOrder(cmdChangeFont, cmdColor);
    setTabOrder(cmdColor, cmdBackColor);
    setTabOrder(cmdBackColor, cmdOptions[0]);
    setTabOrder(cmdOptions[0], cmdOptions[1]);
    setTabOrder(cmdOptions[1], txtSample);

    connect(cboParagraphsPerPage, &QComboBox::currentIndexChanged, this,
            [this] { cboParagraphsPerPage_Click(); });
    connect(cmdChangeFont, &QPushButton::clicked, this, [this] { cmdChangeFont_Click(); });
    connect(cmdColor, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(cmdBackColor, &QPushButton::clicked, this, [this] { cmdBackColor_Click(); });

    fixDialogSizeTwips(this, 5475, 2310);
    CenterForm(this);
    // Needs the combo box filled and the sample created, as it sets both.
    SetControls();
    cboParagraphsPerPage->setFocus();
    // Clicking another window of the program is a cancel.
    onOtherProgramWindowActivated(this, ActivationReaction::Closes, [this] { close(); });
}

void frmOptions::SetControls() {
    // The main window must exist by now.
    OptionsWorkingCopy = frmMain::instance()->preferences();
    // List positions start at 0 for a count of 1: a count of 3 selects position 2, and an outlying
    // 12 is shown as 10.
    const int position = std::clamp<int>(OptionsWorkingCopy.paragraphsPerPage, 1, 10) - 1;
    cboParagraphsPerPage->setCurrentIndex(position);
    // Called directly because setCurrentIndex signals only a change: position 0 is already current
    // after filling, so a count of 0 would otherwise stay in the copy while the list shows 1.
    cboParagraphsPerPage_Click();
    FormatSample();
}

void frmOptions::FormatSample() {
    // Starting from the sample's own font keeps the attributes that are not set below.
    QFont font = txtSample->font();
    font.setFamily(OptionsWorkingCopy.fontName);
    // Qt takes only point sizes above 0; otherwise the sample keeps its present size.
    if (OptionsWorkingCopy.fontSize > 0)
        font.setPointSize(OptionsWorkingCopy.fontSize);
    font.setItalic(OptionsWorkingCopy.fontItalic != 0);
    font.setBold(OptionsWorkingCopy.fontBold != 0);
    txtSample->setFont(font);
    txtSample->setColors(OptionsWorkingCopy.foreColor, OptionsWorkingCopy.backColor);
}

void frmOptions::cboParagraphsPerPage_Click() {
    // The index is -1 when nothing is selected, and the copy then keeps its count.
    if (cboParagraphsPerPage->currentIndex() >= 0)
        OptionsWorkingCopy.paragraphsPerPage =
            std::int16_t(cboParagraphsPerPage->currentIndex() + 1);
}

void frmOptions::cmdChangeFont_Click() {
    FontChoice initial;
    initial.name = OptionsWorkingCopy.fontName;
    initial.size = OptionsWorkingCopy.fontSize;
    initial.bold = OptionsWorkingCopy.fontBold != 0;
    initial.italic = OptionsWorkingCopy.fontItalic != 0;
    const std::optional<FontChoice> chosen = ui().chooseFont(initial);
    // Without a choice the copy and the sample stay as they are.
    if (!chosen)
        return;
    // The settings keep whole points.
    const double size = std::isfinite(chosen->size) ? std::round(chosen->size) : initial.size;
    OptionsWorkingCopy.fontName = chosen->name;
    // Clamped before the cast, so that the value fits 16 bits: 0.4 rounds to 0 and becomes 1, and
    // 40000 becomes 32767. A size that is not finite has already been replaced by the previous
    // one.
    OptionsWorkingCopy.fontSize =
        std::int16_t(std::clamp<double>(size, 1, std::numeric_limits<std::int16_t>::max()));
    OptionsWorkingCopy.fontBold = chosen->bold ? -1 : 0;
    OptionsWorkingCopy.fontItalic = chosen->italic ? -1 : 0;
    FormatSample();
}

void frmOptions::cmdColor_Click() {
    // An empty result leaves the colour unchanged; 0 is a real choice, black, which is why the
    // optional is tested and not the number.
    if (const std::optional<std::int32_t> color = ui().chooseColor(OptionsWorkingCopy.foreColor)) {
        OptionsWorkingCopy.foreColor = *color;
        FormatSample();
    }
}

void frmOptions::cmdBackColor_Click() {
    if (const std::optional<std::int32_t> color = ui().chooseColor(OptionsWorkingCopy.backColor)) {
        OptionsWorkingCopy.backColor = *color;
        FormatSample();
    }
}

// Index 0 applies the copy before closing; another index just closes.
void frmOptions::cmdOptions_Click(int index) {
    if (index == 0) {
        if (frmMain* main = frmMain::instance()) {
            Preferences& p = main->preferences();
            p = OptionsWorkingCopy;
            ApplyDisplaySettings();
            // The menu marks one count at a time, so all ten entries are unchecked before the
            // chosen one is checked. Entries are numbered by their count, from 1, and the range
            // test below keeps the index within them.
            for (int k = 1; k <= 10; ++k)
                main->mnuPara[k]->setChecked(false);
            if (p.paragraphsPerPage >= 1 && p.paragraphsPerPage <= 10)
                main->mnuPara[p.paragraphsPerPage]->setChecked(true);
        }
    }
    close();
}

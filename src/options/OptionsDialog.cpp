/*
 * Lays out the Options dialog and keeps the reader's changes in m_workingCopy until Ok. Opening
 * copies the stored preferences into it and from there into the controls; the section list, font
 * and color handlers then change the copy, and formatSample shows its font and colors. The accent
 * switch is the exception, since it is read only in accept. The shared preferences are written in
 * accept alone, so closing in another way leaves them as they were.
 */
#include "options/OptionsDialog.h"

#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

OptionsDialog::OptionsDialog(ReaderPreferences& preferences, Ui& ui, QWidget* parent)
    : QDialog(parent), m_preferences(preferences), m_ui(ui) {
    setObjectName("frmOptions");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle(tr("Options"));
    // The controls must exist before anything else here: the size applies to their layout, and
    // showWorkingCopy fills them.
    buildControls();
    fixDialogSizeTwips(this, 5475, 2310);
    CenterForm(this);
    showWorkingCopy();
    m_sectionsPerPage->setFocus();
    // Activating another window of the program is a cancel.
    onOtherProgramWindowActivated(this, ActivationReaction::Closes, [this] { close(); });
}

void OptionsDialog::buildControls() {
    m_general = new QGroupBox(tr("General settings"), this);
    m_general->setObjectName("famGeneral");
    m_sectionsLabel = new QLabel(tr("# of sections to display per page"), m_general);
    m_sectionsLabel->setObjectName("Label1");
    m_sectionsLabel->setWordWrap(true);
    m_sectionsPerPage = new QComboBox(m_general);
    m_sectionsPerPage->setObjectName("cboParagraphsPerPage");
    m_sectionsPerPage->setAccessibleName(tr("Sections to display per page"));
    // The numbers 1 to 10 sit at indexes 0 to 9, so the value is the index plus one. Adding the
    // first item already makes it current, but the change signal is connected only at the end, so
    // filling the list does not reach m_workingCopy.
    for (int k = 1; k <= 10; ++k)
        m_sectionsPerPage->addItem(QString::number(k));
    m_sectionsLabel->setBuddy(m_sectionsPerPage);
    auto* general = new QVBoxLayout(m_general);
    general->addWidget(m_sectionsLabel);
    general->addWidget(m_sectionsPerPage);
    general->addStretch();

    m_fontFrame = new QGroupBox(tr("Display font"), this);
    m_fontFrame->setObjectName("famFont");
    m_sample = new TextBox(m_fontFrame);
    m_sample->setObjectName("txtSample");
    m_sample->setAccessibleName(tr("Sample of the display font"));
    // The fixed size keeps the box from changing with the font on show; a large font is simply cut
    // off.
    m_sample->setFixedSize(Twips::sizeToPixels(1575, 1335));
    // Tab moves on from the sample: it is the last stop of the dialog, never a trap.
    m_sample->setTabChangesFocus(true);
    m_sample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Centering is set as the document's default option, so it does not depend on the text or the
    // font set later.
    QTextOption centred = m_sample->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_sample->document()->setDefaultTextOption(centred);
    m_sample->setText(tr("Sample"));
    m_changeFont = new QPushButton(tr("&Font"), m_fontFrame);
    m_changeFont->setObjectName("cmdChangeFont");
    m_changeFont->setAccessibleName(tr("Font"));
    m_changeFont->setAccessibleDescription(tr("Chooses the face, size and style of the page"));
    m_textColor = new QPushButton(tr("Text C&olor"), m_fontFrame);
    m_textColor->setObjectName("cmdColor");
    m_textColor->setAccessibleName(tr("Text color"));
    m_backColor = new QPushButton(tr("Back C&olor"), m_fontFrame);
    m_backColor->setObjectName("cmdBackColor");
    m_backColor->setAccessibleName(tr("Back color"));
    // The three buttons in a column, one width for all, wide enough for the longest caption.
    auto* fontButtons = new QVBoxLayout;
    for (QPushButton* button : {m_changeFont, m_textColor, m_backColor}) {
        atLeastTwips(button, 0, 375);
        fontButtons->addWidget(button);
    }
    giveButtonsOneWidth({m_changeFont, m_textColor, m_backColor}, 0);
    fontButtons->addStretch();
    auto* font = new QHBoxLayout(m_fontFrame);
    font->addWidget(m_sample, 0, Qt::AlignTop);
    font->addLayout(fontButtons);

    m_ok = new QPushButton(tr("&Ok"), this);
    m_ok->setObjectName("cmdOptions(0)");
    m_ok->setAccessibleName(tr("Ok"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName("cmdOptions(1)");
    m_cancel->setAccessibleName(tr("Cancel"));
    auto* okCancel = new QHBoxLayout;
    for (QPushButton* button : {m_ok, m_cancel}) {
        atLeastTwips(button, 0, 375);
        okCancel->addWidget(button);
    }

    m_ignoreAccents = new QCheckBox(tr("Find &ignores accents and apostrophe styles"), this);
    m_ignoreAccents->setObjectName("chkIgnoreAccents");
    m_ignoreAccents->setAccessibleDescription(
        tr("Finds, queries and note searches take a letter and its accented forms, and the "
           "styles of apostrophes and quotes, as equal"));

    // General settings and Ok/Cancel on the left, the display font on the right; the find
    // switch below both, where its caption has the dialog's whole width.
    auto* left = new QVBoxLayout;
    left->addWidget(m_general, 1);
    left->addLayout(okCancel);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(m_fontFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_ignoreAccents);

    // Each call links one pair, so the calls must follow the chain from first stop to last. The
    // switch comes second here although it stands at the bottom of the dialog.
    setTabOrder(m_sectionsPerPage, m_ignoreAccents);
    setTabOrder(m_ignoreAccents, m_changeFont);
    setTabOrder(m_changeFont, m_textColor);
    setTabOrder(m_textColor, m_backColor);
    setTabOrder(m_backColor, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_sample);

    connect(m_sectionsPerPage, &QComboBox::currentIndexChanged, this,
            &OptionsDialog::takeSectionsPerPage);
    connect(m_changeFont, &QPushButton::clicked, this, &OptionsDialog::chooseFont);
    connect(m_textColor, &QPushButton::clicked, this, &OptionsDialog::chooseTextColor);
    connect(m_backColor, &QPushButton::clicked, this, &OptionsDialog::chooseBackColor);
    connect(m_ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    // Cancel goes straight to close() and never passes through accept, so the working copy is
    // dropped with the dialog.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
}

void OptionsDialog::showWorkingCopy() {
    m_workingCopy = m_preferences.values();
    // A stored number outside the list is brought to its nearest end: 0 becomes 1 at position 0,
    // and 25 becomes 10 at position 9.
    const int position = std::clamp<int>(m_workingCopy.paragraphsPerPage, 1, 10) - 1;
    m_sectionsPerPage->setCurrentIndex(position);
    // Called directly because the combo box sends no signal when its index stays the same. With a
    // stored 0 the list is already at position 0, and without this call the copy would keep the 0.
    takeSectionsPerPage();
    m_ignoreAccents->setChecked(m_workingCopy.ignoreAccents);
    formatSample();
}

void OptionsDialog::formatSample() {
    const QFont& chosen = m_workingCopy.font;
    // Starting from the sample's present font keeps the attributes that are not set below.
    QFont font = m_sample->font();
    font.setFamily(chosen.family());
    // A font sized in pixels reports -1 points, which setPointSize does not accept; the sample
    // then keeps its size.
    if (chosen.pointSize() > 0)
        font.setPointSize(chosen.pointSize());
    font.setItalic(chosen.italic());
    font.setBold(chosen.bold());
    m_sample->setFont(font);
    m_sample->setColors(m_workingCopy.foreColor, m_workingCopy.backColor);
}

void OptionsDialog::takeSectionsPerPage() {
    // The index is -1 when nothing is selected; the copy then keeps its last number.
    if (m_sectionsPerPage->currentIndex() >= 0)
        m_workingCopy.paragraphsPerPage = m_sectionsPerPage->currentIndex() + 1;
}

void OptionsDialog::chooseFont() {
    FontChoice initial;
    initial.name = m_workingCopy.font.family();
    initial.size = m_workingCopy.font.pointSize();
    initial.bold = m_workingCopy.font.bold();
    initial.italic = m_workingCopy.font.italic();
    const std::optional<FontChoice> chosen = m_ui.chooseFont(initial);
    // An empty result leaves both the copy and the sample untouched.
    if (!chosen)
        return;
    // The settings keep whole points.
    const double size = std::isfinite(chosen->size) ? std::round(chosen->size) : initial.size;
    // The range is applied while the size is still a double, because converting one too large for
    // int is undefined. 10.5 has been rounded to 11 by now, and 0.3 went to 0 and is raised to 1.
    m_workingCopy.font = readerFont(
        chosen->name, int(std::clamp<double>(size, 1, std::numeric_limits<std::int16_t>::max())),
        chosen->bold, chosen->italic);
    formatSample();
}

void OptionsDialog::chooseTextColor() {
    // The current color is handed over as the starting choice; without a result nothing changes.
    if (const std::optional<QColor> color = m_ui.chooseColor(m_workingCopy.foreColor)) {
        m_workingCopy.foreColor = *color;
        formatSample();
    }
}

void OptionsDialog::chooseBackColor() {
    if (const std::optional<QColor> color = m_ui.chooseColor(m_workingCopy.backColor)) {
        m_workingCopy.backColor = *color;
        formatSample();
    }
}

void OptionsDialog::accept() {
    // No handler follows the check box, so its state has to be fetched before the copy is stored.
    m_workingCopy.ignoreAccents = m_ignoreAccents->isChecked();
    // The whole copy is stored at once, and before close(), which sets the deletion of this dialog
    // going.
    m_preferences.set(m_workingCopy);
    close();
}

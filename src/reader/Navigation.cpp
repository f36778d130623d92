// Moving by printed page with the scroll bar, and the floating page indicator while its thumb
// is dragged.
#include "reader/frmMain.h"

#include "app/Globals.h"
#include "book/BookError.h"
#include "platform/Twips.h"
#include "platform/Ui.h"

namespace {
QString pageCriteria(int page) {
    return QStringLiteral("page = ") + QString::number(page);
}

// A leading blank, as numbers are written into texts.
QString numberText(int value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}
} // namespace

void frmMain::hsbMain_Change() {
    cmdLocate->hide();
    PageSearching = true;
    try {
        if (book().recordSource() != QLatin1String("tblMain")) {
            ui().message("Please press the UnQuery button to return all the paragraphs back "
                         "before using this tool.",
                         MsgIcon::Information);
        } else {
            const int page = hsbMain->value();
            book().findFirst(pageCriteria(page));
            // A page without sections: the next one that has some, at most ten further on.
            for (int k = 1; k <= 10 && !PageFound; ++k)
                book().findFirst(pageCriteria(page + k));
        }
    } catch (const BookError&) {
        // A page search never reports.
    }
    PageSearching = false;
}

void frmMain::hsbMain_Scroll() {
    if (cmdLocate->isHidden())
        cmdLocate->show();
    cmdLocate->raise();
    const int value = hsbMain->sliderPosition();
    const int maximum = hsbMain->maximum();
    const double width = Twips::fromPixelsX(cmdLocate->width());
    const double height = Twips::fromPixelsY(cmdLocate->height());
    const double left =
        width * (maximum != 0 ? 1.15 * value / maximum : 0) + Twips::fromPixelsX(famMove->x());
    const double top =
        Twips::fromPixelsY(famMove->y()) + Twips::fromPixelsY(hsbMain->y()) - height + 20;
    placeTwips(cmdLocate, left, top, width, height);
    cmdLocate->setText(QStringLiteral("Page ") + numberText(value));
}

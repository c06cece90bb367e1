/*
 * Builds a fixed-size about dialog from hand-placed widgets: one group holds the artwork logo and
 * a trademark line, the other holds two read-only, non-wrapping text boxes with translated notes.
 * The dialog or its group boxes parent and own every child, so the constructor keeps no pointers.
 */
#include "gui/sheet/uFrmAbout.h"

#include "gui/sheet/uArtwork.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace halvane {

namespace {

// Makes a child text box that shows text as unframed, uneditable writing at a fixed place. Lines
// never wrap and there are no scroll bars, so only the part of the text that fits place can be
// seen.
QPlainTextEdit* ReadOnlyMemo(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setPlainText(text);
    memo->setReadOnly(true);
    // Without scroll bars or a caret there is nothing to reach by Tab.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setBackgroundRole(QPalette::Button);
    memo->viewport()->setAutoFillBackground(false);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setGeometry(place);
    return memo;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    // The customize hint with only the title and close hints leaves the title bar without minimise
    // or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    // MS Sans Serif is used where it is installed, otherwise Liberation Sans. Children inherit
    // this font unless they are given their own, as the footnote memo is below.
    QFont font(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")) ? QStringLiteral("MS Sans Serif")
                                                                                   : QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    // The fixed size and the pixel geometries below are matched to each other. A larger font or a
    // longer translation is not given more room.
    setFixedSize(468, 311);
    move(396, 245);

    auto* aboutHalvane = new QGroupBox(tr("About Halvane"), this);
    aboutHalvane->setObjectName(QStringLiteral("gbAboutHalvane"));
    aboutHalvane->setGeometry(3, 0, 462, 97);
    auto* logo = new QLabel(aboutHalvane);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(111, 12, 233, 65);
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setPixmap(QPixmap::fromImage(LoadArtwork(QString::fromLatin1(artwork::AboutLogo))));
    // A picture is nothing to a screen reader unless it says what it shows.
    logo->setAccessibleName(QStringLiteral("Halvane"));  // the game's name, in every language
    logo->setAccessibleDescription(tr("The game's logo: the word HALVANE"));
    auto* disclaimer = new QLabel(tr("Halvane is a registered trademark of its publisher."), aboutHalvane);
    disclaimer->setObjectName(QStringLiteral("lbDisclaimer"));
    disclaimer->setGeometry(88, 78, 286, 15);
    disclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* aboutProgram = new QGroupBox(tr("About This Program"), this);
    aboutProgram->setObjectName(QStringLiteral("gbAboutThisProgram"));
    aboutProgram->setGeometry(3, 99, 462, 209);
    // The note keeps its own line breaks: the memo does not wrap.
    const QString note =
        tr("This character generator was written while its author\n"
           "was running a Halvane game for a group of friends. It is\n"
           "offered to the whole community of Halvane players, who\n"
           "have few good tools of their own.\n"
           "When it was written, no other free* program with the\n"
           "same purpose was known to its author.\n"
           "Suggestions, comments and offers are welcome through\n"
           "the author's web site: https://halvane.example.org/\n"
           "Thank you for using it.\n"
           "\n"
           "Have a good play!",
           "keep the lines as short: the box does not wrap them");
    const QString footnote =
        tr("(*) - After this program was finished, its author came upon another, very complete\n"
           "character creator for the game, distributed as trial software.",
           "keep the lines as short: the box does not wrap them");
    // The returned pointer is not kept: the group box owns the memo and nothing here touches it
    // again.
    ReadOnlyMemo(aboutProgram, "mmAbout", note, QRect(25, 19, 337, 150));
    QPlainTextEdit* observation = ReadOnlyMemo(aboutProgram, "mmObservation", footnote, QRect(8, 176, 441, 25));
    // Only the footnote is set smaller, so that its two long lines fit the 441 by 25 box; the note
    // keeps the dialog's font.
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    observation->setFont(small);
}

} // namespace halvane

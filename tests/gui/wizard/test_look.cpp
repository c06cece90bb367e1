// How the windows read and answer the keyboard under the desktop's light and
// dark palettes, measured on pictures of them: every list and drop-down of
// every page changes its choice with keys alone, the control with the focus
// stands out from its unfocused self, every text stands out from its
// background, and every window fits on the screen it opens on.

#include "ScriptedDialogs.h"
#include "TextContrast.h"

#include "gui/sheet/uFrmAbout.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"
#include "gui/wizard/uWizardStyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace halvane;
using namespace halvane::test;

namespace {

// The desktop's dark theme as Qt reads it through the GTK platform theme
// (Adwaita, dark variant): the palette a player with a dark desktop gets.
QPalette DesktopDarkPalette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, const char* normal, const char* disabled = nullptr) {
        p.setColor(QPalette::Active, role, QColor::fromString(QLatin1String(normal)));
        p.setColor(QPalette::Inactive, role, QColor::fromString(QLatin1String(normal)));
        p.setColor(QPalette::Disabled, role, QColor::fromString(QLatin1String(disabled != nullptr ? disabled : normal)));
    };
    set(QPalette::WindowText, "#f0f0f0", "#828282");
    set(QPalette::Button, "#323232");
    set(QPalette::Light, "#4b4b4b");
    set(QPalette::Midlight, "#2a2a2a");
    set(QPalette::Dark, "#212121", "#bebebe");
    set(QPalette::Mid, "#262626");
    set(QPalette::Text, "#f0f0f0", "#828282");
    set(QPalette::BrightText, "#4b4b4b");
    set(QPalette::ButtonText, "#f0f0f0", "#828282");
    set(QPalette::Base, "#242424", "#323232");
    set(QPalette::Window, "#323232");
    set(QPalette::Shadow, "#191919", "#252525");
    set(QPalette::Highlight, "#308cc6", "#919191");
    set(QPalette::HighlightedText, "#f0f0f0");
    set(QPalette::Link, "#308cc6");
    set(QPalette::LinkVisited, "#ff00ff");
    set(QPalette::AlternateBase, "#2b2b2b");
    set(QPalette::ToolTipBase, "#ffffdc");
    set(QPalette::ToolTipText, "#000000");
    set(QPalette::PlaceholderText, "#80f0f0f0");
    return p;
}

// A palette for the length of a test, set as the program sets its own.
class TPaletteScope {
public:
    explicit TPaletteScope(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(ReadablePalette(palette));
    }
    ~TPaletteScope() { QApplication::setPalette(saved_); }
    TPaletteScope(const TPaletteScope&) = delete;
    TPaletteScope& operator=(const TPaletteScope&) = delete;

private:
    QPalette saved_;
};

// Answers yes to every question, so that a walk through the choices never
// stops at one; the boxes it shows are no concern here.
class TAgreeingDialogs : public TScriptedDialogs {
public:
    bool AskYesNo(QWidget*, const QString& question) override {
        questions << question;
        return true;
    }
};

QString Describe(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target != nullptr && target->focusWidget() != nullptr) target = target->focusWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target != nullptr) QTest::keyClick(target, key, modifiers);
}

void Type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (target != nullptr) QTest::keyClick(target, c.toLatin1());
    }
}

// Whether the focus is on control, or, for a radio button, on its group.
bool FocusIsOn(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == control) return true;
    // A radio group has the focus on one of its buttons.
    return qobject_cast<const TRadioGroup*>(control) != nullptr && focus != nullptr &&
           qobject_cast<const QRadioButton*>(focus) != nullptr && focus->parentWidget() == control;
}

// Moves the focus by Tab from where it is to control; false if it never comes.
bool ReachByTab(const QWidget* control) {
    for (int i = 0; i < 200 && !FocusIsOn(control); ++i) {
        Press(Qt::Key_Tab);
    }
    return FocusIsOn(control);
}

// The lists and drop-downs of a page the keyboard must work, in Tab order.
std::vector<QWidget*> Choices(QWidget* page) {
    std::vector<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        const bool combo = qobject_cast<QComboBox*>(w) != nullptr;
        auto* view = qobject_cast<QAbstractItemView*>(w);
        const bool list = view != nullptr && qobject_cast<QComboBox*>(view->parentWidget()) == nullptr &&
                          view->window() == page->window();
        const bool radioGroup = qobject_cast<TRadioGroup*>(w) != nullptr;
        const bool tabs = qobject_cast<QTabBar*>(w) != nullptr;
        if (combo || list || radioGroup || tabs) out.push_back(w);
    }
    return out;
}

int ChoiceOf(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentIndex();
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) return view->currentIndex().row();
    if (auto* group = qobject_cast<TRadioGroup*>(control)) return group->ItemIndex();
    if (auto* tabs = qobject_cast<QTabBar*>(control)) return tabs->currentIndex();
    return -1;
}

int CountOf(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->count();
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) return view->model()->rowCount(view->rootIndex());
    if (auto* group = qobject_cast<TRadioGroup*>(control)) return static_cast<int>(group->Items().size());
    if (auto* tabs = qobject_cast<QTabBar*>(control)) return tabs->count();
    return 0;
}

QString TextOf(QWidget* control, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->itemText(index);
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        return view->model()->index(index, 0, view->rootIndex()).data().toString();
    return {};
}

// Where a widget's text is drawn, in its own coordinates; empty if it has no text.
struct TTextPlace {
    QRect Rect;
    QString What;
};

std::vector<TTextPlace> TextPlaces(QWidget* w) {
    std::vector<TTextPlace> out;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->text().trimmed().isEmpty()) out.push_back({label->contentsRect(), label->text()});
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        if (!radio->text().isEmpty())
            out.push_back({radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio), radio->text()});
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const auto* tool = qobject_cast<QToolButton*>(w);
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return out;  // a picture
        if (!button->text().isEmpty()) out.push_back({button->rect().adjusted(3, 3, -3, -3), button->text()});
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (!box->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.lineWidth = 1;
            out.push_back({box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box),
                           box->title()});
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (!edit->text().isEmpty()) out.push_back({edit->rect().adjusted(3, 3, -3, -3), edit->text()});
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!combo->currentText().isEmpty()) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            out.push_back({combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo),
                           combo->currentText()});
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        if (!memo->toPlainText().trimmed().isEmpty())
            out.push_back({memo->viewport()->geometry(), memo->toPlainText().left(30)});
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        if (qobject_cast<QComboBox*>(view->parentWidget()) != nullptr) return out;
        const QRect viewport = view->viewport()->geometry();
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            const QRect item = view->visualRect(index).translated(viewport.topLeft()).intersected(viewport);
            if (item.height() > 4 && !index.data().toString().isEmpty()) out.push_back({item, index.data().toString()});
        }
    } else if (auto* strip = qobject_cast<TTabStrip*>(w)) {
        for (int i = 0; i < strip->Count(); ++i)
            if (strip->IsTabVisible(i)) out.push_back({strip->TabRect(i).adjusted(2, 3, -2, -1), strip->Caption(i)});
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) out.push_back({tabs->tabRect(i).adjusted(2, 3, -2, -1), tabs->tabText(i)});
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* action : bar->actions())
            if (!action->text().isEmpty()) out.push_back({bar->actionGeometry(action), action->text()});
    }
    return out;
}

struct TWindowContrast {
    double Lowest = 21.0;
    QString LowestWhat;
    QStringList Faults;
    int Measured = 0;
};

// Every enabled, visible text of window, measured on a picture of it
// against one with every text colour transparent.
TWindowContrast MeasureWindow(QWidget* window, double needed) {
    TWindowContrast out;
    const QImage picture = window->grab().toImage();
    const QPalette saved = window->palette();
    QPalette textless = saved;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::HighlightedText, QPalette::PlaceholderText, QPalette::BrightText})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            textless.setColor(group, role, Qt::transparent);
    window->setPalette(textless);
    const QImage background = window->grab().toImage();
    window->setPalette(saved);
    const qreal ratio = picture.devicePixelRatio();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->visibleRegion().isEmpty()) continue;
        for (const TTextPlace& place : TextPlaces(w)) {
            QRect rect = QRect(w->mapTo(window, place.Rect.topLeft()), place.Rect.size());
            rect = rect.intersected(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
            if (rect.width() < 4 || rect.height() < 4) continue;
            const QRect pixels(rect.topLeft() * ratio, rect.size() * ratio);
            const TTextContrast c = MeasureTextContrast(picture.copy(pixels), background.copy(pixels));
            ++out.Measured;
            const QString what = QStringLiteral("%1 \"%2\"").arg(Describe(w), place.What.simplified().left(30));
            if (c.Ratio < out.Lowest) {
                out.Lowest = c.Ratio;
                out.LowestWhat = what;
            }
            if (c.TextPixels == 0)
                out.Faults << what + QStringLiteral(": no text in the palette's colours");
            else if (c.Ratio < needed)
                out.Faults << QStringLiteral("%1: %2 on %3, ratio %4")
                                  .arg(what, c.Text.name(), c.Background.name())
                                  .arg(c.Ratio, 0, 'f', 2);
        }
    }
    return out;
}

// What the focus changes in a control's picture: the pixels that differ, and
// those among them whose focused colour stands out, by at least the ratio a
// reader needs to see a line, both from the background around the control
// and from the pixel's unfocused colour.
struct TFocusChange {
    qsizetype Changed = 0;
    qsizetype Contrasting = 0;
    double Best = 1.0;
};

constexpr double FocusContrastNeeded = 3.0;

TFocusChange CompareFocus(const QImage& unfocused, const QImage& focused, const QColor& background) {
    TFocusChange out;
    const QImage a = unfocused.convertToFormat(QImage::Format_RGB32);
    const QImage b = focused.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++out.Changed;
            // Against the background, and against what the pixel was: a
            // caption drawn again on a faintly tinted ground is no line.
            const double ratio = std::min(ContrastRatio(QColor(b.pixel(x, y)), background),
                                          ContrastRatio(QColor(b.pixel(x, y)), QColor(a.pixel(x, y))));
            out.Best = std::max(out.Best, ratio);
            if (ratio >= FocusContrastNeeded) ++out.Contrasting;
        }
    return out;
}

// Where a control's boundary is drawn, in its own coordinates, and whether
// all of that place is boundary (an indicator) or only its edge (a field).
struct TBoundaryPlace {
    QRect Rect;
    bool EdgeOnly = true;
};

std::optional<TBoundaryPlace> BoundaryPlace(QWidget* w) {
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (radio->isChecked()) return std::nullopt; // the unselected ones are the faint ones
        QStyleOptionButton option;
        option.initFrom(radio);
        return TBoundaryPlace{radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio), false};
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return TBoundaryPlace{check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check), false};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (!edit->hasFrame() || qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) return std::nullopt;
        return TBoundaryPlace{edit->rect(), true};
    }
    if (qobject_cast<QComboBox*>(w) != nullptr) return TBoundaryPlace{w->rect(), true};
    return std::nullopt;
}

// How well a control's boundary stands out, measured as a text is: a
// picture of its place with the control against one without it, the
// strongest tenth of the pixels that differ. For a field only a band along
// its edge counts, as its inside holds text.
TTextContrast MeasureBoundary(QWidget* window, QWidget* control, const TBoundaryPlace& place) {
    const QRect rect(control->mapTo(window, place.Rect.topLeft()), place.Rect.size());
    QImage with = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    control->hide();
    QCoreApplication::processEvents();
    const QImage without = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    control->show();
    QCoreApplication::processEvents();
    if (place.EdgeOnly) {
        const int band = qRound(2 * with.devicePixelRatio());
        for (int y = band; y < with.height() - band; ++y)
            for (int x = band; x < with.width() - band; ++x) with.setPixel(x, y, without.pixel(x, y));
    }
    return MeasureTextContrast(with, without);
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT

    std::unique_ptr<TAgreeingDialogs> dialogs;
    std::unique_ptr<TfrmCharacterCreation> window;

    void OpenSample() {
        dialogs = std::make_unique<TAgreeingDialogs>();
        window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        dialogs->TakeInformations();
        for (int step = 0; step < window->PageControl()->Count(); ++step) window->PageControl()->SetTabVisible(step, true);
    }
    void ShowStep(int step) {
        window->PageControl()->SetCurrentIndex(step);
        QCoreApplication::processEvents();
    }

private slots:
    void cleanup() {
        window.reset();
        dialogs.reset();
    }

    // Each list and drop-down of each page, reached by Tab from the step's
    // tab strip, changes its choice by arrows, Home, End and typing; a
    // drop-down opens with Alt+Down and F4 and takes the entry Enter picks.
    void keyboardChangesEveryChoice() {
        OpenSample();
        QStringList faults, walked;
        // The last step first: a new concept would take the character's
        // resources away from the later steps' lists.
        for (int step = window->PageControl()->Count() - 1; step >= 0; --step) {
            ShowStep(step);
            QWidget* page = window->PageControl()->Page(step);
            for (QWidget* control : Choices(page)) {
                if (!control->isVisible() || !control->isEnabled()) continue;
                const QString name = QStringLiteral("step %1 %2").arg(step + 1).arg(Describe(control));
                // A list left open is a fault of the control before.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    faults << QStringLiteral("step %1: a list stays open (%2)").arg(step + 1).arg(Describe(popup->parentWidget()));
                    popup->close();
                }
                // A drop-down's list took the window's activation with it.
                window->activateWindow();
                QTRY_VERIFY(QApplication::activeWindow() == window.get());
                window->PageControl()->Strip()->setFocus(Qt::TabFocusReason);
                if (!ReachByTab(control)) {
                    faults << name + QStringLiteral(": not reached by Tab (the focus stays on %1)")
                                         .arg(QApplication::focusWidget() != nullptr ? Describe(QApplication::focusWidget()) : QStringLiteral("nothing"));
                    continue;
                }
                const int count = CountOf(control);
                if (count < 2) {
                    walked << name + QStringLiteral(" (one entry or none: nothing to change)");
                    continue;
                }
                const auto expect = [&](const char* keys, int wanted) {
                    const int got = ChoiceOf(control);
                    if (got != wanted) faults << QStringLiteral("%1: %2 gives %3, not %4").arg(name, QLatin1String(keys)).arg(got).arg(wanted);
                };
                if (qobject_cast<TRadioGroup*>(control) != nullptr || qobject_cast<QTabBar*>(control) != nullptr) {
                    // The arrows go the way the choices stand: across a row, down a column.
                    const QList<QRadioButton*> buttons = control->findChildren<QRadioButton*>();
                    const bool column = buttons.size() > 1 && buttons[1]->y() > buttons[0]->y();
                    const Qt::Key next = column ? Qt::Key_Down : Qt::Key_Right;
                    const Qt::Key back = column ? Qt::Key_Up : Qt::Key_Left;
                    const int from = ChoiceOf(control);
                    const bool forward = from < count - 1;
                    Press(forward ? next : back);
                    expect(forward ? "the next arrow" : "the arrow back", forward ? from + 1 : from - 1);
                    Press(forward ? back : next);
                    expect(forward ? "the arrow back" : "the next arrow", from);
                    walked << name;
                    continue;
                }
                Press(Qt::Key_End);
                expect("End", count - 1);
                Press(Qt::Key_Home);
                expect("Home", 0);
                Press(Qt::Key_Down);
                expect("Down", 1);
                Press(Qt::Key_Up);
                expect("Up", 0);
                // Typing the start of the last entry finds an entry starting so.
                const QString last = TextOf(control, count - 1);
                Type(last.left(1));
                if (!TextOf(control, ChoiceOf(control)).startsWith(last.left(1), Qt::CaseInsensitive) || ChoiceOf(control) == 0)
                    faults << QStringLiteral("%1: typing \"%2\" leaves %3").arg(name, last.left(1), TextOf(control, ChoiceOf(control)));
                if (auto* combo = qobject_cast<QComboBox*>(control)) {
                    for (const auto& [keys, key, modifiers] :
                         {std::tuple{"Alt+Down", Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)},
                          std::tuple{"F4", Qt::Key_F4, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
                        Press(Qt::Key_Home);
                        Press(key, modifiers);
                        if (!combo->view()->isVisible()) {
                            faults << name + QStringLiteral(": %1 opens no list").arg(QLatin1String(keys));
                            continue;
                        }
                        Press(Qt::Key_Down);
                        Press(Qt::Key_Return);
                        QTRY_VERIFY(!combo->view()->isVisible());
                        expect(keys, 1);
                        if (QApplication::focusWidget() != combo) faults << name + QStringLiteral(": the focus leaves after Enter");
                    }
                }
                walked << name;
            }
        }
        qInfo().noquote() << "walked:\n  " + walked.join(QStringLiteral("\n  "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Every page holds at least one choice, and the sample fills them.
        QVERIFY(walked.size() >= window->PageControl()->Count());
    }

    void focusIsVisible_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    // Each control a player reaches with Tab on every page, and the steps'
    // tab strip, looks different with the keyboard's focus: pixels change,
    // and enough of them to draw a line round the control stand out from the
    // background by a ratio of 3.
    void focusIsVisible() {
        QFETCH(bool, dark);
        TPaletteScope palette(dark ? DesktopDarkPalette() : QApplication::style()->standardPalette());
        OpenSample();
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        QStringList faults, table;
        for (int step = 0; step < window->PageControl()->Count(); ++step) {
            ShowStep(step);
            QWidget* page = window->PageControl()->Page(step);
            QList<QWidget*> controls = page->findChildren<QWidget*>();
            if (step == 0) controls << window->PageControl()->Strip() << window->StillToDoStrip();
            for (QWidget* control : controls) {
                if ((control->focusPolicy() & Qt::TabFocus) == 0 || !control->isVisible() || !control->isEnabled() ||
                    control->focusProxy() != nullptr || qobject_cast<QComboBox*>(control->parentWidget()) != nullptr)
                    continue;
                const QRect around(control->mapTo(window.get(), QPoint(-2, -2)), control->size() + QSize(4, 4));
                control->setFocus(Qt::TabFocusReason);
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                QCoreApplication::processEvents();
                const QImage focused = window->grab(around).toImage();
                control->clearFocus();
                QCoreApplication::processEvents();
                const QImage unfocused = window->grab(around).toImage();
                const QColor background = control->parentWidget()->palette().color(QPalette::Window);
                const TFocusChange change = CompareFocus(unfocused, focused, background);
                // The pictures, to look at, where the environment names a folder.
                if (qEnvironmentVariableIsSet("HALVANE_FOCUS_PICTURES")) {
                    focused.save(QStringLiteral("%1/%2-%3-focused.png").arg(qEnvironmentVariable("HALVANE_FOCUS_PICTURES")).arg(step + 1).arg(Describe(control)));
                    unfocused.save(QStringLiteral("%1/%2-%3.png").arg(qEnvironmentVariable("HALVANE_FOCUS_PICTURES")).arg(step + 1).arg(Describe(control)));
                }
                // A line along half the control's edge, or round a caption
                // of about 30 by 30 pixels where the control is larger.
                const qsizetype needed = std::min(control->width() + control->height(), 120);
                const QString row = QStringLiteral("%1 %2: %3 pixels change, %4 of them at a ratio >= 3 (best %5), need %6")
                                        .arg(step + 1)
                                        .arg(Describe(control))
                                        .arg(change.Changed)
                                        .arg(change.Contrasting)
                                        .arg(change.Best, 0, 'f', 2)
                                        .arg(needed);
                table << row;
                if (change.Contrasting < needed) faults << row;
            }
        }
        qInfo().noquote() << "focus:\n  " + table.join(QStringLiteral("\n  "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void controlsShowTheirBounds_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    // Where a player types or chooses must be seen: the boundary of every
    // field, drop-down, check box and unselected radio button stands out from
    // what is around it by a ratio of 3 (the guidelines' non-text contrast).
    void controlsShowTheirBounds() {
        QFETCH(bool, dark);
        TPaletteScope palette(dark ? DesktopDarkPalette() : QApplication::style()->standardPalette());
        OpenSample();
        QStringList faults, table;
        QSet<QString> kinds;
        const auto measure = [&](int step) {
            if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
            for (QWidget* control : window->PageControl()->Page(step)->findChildren<QWidget*>()) {
                if (!control->isVisible() || !control->isEnabled() || control->visibleRegion().isEmpty()) continue;
                const std::optional<TBoundaryPlace> place = BoundaryPlace(control);
                if (!place) continue;
                const TTextContrast c = MeasureBoundary(window.get(), control, *place);
                kinds << QString::fromLatin1(control->metaObject()->className());
                const QString row = QStringLiteral("%1 %2: %3 on %4, ratio %5")
                                        .arg(step + 1)
                                        .arg(Describe(control), c.Text.name(), c.Background.name())
                                        .arg(c.Ratio, 0, 'f', 2);
                table << row;
                if (c.TextPixels == 0 || c.Ratio < 3.0) faults << row;
            }
        };
        for (int step = 0; step < window->PageControl()->Count(); ++step) {
            ShowStep(step);
            measure(step);
            // The artifacts' realms each show their own controls.
            for (QTabWidget* tabs : window->PageControl()->Page(step)->findChildren<QTabWidget*>())
                for (int tab = 1; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    QCoreApplication::processEvents();
                    measure(step);
                }
        }
        qInfo().noquote() << (dark ? "dark" : "light") << "palette:\n  " + table.join(QStringLiteral("\n  "));
        // Every kind was there to be measured.
        for (const char* kind : {"QLineEdit", "QComboBox", "QRadioButton", "QCheckBox"})
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void textReadsWell_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    // Every page, the about window and the preview's own controls, measured
    // text by text on a picture of the window.
    void textReadsWell() {
        QFETCH(bool, dark);
        TPaletteScope palette(dark ? DesktopDarkPalette() : QApplication::style()->standardPalette());
        OpenSample();
        QStringList faults, table;
        const auto measure = [&](const QString& what, QWidget* shown) {
            const TWindowContrast c = MeasureWindow(shown, 4.5);
            table << QStringLiteral("%1: %2 texts, lowest ratio %3 (%4)")
                         .arg(what)
                         .arg(c.Measured)
                         .arg(c.Lowest, 0, 'f', 2)
                         .arg(c.LowestWhat);
            if (c.Measured == 0) faults << what + QStringLiteral(": no text measured");
            for (const QString& fault : c.Faults) faults << what + QStringLiteral(": ") + fault;
        };
        for (int step = 0; step < window->PageControl()->Count(); ++step) {
            ShowStep(step);
            // A chosen entry in each list, so the selection's colours are read too.
            for (auto* view : window->PageControl()->Page(step)->findChildren<QListView*>())
                if (view->model()->rowCount() > 0 && qobject_cast<QComboBox*>(view->parentWidget()) == nullptr)
                    view->setCurrentIndex(view->model()->index(0, 0));
            measure(QStringLiteral("step %1 %2").arg(step + 1).arg(window->PageControl()->Strip()->Caption(step)), window.get());
        }
        TfrmAbout about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        measure(QStringLiteral("about"), &about);
        about.close();

        TStandardDialogs standard;
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        QPointer<QWidget> preview = standard.OpenPrintPreview(window.get(), std::move(sheet));
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        // The paper is the sheet's, white whatever the palette; the tool bar is ours.
        auto* tools = preview->findChild<QToolBar*>();
        QVERIFY(tools != nullptr);
        measure(QStringLiteral("print preview's tool bar"), tools);
        delete preview.data();

        qInfo().noquote() << (dark ? "dark" : "light") << "palette:\n  " + table.join(QStringLiteral("\n  "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLook)
#include "test_look.moc"

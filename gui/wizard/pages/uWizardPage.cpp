/*
 * Holds the behaviour every step page shares: it names the page after its step, builds the
 * resources frame and the price labels, and focuses the first field. It also points a refusal at
 * the field it is about, previews a Buy's price and removes a list's selected resource. Views
 * builds a new TPageViews from the character on each call.
 */
#include "gui/wizard/pages/uWizardPage.h"

#include "gui/wizard/pages/uPageKit.h"

#include <QLabel>
#include <QLineEdit>

namespace halvane {

using namespace wizard_kit;

TWizardPage::TWizardPage(int step, TCreationRules& rules, IPageHost& host, QWidget* parent)
    : QWidget(parent), rules_(rules), host_(host), step_(step) {
    // at throws std::out_of_range for a step outside the Steps table.
    setObjectName(Q(Steps.at(static_cast<std::size_t>(step)).Page));
}

TPageViews TWizardPage::Views() const { return TPageViews(rules_.Character()); }

QGroupBox* TWizardPage::MakeResourcesBox(const char* name) {
    // The frame is kept so ResourcesBox can return it; a page that never calls this returns null.
    resourcesBox_ = Group(this, name, tr("Resources"), 5, 5, 455, 236);
    return resourcesBox_;
}

void TWizardPage::FocusFirstField() {
    QWidget* field = FirstField();
    if (field == nullptr) return;
    // The focus moves only one step along the chain, and that next control is not checked itself.
    if (!field->isVisibleTo(this) || !field->isEnabled() || field->focusPolicy() == Qt::NoFocus)
        field = field->nextInFocusChain();
    field->setFocus(Qt::OtherFocusReason);
}

void TWizardPage::RefuseAt(const std::string& refusal, std::initializer_list<TFieldAtFault> fields) {
    ShowRefusal(refusal);
    for (const auto& [said, field] : fields) {
        // Empty words never match. When no field matches, the focus stays where it was and only
        // the message is shown.
        if (said.empty() || said != refusal || field == nullptr || !field->isVisibleTo(this)) continue;
        field->setFocus(Qt::OtherFocusReason);
        // What is typed there is what to change: ready to be typed over.
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        return;
    }
}

QLabel* TWizardPage::MakePriceLabel(QWidget* parent, const char* name, int x, int y, int width) {
    QLabel* label = Label(parent, name, QString(), x, y);
    label->setFixedWidth(width);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One line high at least, so an empty label keeps its room.
    label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

void TWizardPage::ShowPrice(QLabel* label, const std::function<std::string(TCreationRules&)>& buy) {
    std::optional<TPrice> price;
    try {
        price = Views().PriceOf(buy);
    } catch (const std::exception&) {
        // A choice the lists no longer hold: no price until another is made.
    }
    // Both a refused Buy (no price) and a thrown choice leave the label empty.
    label->setText(price ? Q(TPageViews::PriceText(*price)) : QString());
    label->adjustSize();
}

bool TWizardPage::RemoveSelectedResource(QListWidget* list) {
    TResource* resource = Selected<TResource>(list, rules_.Character());
    if (resource == nullptr) return false;
    // The resource is removed before the refresh, so the points shown include the removal.
    rules_.RemoveResource(resource);
    RefreshResourcePoints();
    return true;
}

} // namespace halvane

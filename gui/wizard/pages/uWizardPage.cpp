#include "gui/wizard/pages/uWizardPage.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

TWizardPage::TWizardPage(int step, TCreationRules& rules, IPageHost& host, QWidget* parent)
    : QWidget(parent), rules_(rules), host_(host), step_(step) {
    setObjectName(Q(Steps.at(static_cast<std::size_t>(step)).Page));
}

TPageViews TWizardPage::Views() const { return TPageViews(rules_.Character()); }

QGroupBox* TWizardPage::MakeResourcesBox(const char* name) {
    resourcesBox_ = Group(this, name, tr("Resources"), 5, 5, 455, 236);
    return resourcesBox_;
}

bool TWizardPage::RemoveSelectedResource(QListWidget* list) {
    TResource* resource = Selected<TResource>(list, rules_.Character());
    if (resource == nullptr) return false;
    rules_.RemoveResource(resource);
    RefreshResourcePoints();
    return true;
}

} // namespace halvane

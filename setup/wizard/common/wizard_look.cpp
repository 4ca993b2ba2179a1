#include "wizard_look.h"

#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QWizard>

namespace {

// QWizard sizes its window from the pages' minimum sizes, which leave out how many lines a wrapped
// text takes at the page's width; a page with more lines than that squeezes its widgets and cuts its
// image. Grow the window by what the page lacks whenever one is shown.
void growToPage(QWizard& wizard)
{
    QWizardPage* page = wizard.currentPage();
    if (!wizard.isVisible() || !page || !page->layout() || !page->layout()->hasHeightForWidth()) return;
    // The page's height is settled once the layouts around it, outermost first, have been applied.
    QList<QLayout*> layouts;
    for (QWidget* widget = page; widget; widget = widget->parentWidget()) {
        if (widget->layout()) layouts.prepend(widget->layout());
    }
    for (QLayout* layout : layouts) layout->activate();
    const int lacking = page->layout()->minimumHeightForWidth(page->width()) - page->height();
    if (lacking > 0) wizard.resize(wizard.width(), wizard.height() + lacking);
}

}  // namespace

void applyWizardLook(QWizard& wizard)
{
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setOption(QWizard::DisabledBackButtonOnLastPage, true);
    wizard.setWindowFlags(wizard.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    wizard.setPixmap(QWizard::LogoPixmap, QPixmap(":/images/logo.png"));
    wizard.setWindowIcon(QIcon(":/images/icon.png"));
    QObject::connect(&wizard, &QWizard::currentIdChanged, &wizard, [&wizard] { growToPage(wizard); });
}

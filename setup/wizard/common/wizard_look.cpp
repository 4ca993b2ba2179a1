#include "wizard_look.h"

#include <QIcon>
#include <QPixmap>
#include <QWizard>

void applyWizardLook(QWizard& wizard)
{
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setOption(QWizard::DisabledBackButtonOnLastPage, true);
    wizard.setWindowFlags(wizard.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    wizard.setPixmap(QWizard::LogoPixmap, QPixmap(":/images/logo.png"));
    wizard.setWindowIcon(QIcon(":/images/icon.png"));
}
